#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quick when they are all there already. Run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libglfw3-dev libopenal-dev libstb-dev libgl1-mesa-dev libgl1-mesa-dri libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libvorbis-dev
  xvfb xauth fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
