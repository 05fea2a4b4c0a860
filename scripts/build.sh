#!/usr/bin/env bash
# Configures and builds everything into build/; executables land in build/bin.
# It configures on every run: that is quick when nothing changed, and it
# finishes what an interrupted or failed configure left (a cache without build
# files), so a run after any interruption picks up where the last one stopped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
first=()
[ -f "$build/CMakeCache.txt" ] || first=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$root" -B "$build" "${first[@]}"
cmake --build "$build" -j "$(nproc)"
