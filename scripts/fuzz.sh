#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with the address and undefined-behaviour
# sanitizers) into build-fuzz/ and runs each for SECONDS (default 30) on its own
# corpus in build-fuzz/corpus/, seeded from data/ and the song sources. Exits
# non-zero when a target finds a crash, a leak or a broken promise; the input
# that did it is left in build-fuzz/findings/.
#
#   JOBS=4 scripts/fuzz.sh [SECONDS] [TARGET...]   at most JOBS build jobs (all cores unless set)
#   build-fuzz/bin/wav_fuzzer FILE...        runs each file once
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds=${1:-30}
shift || true

"$root/scripts/setup.sh"
# Configured again each time: cheap, and safe after an interrupted run.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTRO_BUILD_FUZZERS=ON \
  -DINTRO_BUILD_TESTS=OFF -DINTRO_BUILD_BENCHMARKS=OFF >"$build.configure.log" 2>&1 || {
  cat "$build.configure.log"
  exit 1
}
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzzers

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in "$root"/fuzz/*_fuzzer.cpp; do targets+=("$(basename "$source" _fuzzer.cpp)"); done
fi

# Seeds: files of the kind each target reads.
seeds() {
  case $1 in
    wav) echo "$root"/data/wav/*.wav "$root"/fuzz/seeds/wav/*.wav ;;
    picture_font) find "$root/data" "$root/fuzz/seeds/picture_font" -maxdepth 1 -name "*.png" -size -40000c ;;
    text) echo "$root"/data/songs/*.dat "$root"/tools/song-compiler/songs/*.song ;;
    song_compiler) echo "$root"/tools/song-compiler/songs/*.song ;;
    song_tick) echo "$root"/data/songs/*.dat ;;
  esac
}
# Words a target's inputs are made of.
declare -A dictionary=([song_compiler]=song_source.dict)
# Inputs as long as the backdrop picture (200 KB, left out of the seeds) would
# slow the picture target tenfold; the other pictures are shorter than this, and
# so is the seed whose data inflates to 32 MiB (a longer seed would be cut short).
declare -A max_length=([picture_font]=40000)

failures=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  for seed in $(seeds "$target"); do cp -n "$seed" "$corpus/"; done
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$findings/")
  [ -n "${dictionary[$target]:-}" ] && options+=(-dict="$root/fuzz/${dictionary[$target]}")
  [ -n "${max_length[$target]:-}" ] && options+=(-max_len="${max_length[$target]}")
  echo "== $target: $seconds s"
  if "$build/bin/${target}_fuzzer" "${options[@]}" "$corpus" >"$build/$target.log" 2>&1; then
    grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units)" "$build/$target.log" || true
  else
    tail -n 40 "$build/$target.log"
    failures+=("$target (see $build/$target.log and $findings)")
  fi
done

for failure in "${failures[@]}"; do echo "FAILED $failure"; done
echo "fuzz: $((${#targets[@]} - ${#failures[@]})) passed, ${#failures[@]} failed"
((${#failures[@]} == 0))
