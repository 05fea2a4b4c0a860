#!/usr/bin/env bash
# Prepares the machine for the four cross-checked builds (Linux x64 and i386,
# Windows x64 and x86): Debian's i386 packages, MinGW-w64 and Wine, and the
# Windows builds of the third-party libraries (GLFW, GoogleTest, OpenAL Soft)
# in build-cross-deps/.
# Quick when everything is there already. Run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps="$root/build-cross-deps"
jobs=${JOBS:-$(nproc)}

packages=(
  g++-multilib libglfw3-dev:i386 libopenal-dev:i386 libgl1-mesa-dev:i386 libx11-dev:i386 libxrandr-dev:i386
  libgtest-dev:i386 libgmock-dev:i386
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine wine64 wine32:i386 dpkg-dev x11-utils
)
# QEMU for 32-bit programs where the kernel cannot run them. Before 8.1 its
# user mode ignored MAP_FIXED_NOREPLACE, and 32-bit Wine then spent about a
# minute at each start probing its address space one 64 KiB block at a time
# (and crashed in intro.exe): bookworm-backports has a later one.
qemu_package=qemu-user/bookworm-backports
qemu_lowest_version=1:8.1
qemu=/usr/bin/qemu-i386

# The native build's packages first: the source step below needs dpkg-source.
"$root/scripts/setup.sh"
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
# The Windows builds of the libraries come from Debian's source packages; only
# what is asked for by name comes from bookworm-backports (apt never prefers it).
add_sources() {
  local file=/etc/apt/sources.list.d/$1.sources types=$2 suites=$3
  [ -f "$file" ] && return
  printf '%s\n' "Types: $types" "URIs: http://deb.debian.org/debian" "Suites: $suites" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" >"$file"
  sources_added=1
}
sources_added=0
add_sources cross-deb-src deb-src "bookworm bookworm-updates"
add_sources cross-backports deb bookworm-backports
((sources_added == 0)) || apt-get update -q

# OpenAL Soft 1.19.1, the release Debian 12 ships, is built for Windows from
# Debian's source package where the mirror serves it, otherwise from the
# upstream archive (OPENAL_SOFT_ARCHIVE; by default beside the checkout in
# ../shared/third_party), checked against the release's sha256. Without either,
# none of the cross packages is installed; the exit status is then 69.
openal_version=1.19.1
source_unavailable=69
openal_sha256=4fb865fd74c1c591bc27ee671368eb9d828d39cdb6e58ad38ff7752e1c9d84b7
openal_archive=${OPENAL_SOFT_ARCHIVE:-$root/../shared/third_party/openal-soft-$openal_version.tar.gz}
openal_source="$deps/src/openal-soft"
openal_origin_file="$deps/src/openal-soft.origin"
if [ ! -f "$openal_origin_file" ]; then
  rm -rf "$openal_source" "$deps/src/debian-openal"
  mkdir -p "$deps/src/debian-openal"
  if (cd "$deps/src/debian-openal" && timeout 120 apt-get source -q --download-only openal-soft &&
    dpkg-source -x openal-soft_*.dsc "$openal_source") >/dev/null 2>&1; then
    echo "Debian's source package openal-soft $(cd "$deps/src/debian-openal" && ls openal-soft_*.dsc)" \
      >"$openal_origin_file"
  else
    if [ ! -f "$openal_archive" ]; then
      echo "OpenAL Soft $openal_version's source is not at hand: Debian's mirror does not serve it and" \
        "$openal_archive is missing (set OPENAL_SOFT_ARCHIVE to the release archive)" >&2
      exit "$source_unavailable"
    fi
    echo "OpenAL Soft: Debian's source package is not on the mirror; using $openal_archive"
    echo "$openal_sha256  $openal_archive" | sha256sum --check --quiet
    mkdir -p "$openal_source"
    tar -xzf "$openal_archive" -C "$openal_source" --strip-components=1
    echo "the upstream release openal-soft-$openal_version.tar.gz (sha256 $openal_sha256)" >"$openal_origin_file"
  fi
  rm -rf "$deps/src/debian-openal"
fi
openal_origin="OpenAL32.dll is OpenAL Soft $openal_version, https://openal-soft.org/ (source:
https://openal-soft.org/openal-releases/ and
https://github.com/kcat/openal-soft/tree/openal-soft-$openal_version), built unmodified from
$(cat "$openal_origin_file")."

installed_qemu=$(dpkg-query -W -f='${Status} ${Version}' qemu-user 2>/dev/null || true)
[[ $installed_qemu == "install ok installed "* ]] &&
  dpkg --compare-versions "${installed_qemu##* }" ge "$qemu_lowest_version" || packages+=("$qemu_package")
"$root/scripts/setup.sh" "${packages[@]}"

