#!/usr/bin/env bash
# Prepares the machine for the four cross-checked builds (Linux x64 and i386,
# Windows x64 and x86): Debian's i386 packages, MinGW-w64 and Wine, and the
# Windows builds of the third-party libraries in build-cross-deps/.
# Quick when everything is there already. Run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps="$root/build-cross-deps"
jobs=$(nproc)

packages=(
  g++-multilib libglfw3-dev:i386 libopenal-dev:i386 libgl1-mesa-dev:i386
  libgtest-dev:i386 libgmock-dev:i386
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine wine64 wine32:i386 dpkg-dev qemu-user-static
)

"$root/scripts/setup.sh"
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
# GLFW is built for Windows from Debian's own source package.
sources=/etc/apt/sources.list.d/cross-deb-src.sources
if [ ! -f "$sources" ]; then
  cat >"$sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get update -q
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

mkdir -p "$deps/src"
if [ ! -d "$deps/src/glfw3" ]; then
  (cd "$deps/src" && apt-get source -q --download-only glfw3 && dpkg-source -x glfw3_*.dsc glfw3)
fi

for triplet in x86_64-w64-mingw32 i686-w64-mingw32; do
  case $triplet in
    x86_64*) toolchain=mingw-x86_64 ;;
    i686*) toolchain=mingw-i686 ;;
  esac
  prefix="$deps/$triplet"
  configure=(-G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$toolchain.cmake"
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")

  if [ ! -f "$prefix/lib/libglfw3.a" ]; then
    echo "building GLFW for $triplet (log: $deps/build/$triplet/glfw.log)"
    mkdir -p "$deps/build/$triplet"
    {
      cmake -S "$deps/src/glfw3" -B "$deps/build/$triplet/glfw" "${configure[@]}" -DBUILD_SHARED_LIBS=OFF \
        -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
      cmake --build "$deps/build/$triplet/glfw" -j "$jobs" --target install
    } >"$deps/build/$triplet/glfw.log" 2>&1
  fi

  if [ ! -f "$prefix/lib/libgtest.a" ]; then
    echo "building GoogleTest for $triplet (log: $deps/build/$triplet/googletest.log)"
    mkdir -p "$deps/build/$triplet"
    {
      cmake -S /usr/src/googletest -B "$deps/build/$triplet/googletest" "${configure[@]}"
      cmake --build "$deps/build/$triplet/googletest" -j "$jobs" --target install
    } >"$deps/build/$triplet/googletest.log" 2>&1
  fi

  # Debian has no Windows OpenAL (nor a source package of it that this machine
  # can fetch): the import library for OpenAL32.dll is made from the functions
  # that Debian's OpenAL headers declare. It loads the DLL at the first OpenAL
  # call, so programs that make none (trace tools, pure tests) run without it.
  if [ ! -f "$prefix/lib/libOpenAL32.dll.a" ]; then
    mkdir -p "$prefix/include" "$prefix/lib"
    cp -r /usr/include/AL "$prefix/include/"
    {
      echo "LIBRARY OpenAL32.dll"
      echo "EXPORTS"
      sed -n 's/^\(AL_API\|ALC_API\) .*\(AL_APIENTRY\|ALC_APIENTRY\) \([A-Za-z0-9_]*\)(.*/\3/p' \
        /usr/include/AL/al.h /usr/include/AL/alc.h
    } >"$prefix/lib/OpenAL32.def"
    "$triplet-dlltool" -d "$prefix/lib/OpenAL32.def" -y "$prefix/lib/libOpenAL32.dll.a" -D OpenAL32.dll
  fi

  # stb's headers; the build compiles their implementations itself.
  [ -d "$prefix/include/stb" ] || cp -r /usr/include/stb "$prefix/include/"
done

# 32-bit programs (the i386 build, 32-bit Wine) on a kernel without 32-bit
# support run under QEMU's user-mode emulation, registered with binfmt_misc.
if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  binfmt=/proc/sys/fs/binfmt_misc
  [ -f "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
  if [ ! -f "$binfmt/qemu-i386" ]; then
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' \
      >"$binfmt/register"
  fi
fi

# One Wine prefix (64-bit, with 32-bit support) for both Windows builds.
if [ ! -f "$deps/wine/system.reg" ]; then
  echo "making the Wine prefix $deps/wine"
  # Its 32-bit half runs 32-bit Wine: see QEMU_RESERVED_VA in cross-check.sh.
  QEMU_RESERVED_VA=0xc0000000 WINEPREFIX="$deps/wine" WINEDEBUG=-all /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  WINEPREFIX="$deps/wine" wineserver --wait
  [ -n "$(ls -A "$deps/wine/drive_c/windows/syswow64")" ] || {
    echo "the Wine prefix has no 32-bit part: 32-bit Windows programs cannot run" >&2
    exit 1
  }
fi
