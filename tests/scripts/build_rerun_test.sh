#!/usr/bin/env bash
# Usage: build_rerun_test.sh BUILD_SCRIPT
# A configure that did not finish leaves a cache without build files: cut short
# while generating, or failed and mended since. The build script, run again,
# must configure and build rather than fail until the build folder is deleted.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/scripts"
cp "$script" "$work/scripts/build.sh"
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.18)
project(rerun CXX)
if(EXISTS ${CMAKE_SOURCE_DIR}/not-ready)
  message(FATAL_ERROR "not ready yet")
endif()
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_executable(hello hello.cpp)
CMAKE
echo 'int main() { return 0; }' >"$work/hello.cpp"

build() { env -u BUILD_DIR bash "$work/scripts/build.sh" >"$work/log" 2>&1; }
fail() {
  cat "$work/log"
  echo "FAILED: $1"
  exit 1
}

# A first configure that fails; the project is then mended.
touch "$work/not-ready"
build && fail "the first run should fail"
[ -f "$work/build/CMakeCache.txt" ] || fail "the failed configure left no cache to test with"
rm "$work/not-ready"
build || fail "a run after a failed first configure"
[ -x "$work/build/bin/hello" ] || fail "nothing was built after a failed first configure"

# A configure cut short after writing its cache, before the build files.
rm -rf "$work/build"
cmake -S "$work" -B "$work/build" >"$work/log" 2>&1 || fail "configuring the fixture"
rm "$work/build/Makefile"
build || fail "a run after a configure cut short while generating"
[ -x "$work/build/bin/hello" ] || fail "nothing was built after a configure cut short"
echo "passed"
