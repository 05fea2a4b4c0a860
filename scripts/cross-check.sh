#!/usr/bin/env bash
# Builds the intro for Linux x64, Linux i386, Windows x64 and Windows x86 from
# the same sources and runs the window-less tests of the last three (the
# Windows ones under Wine, sound through OpenAL Soft's loopback device; Linux
# x64 is scripts/build.sh's build/, whose tests scripts/test.sh runs). Checks
# that all four print the same replay traces of the twelve songs and the same
# frame trace and render the twelve songs to the same WAV bytes. Then starts
# each Windows intro.exe under Wine and a virtual X server and requires its
# window. Ends with one verdict line; exits non-zero when a build, a test or a
# comparison fails (69 when OpenAL Soft's source is not at hand, see
# scripts/cross-setup.sh). Run as root: cross-setup.sh installs what is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
out="$root/build-cross-traces"
"$root/scripts/cross-setup.sh"

builds=(linux-x64 linux-i386 win-x64 win-x86)
reference=linux-x64
declare -A dir=([linux-x64]="${BUILD_DIR:-$root/build}")
for build in "${builds[@]:1}"; do dir[$build]="$root/build-cross-$build"; done
declare -A toolchain=([linux-i386]=linux-i386 [win-x64]=mingw-x86_64 [win-x86]=mingw-i686)
# Test folders that need no window and start no other program: every build
# runs them.
portable_tests="runtime;app;replay;intro;graphics;numeric;files;sound;song_renders"
# Test folders that start the tools through POSIX: Linux only.
posix_tests="replay_trace;frame_trace;songs;assets"
declare -A test_folders=([linux-i386]="$portable_tests;$posix_tests"
  [win-x64]="$portable_tests" [win-x86]="$portable_tests")
declare -A wine=([win-x64]=/usr/lib/wine/wine64 [win-x86]=/usr/lib/wine/wine)
export WINEPREFIX="$root/build-cross-deps/wine" WINEDEBUG=-all
# The songs are rendered for this long, in seconds.
render_seconds=20
# A Windows intro.exe must keep its window open this long, in seconds.
window_seconds=8
window_title="Tarvolin Intro 01 by Orvek/tvl"

