#!/usr/bin/env bash
# Builds the intro for Linux x64, Linux i386, Windows x64 and Windows x86 from
# the same sources, runs each build's tests that need no window and no sound
# device (the Windows ones under Wine), and checks that all four print the same
# replay traces of the twelve songs and the same frame trace. Ends with one
# verdict line; exits non-zero when a build, a test or a comparison fails.
# Run as root: scripts/cross-setup.sh installs what is missing first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
out="$root/build-cross-traces"
"$root/scripts/cross-setup.sh"

builds=(linux-x64 linux-i386 win-x64 win-x86)
declare -A toolchain=([linux-x64]="" [linux-i386]=linux-i386 [win-x64]=mingw-x86_64 [win-x86]=mingw-i686)
# Windows builds leave out the tests that start other programs through POSIX.
pure_tests="runtime;app;replay;intro;graphics;numeric;files"
declare -A test_folders=([linux-x64]="$pure_tests" [linux-i386]="$pure_tests;replay_trace;frame_trace;songs;assets"
  [win-x64]="$pure_tests" [win-x86]="$pure_tests")
declare -A wine=([win-x64]=/usr/lib/wine/wine64 [win-x86]=/usr/lib/wine/wine)
export WINEPREFIX="$root/build-cross-deps/wine" WINEDEBUG=-all
# Where QEMU runs the 32-bit programs, a fixed 3 GiB guest address space keeps
# the guest's own mappings off the addresses that 32-bit Wine needs.
export QEMU_RESERVED_VA=0xc0000000

# The traces: every song for 10,000 ticks with a restart at tick 5,000, and 400
# frames with song keys and ENTER pressed.
traces=()
for song in "$root"/data/songs/*.dat; do
  traces+=("$(basename "$song" .dat)|replay-trace|data/songs/$(basename "$song")|10000|--restart-at|5000")
done
traces+=("frames|frame-trace|400|--keys|10:114,60:13,120:120,200:123,201:13,300:112")

failures=()
passes=0
started=$SECONDS

for build in "${builds[@]}"; do
  dir="$root/build-cross-$build"
  configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTRO_BUILD_BENCHMARKS=OFF "-DINTRO_TEST_FOLDERS=${test_folders[$build]}")
  [ -n "${toolchain[$build]}" ] && configure+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/${toolchain[$build]}.cmake")
  echo "== $build: building"
  cmake -S "$root" -B "$dir" "${configure[@]}" >"$dir.configure.log" 2>&1 || {
    failures+=("$build: configure (see $dir.configure.log)")
    continue
  }
  targets=(replay-trace frame-trace)
  IFS=';' read -r -a folders <<<"${test_folders[$build]}"
  for folder in "${folders[@]}"; do targets+=("${folder}_tests"); done
  cmake --build "$dir" -j "$jobs" --target "${targets[@]}" >"$dir.build.log" 2>&1 || {
    failures+=("$build: build (see $dir.build.log)")
    continue
  }
done
echo "-- built in $((SECONDS - started)) s"

# Runs a program of a build in its bin folder: natively, or under Wine.
run() {
  local build=$1 program=$2
  shift 2
  cd "$root/build-cross-$build/bin"
  if [ -n "${wine[$build]:-}" ]; then
    timeout 1800 "${wine[$build]}" "$program.exe" "$@"
  else
    timeout 1800 "./$program" "$@"
  fi
}

# The test suites that need a sound device are left out: Wine has no
# OpenAL32.dll. suites lists the others of a folder, as Linux x64 lists them.
device_suites=Loopback
suites() {
  "$root/build-cross-linux-x64/bin/$1_tests" --gtest_list_tests | sed -n 's/^\([A-Za-z0-9_]*\)\.$/\1/p' |
    grep -v -x "$device_suites" || true
}

# Every trace and every test run is a process of its own, and a 32-bit Wine
# process is slow to start under emulation: they all run side by side. The
# Linux builds and Windows x64 run their tests through ctest (under Wine for
# Windows: the toolchain names it as the emulator), one process per test.
rm -rf "$out"
pids=()
names=()
for build in "${builds[@]}"; do
  [ -x "$root/build-cross-$build/bin/replay-trace" ] || [ -f "$root/build-cross-$build/bin/replay-trace.exe" ] || continue
  mkdir -p "$out/$build"
  for trace in "${traces[@]}"; do
    IFS='|' read -r -a fields <<<"$trace"
    # Windows writes text-mode line ends; the lines themselves must agree.
    (run "$build" "${fields[@]:1}" | tr -d '\r' >"$out/$build/${fields[0]}.trace") 2>"$out/$build/${fields[0]}.err" &
    pids+=($!)
    names+=("$build: trace ${fields[0]}")
  done
  case $build in
    win-x86)
      # One process per test suite rather than per test, as a 32-bit Wine
      # process takes a minute to start here; tests that need a process of
      # their own (an application registers once) are in suites of their own.
      IFS=';' read -r -a folders <<<"${test_folders[$build]}"
      for folder in "${folders[@]}"; do
        for suite in $(suites "$folder"); do
          (run "$build" "${folder}_tests" "--gtest_filter=$suite.*" >"$out/$build/$suite.log" 2>&1) &
          pids+=($!)
          names+=("$build: $suite (see $out/$build/$suite.log)")
        done
      done
      ;;
    *)
      (cd "$root/build-cross-$build" && ctest -j "$jobs" -E "^$device_suites\\." --output-on-failure \
        >"$out/$build/ctest.log" 2>&1) &
      pids+=($!)
      names+=("$build: ctest (see $out/$build/ctest.log)")
      ;;
  esac
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then passes=$((passes + 1)); else failures+=("${names[$i]}"); fi
done
echo "-- traces and tests ran in $((SECONDS - started)) s"

reference=linux-x64
for build in "${builds[@]}"; do
  [ "$build" = "$reference" ] && continue
  [ -d "$out/$build" ] || continue
  for trace in "${traces[@]}"; do
    name=${trace%%|*}
    if cmp -s "$out/$reference/$name.trace" "$out/$build/$name.trace"; then
      passes=$((passes + 1))
    else
      failures+=("$build: trace $name differs from $reference")
      diff "$out/$reference/$name.trace" "$out/$build/$name.trace" | head -5 || true
    fi
  done
done

echo "-- total $((SECONDS - started)) s"
for failure in "${failures[@]}"; do echo "FAILED $failure"; done
if ((${#failures[@]})); then
  echo "cross-check: the four builds do NOT agree"
else
  echo "cross-check: Linux x64, Linux i386, Windows x64 and Windows x86 print identical traces"
fi
echo "cross-check: $passes passed, ${#failures[@]} failed"
((${#failures[@]} == 0))
