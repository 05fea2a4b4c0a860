#pragma once
// Runs a process (a death test's child) short of memory: after
// LimitAddressSpace(extra), allocations fail once the process's address space
// would grow by more than extra bytes, as on a machine whose memory runs out.
// Linux only. The address sanitizer reserves address space of its own and ends
// the program where an allocation fails, so its builds cannot run such tests.

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#ifdef __SANITIZE_ADDRESS__
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

inline bool LimitAddressSpace(std::size_t extra) {
  unsigned long long pages = 0;
  if (!(std::ifstream("/proc/self/statm") >> pages)) return false;
  const rlim_t limit = static_cast<rlim_t>(pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + extra);
  const rlimit both = {limit, limit};
  return setrlimit(RLIMIT_AS, &both) == 0;
}