# The traces: every song for 10,000 ticks with a restart at tick 5,000, and 400
# frames with song keys and ENTER pressed. The renders: every song from its start.
traces=()
renders=()
for song in "$root"/data/songs/*.dat; do
  name=$(basename "$song" .dat)
  traces+=("$name|replay-trace|data/songs/$name.dat|10000|--restart-at|5000")
  renders+=("$name")
done
traces+=("frames|frame-trace|400|--keys|10:114,60:13,120:120,200:123,201:13,300:112")

failures=()
passes=0
started=$SECONDS

for build in "${builds[@]}"; do
  echo "== $build: building"
  log="${dir[$build]}.build.log"
  if [ "$build" = "$reference" ]; then
    BUILD_DIR="${dir[$build]}" "$root/scripts/build.sh" >"$log" 2>&1 || failures+=("$build: build (see $log)")
    continue
  fi
  # The optimisation of build/ without its debug information, which takes
  # nearly half of the compile time and is nothing a Windows user needs.
  cmake -S "$root" -B "${dir[$build]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DINTRO_BUILD_BENCHMARKS=OFF "-DINTRO_TEST_FOLDERS=${test_folders[$build]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/${toolchain[$build]}.cmake" >"$log" 2>&1 &&
    cmake --build "${dir[$build]}" -j "$jobs" >>"$log" 2>&1 || failures+=("$build: build (see $log)")
done
echo "-- built in $((SECONDS - started)) s"

# Runs a program of a build in its bin folder: natively, or under Wine.
run() {
  local build=$1 program=$2
  shift 2
  cd "${dir[$build]}/bin"
  if [ -n "${wine[$build]:-}" ]; then
    timeout 1800 "${wine[$build]}" "$program.exe" "$@"
  else
    timeout 1800 "./$program" "$@"
  fi
}

# Test programs of a folder, as Linux x64 builds them: the folder's program and
# the extra ones its CMakeLists.txt adds.
test_programs() {
  local folder=$1
  (cd "${dir[$reference]}" && ctest -N | sed -n 's/^ *Test *#[0-9]*: \([A-Za-z0-9_]*\)$/\1/p') |
    grep -x "${folder}_[a-z_]*tests" || true
  echo "${folder}_tests"
}
# The suites of a test program, as Linux x64 lists them.
suites() {
  "${dir[$reference]}/bin/$1" --gtest_list_tests | sed -n 's/^\([A-Za-z0-9_/]*\)\.$/\1/p' || true
}

# Starts a Windows intro.exe under Wine and a virtual X server: its titled
# window must appear and it must still run after window_seconds, with no
# fault reported (Wine reports an unhandled one whatever WINEDEBUG says).
window_check() {
  local build=$1 log=$2
  cd "${dir[$build]}/bin"
  # shellcheck disable=SC2016
  timeout 900 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$1" intro.exe >"$2.out" 2>&1 &
    intro=$!
    for _ in $(seq 600); do
      xwininfo -root -tree 2>/dev/null | grep -qF "\"$3\"" && break
      kill -0 "$intro" 2>/dev/null || break
      sleep 0.5
    done
    xwininfo -root -tree 2>/dev/null | grep -qF "\"$3\"" || { echo "no window titled \"$3\""; exit 1; }
    sleep "$4"
    kill -0 "$intro" 2>/dev/null || { echo "intro.exe ended within $4 s of opening its window"; exit 1; }
    kill "$intro"
    ! grep -E "Unhandled|page fault" "$2.out" || { echo "Wine reported a fault"; exit 1; }
  ' window_check "${wine[$build]}" "$log" "$window_title" "$window_seconds" >"$log" 2>&1
}

# Every trace, render and test run is a task of its own, at most `parallel`
# at once (a Wine process spends much of its time waiting for the Wine server);
# a task's exit status lands in $out/status. The longest go first.
parallel=$((2 * jobs))
tasks=()
task() {
  local name=$1 number=${#tasks[@]}
  shift
  tasks+=("$name")
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  (if "$@"; then echo 0; else echo $?; fi >"$out/status/$number") &
}
# Windows writes text-mode line ends; the lines themselves must agree.
trace_task() {
  local build=$1 name=$2
  shift 2
  run "$build" "$@" 2>"$out/$build/$name.err" | tr -d '\r' >"$out/$build/$name.trace"
}
render_task() {
  run "$1" render-song "songs/$2.dat" "$out/$1/$2.wav" "$render_seconds" >"$out/$1/$2.render.log" 2>&1
}
suite_task() {
  run "$1" "$2" "--gtest_filter=$3.*" >"$4" 2>&1
}
ctest_task() {
  cd "${dir[$1]}" && ctest -j "$jobs" --output-on-failure >"$out/$1/ctest.log" 2>&1
}

rm -rf "$out"
mkdir -p "$out/status"
for build in "${builds[@]}"; do
  [ -x "${dir[$build]}/bin/replay-trace" ] || [ -f "${dir[$build]}/bin/replay-trace.exe" ] || continue
  mkdir -p "$out/$build"
done
[ -d "$out/linux-i386" ] && task "linux-i386: ctest (see $out/linux-i386/ctest.log)" ctest_task linux-i386
for build in win-x86 win-x64; do
  [ -d "$out/$build" ] || continue
  # One process per test suite rather than per test, as a Wine process is
  # slow to start (a 32-bit one takes seconds under emulation); tests that
  # need a process of their own (an application registers once) are in
  # suites or programs of their own.
  IFS=';' read -r -a folders <<<"${test_folders[$build]}"
  for folder in "${folders[@]}"; do
    for program in $(test_programs "$folder"); do
      for suite in $(suites "$program"); do
        log="$out/$build/$program.${suite//\//_}.log"
        task "$build: $program $suite (see $log)" suite_task "$build" "$program" "$suite" "$log"
      done
    done
  done
done
for build in win-x86 linux-i386 win-x64 linux-x64; do
  [ -d "$out/$build" ] || continue
  for song in "${renders[@]}"; do
    task "$build: render $song (see $out/$build/$song.render.log)" render_task "$build" "$song"
  done
  for trace in "${traces[@]}"; do
    IFS='|' read -r -a fields <<<"$trace"
    task "$build: trace ${fields[0]} (see $out/$build/${fields[0]}.err)" trace_task "$build" "${fields[@]}"
  done
done
wait
for number in "${!tasks[@]}"; do
  if [ "$(cat "$out/status/$number" 2>/dev/null)" = 0 ]; then
    passes=$((passes + 1))
  else
    failures+=("${tasks[$number]}")
  fi
done
echo "-- traces, renders and tests ran in $((SECONDS - started)) s"

# Wine's desktop belongs to the Wine server that the first program starts, so
# each window check waits for the server of the window-less runs to end and
# starts one of its own on the virtual X server.
for build in "${builds[@]}"; do
  [ -n "${wine[$build]:-}" ] && [ -f "${dir[$build]}/bin/intro.exe" ] || continue
  wineserver --wait
  if window_check "$build" "$out/$build/window.log"; then
    passes=$((passes + 1))
  else
    failures+=("$build: intro.exe window (see $out/$build/window.log)")
  fi
done
wineserver --wait
echo "-- windows checked in $((SECONDS - started)) s"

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
  for song in "${renders[@]}"; do
    if [ -s "$out/$reference/$song.wav" ] && cmp -s "$out/$reference/$song.wav" "$out/$build/$song.wav"; then
      passes=$((passes + 1))
    else
      failures+=("$build: render of $song differs from $reference")
    fi
  done
done

echo "-- total $((SECONDS - started)) s"
for failure in "${failures[@]}"; do echo "FAILED $failure"; done
if ((${#failures[@]})); then
  echo "cross-check: the four builds do NOT agree"
else
  echo "cross-check: Linux x64, Linux i386, Windows x64 and Windows x86 print identical traces" \
    "and render the ${#renders[@]} songs to identical WAVs; both intro.exe open their window under Wine"
fi
echo "cross-check: $passes passed, ${#failures[@]} failed"
((${#failures[@]} == 0))
