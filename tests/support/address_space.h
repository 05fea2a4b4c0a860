#pragma once
// Runs a process (a death test's child) short of memory: after
// LimitAddressSpace(extra), allocations fail once the process's address space
// would grow by more than extra bytes, as on a machine whose memory runs out.
// Linux only, and only where AddressSpaceLimitHolds: the address sanitizer
// reserves address space of its own and ends the program where an allocation
// fails, and QEMU's user-mode emulator (the 32-bit build on a kernel without
// 32-bit support) takes the limit but does not apply it.

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

inline bool LimitAddressSpace(std::size_t extra) {
  unsigned long long pages = 0;
  if (!(std::ifstream("/proc/self/statm") >> pages)) return false;
  const rlim_t limit = static_cast<rlim_t>(pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + extra);
  const rlimit both = {limit, limit};
  return setrlimit(RLIMIT_AS, &both) == 0;
}

// Whether an allocation beyond the limit fails, tried in a child process.
inline bool AddressSpaceLimitHolds() {
#ifdef __SANITIZE_ADDRESS__
  return false;
#else
  const pid_t child = fork();
  if (child == 0) {
    constexpr std::size_t kExtra = std::size_t{64} << 20;
    if (!LimitAddressSpace(kExtra)) _exit(1);
    _exit(mmap(nullptr, 2 * kExtra, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) == MAP_FAILED ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}
