# Third-party libraries: the system's packages on Linux; on Windows (MinGW-w64,
# cmake/toolchains/) the libraries that scripts/cross-setup.sh builds into the
# toolchain's prefix, offered under the same target names.
if(WIN32)
  find_package(glfw3 3.3 REQUIRED CONFIG)
  add_library(PkgConfig::GLFW INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::GLFW INTERFACE glfw)

  find_path(OPENAL_INCLUDE_DIR AL/al.h REQUIRED)
  find_library(OPENAL_LIBRARY OpenAL32 REQUIRED)
  add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
  target_include_directories(PkgConfig::OPENAL INTERFACE ${OPENAL_INCLUDE_DIR})
  target_link_libraries(PkgConfig::OPENAL INTERFACE ${OPENAL_LIBRARY})
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GLFW REQUIRED IMPORTED_TARGET glfw3)
  pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
  # The window notices through Xlib that the window system has taken it away.
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()

# Windows has no stb library, and Debian's 32-bit x86 one computes on the x87,
# whose rounding differs from SSE2 (fonts that the asset generator renders come
# out different): those builds compile the implementations with their own flags.
# So do the sanitized builds, for the sanitizers to see into the decoders.
if(WIN32 OR CMAKE_SIZEOF_VOID_P EQUAL 4 OR INTRO_SANITIZE OR INTRO_BUILD_FUZZERS)
  find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
  add_library(stb_implementation STATIC ${CMAKE_CURRENT_LIST_DIR}/stb_implementation.c)
  target_include_directories(stb_implementation SYSTEM PUBLIC ${STB_INCLUDE_DIR})
  target_compile_options(stb_implementation PRIVATE -w)
  if(INTRO_SANITIZE OR INTRO_BUILD_FUZZERS)
    # The address sanitizer watches stb's reads and writes; its undefined
    # behaviour (shifts of negative values and the like) is not ours to mend.
    target_compile_options(stb_implementation PRIVATE -fno-sanitize=undefined)
  endif()
  add_library(PkgConfig::STB INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::STB INTERFACE stb_implementation)
else()
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()

find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)
