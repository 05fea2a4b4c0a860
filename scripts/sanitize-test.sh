#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers into
# build-sanitize/ and runs the whole test suite there, with leak checking for
# every program that opens no OpenGL context. Mesa leaves blocks at exit whose
# allocation stacks end in Mesa itself (built without frame pointers), so no
# suppression can name them: the GL programs run without leak checking.
# JOBS=N takes at most N build and test jobs at once (all cores unless set).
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
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
checks=strict_string_checks=1:detect_stack_use_after_return=1
cd "$build"

# The test suites of the programs that open a GL context: those of the folders
# named for GL, and the smoke test that starts the intro.
gl_suites=$(for program in bin/*gl*_tests bin/smoke_tests; do
  "$program" --gtest_list_tests | sed -n 's/^\([A-Za-z0-9_/]*\)\.$/\1/p'
done | paste -sd '|')
run_tests() {
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "${JOBS:-$(nproc)}" "$@"
}
ASAN_OPTIONS=detect_leaks=1:$checks run_tests -E "^($gl_suites)\\."
ASAN_OPTIONS=detect_leaks=0:$checks run_tests -R "^($gl_suites)\\."
