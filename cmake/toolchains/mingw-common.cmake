# Shared by the two MinGW-w64 toolchains; they set INTRO_MINGW_TRIPLET,
# CMAKE_SYSTEM_PROCESSOR and INTRO_WINE (the Wine loader for their programs) first. The posix thread model is the one whose
# libstdc++ has std::thread.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${INTRO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${INTRO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${INTRO_MINGW_TRIPLET}-windres)
set(CMAKE_DLLTOOL ${INTRO_MINGW_TRIPLET}-dlltool)

# libgcc, libstdc++ and winpthread go into each executable, so only system
# DLLs (and OpenAL32.dll) are needed beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# GLFW, GoogleTest and the OpenAL import library built by scripts/cross-setup.sh.
get_filename_component(INTRO_CROSS_DEPS "${CMAKE_CURRENT_LIST_DIR}/../../build-cross-deps/${INTRO_MINGW_TRIPLET}" ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/${INTRO_MINGW_TRIPLET} ${INTRO_CROSS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs (and the test discovery) run under Wine, in the prefix that
# scripts/cross-setup.sh makes.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all WINEPREFIX=${INTRO_CROSS_DEPS}/../wine ${INTRO_WINE})