mkdir -p "$deps/src"
# GLFW is built for Windows from Debian's own source package.
if [ ! -d "$deps/src/glfw3" ]; then
  (cd "$deps/src" && apt-get source -q --download-only glfw3 && dpkg-source -x glfw3_*.dsc glfw3)
fi

# Each library of each triplet is a build of its own, logged in
# build-cross-deps/build/TRIPLET; the two triplets and OpenAL Soft (the longest
# to configure) build side by side.
build_library() {
  local triplet=$1 library=$2 toolchain
  case $triplet in
    x86_64*) toolchain=mingw-x86_64 ;;
    i686*) toolchain=mingw-i686 ;;
  esac
  local prefix="$deps/$triplet" build="$deps/build/$triplet"
  local configure=(-G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$toolchain.cmake"
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")
  mkdir -p "$build"
  case $library in
    glfw)
      [ -f "$prefix/lib/libglfw3.a" ] && return
      echo "building GLFW for $triplet (log: $build/glfw.log)"
      cmake -S "$deps/src/glfw3" -B "$build/glfw" "${configure[@]}" -DBUILD_SHARED_LIBS=OFF \
        -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF >"$build/glfw.log" 2>&1
      cmake --build "$build/glfw" -j "$jobs" --target install >>"$build/glfw.log" 2>&1
      ;;
    googletest)
      [ -f "$prefix/lib/libgtest.a" ] && return
      echo "building GoogleTest for $triplet (log: $build/googletest.log)"
      cmake -S /usr/src/googletest -B "$build/googletest" "${configure[@]}" >"$build/googletest.log" 2>&1
      cmake --build "$build/googletest" -j "$jobs" --target install >>"$build/googletest.log" 2>&1
      ;;
    openal)
      # OpenAL32.dll with its headers and the import library its own link
      # makes. Release, the library alone; -fcommon for gcc 10 and newer, and
      # libgcc inside the DLL so that it needs only system DLLs beside it.
      [ -f "$prefix/lib/libOpenAL32.dll.a" ] && return
      echo "building OpenAL Soft for $triplet (log: $build/openal.log)"
      {
        cmake -S "$openal_source" -B "$build/openal" "${configure[@]}" \
          -DCMAKE_C_FLAGS=-fcommon -DCMAKE_SHARED_LINKER_FLAGS=-static-libgcc \
          -DALSOFT_UTILS=OFF -DALSOFT_NO_CONFIG_UTIL=ON -DALSOFT_EXAMPLES=OFF -DALSOFT_TESTS=OFF \
          -DALSOFT_CONFIG=OFF -DALSOFT_HRTF_DEFS=OFF -DALSOFT_AMBDEC_PRESETS=OFF -DALSOFT_BUILD_IMPORT_LIB=OFF
        cmake --build "$build/openal" -j "$jobs" --target install
      } >"$build/openal.log" 2>&1
      mkdir -p "$prefix/share/licenses/openal-soft"
      cp "$openal_source/COPYING" "$prefix/share/licenses/openal-soft/"
      echo "$openal_origin" >"$prefix/share/licenses/openal-soft/SOURCE"
      ;;
  esac
}

pids=()
for triplet in x86_64-w64-mingw32 i686-w64-mingw32; do
  (
    build_library "$triplet" glfw
    build_library "$triplet" googletest
  ) &
  pids+=($!)
  build_library "$triplet" openal &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || {
    echo "a library build failed: see the logs in $deps/build" >&2
    exit 1
  }
done
for triplet in x86_64-w64-mingw32 i686-w64-mingw32; do
  # stb's headers; the build compiles their implementations itself.
  [ -d "$deps/$triplet/include/stb" ] || cp -r /usr/include/stb "$deps/$triplet/include/"
done

# 32-bit programs (the i386 build, 32-bit Wine) on a kernel without 32-bit
# support run under QEMU's user-mode emulation, registered with binfmt_misc.
# A registration of another QEMU (an older one) is replaced.
binfmt=/proc/sys/fs/binfmt_misc
[ -f "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
if [ -f "$binfmt/qemu-i386" ] && ! grep -qx "interpreter $qemu" "$binfmt/qemu-i386"; then
  echo -1 >"$binfmt/qemu-i386"
fi
if [ ! -f "$binfmt/qemu-i386" ] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  printf '%s' ":qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:$qemu:F" \
    >"$binfmt/register"
fi

# One Wine prefix (64-bit, with 32-bit support) for both Windows builds.
if [ ! -f "$deps/wine/system.reg" ]; then
  echo "making the Wine prefix $deps/wine"
  WINEPREFIX="$deps/wine" WINEDEBUG=-all /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  WINEPREFIX="$deps/wine" wineserver --wait
  [ -n "$(ls -A "$deps/wine/drive_c/windows/syswow64")" ] || {
    echo "the Wine prefix has no 32-bit part: 32-bit Windows programs cannot run" >&2
    exit 1
  }
fi
