#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and
# those given as arguments (as apt-get takes them: NAME, NAME:ARCH,
# NAME/SUITE). Quick when they are all there already. Run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libglfw3-dev libopenal-dev libstb-dev libgl1-mesa-dev libgl1-mesa-dri libx11-dev libxrandr-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  clang libclang-rt-14-dev  # the fuzz targets: libFuzzer and the sanitizers' runtimes
)

packages+=("$@")
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

# Safe to run again after an interruption: a run cut short inside dpkg leaves
# packages half set up (they count as missing here), and apt refuses to install
# anything until dpkg has finished them. The lock timeout waits for another
# package run instead of failing.
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  dpkg --configure -a
  apt-get -o DPkg::Lock::Timeout=900 update -q
  apt-get -o DPkg::Lock::Timeout=900 install -y -q --fix-broken --no-install-recommends "${missing[@]}"
fi
