#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers into
# build-sanitize/ and runs the whole test suite there, leak checking included;
# the leaks that third-party libraries leave at exit are suppressed by name in
# scripts/leak-suppressions.txt. JOBS=N takes at most N build and test jobs
# at once (all cores unless set).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
"$root/scripts/setup.sh"
# Configured again each time: cheap, and safe after an interrupted run.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTRO_SANITIZE=ON -DINTRO_BUILD_BENCHMARKS=OFF \
  >"$build.configure.log" 2>&1 || {
  cat "$build.configure.log"
  exit 1
}
cmake --build "$build" -j "${JOBS:-$(nproc)}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/leak-suppressions.txt:print_suppressions=0"
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "${JOBS:-$(nproc)}"
