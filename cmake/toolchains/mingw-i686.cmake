# 32-bit x86 Windows, cross-built with Debian's MinGW-w64. The top-level
# CMakeLists.txt adds SSE2 maths for 4-byte pointers.
set(INTRO_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(INTRO_WINE /usr/lib/wine/wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
