# A Windows bin folder is what a user copies to a Windows machine: the
# programs, OpenAL32.dll (the programs load it at start), a copy of data/ and
# the licence notices of what ships with them.
get_filename_component(OPENAL_PREFIX "${OPENAL_LIBRARY}/../.." ABSOLUTE)
set(OPENAL_DLL "${OPENAL_PREFIX}/bin/OpenAL32.dll")
if(NOT EXISTS "${OPENAL_DLL}")
  message(FATAL_ERROR "No ${OPENAL_DLL}: run scripts/cross-setup.sh")
endif()
set(bin ${CMAKE_BINARY_DIR}/bin)
file(COPY "${OPENAL_DLL}" DESTINATION ${bin})

# A real folder, not a link: Windows programs and zip tools need no link support.
if(IS_SYMLINK ${bin}/data)
  file(REMOVE ${bin}/data)
endif()
file(COPY ${CMAKE_SOURCE_DIR}/data DESTINATION ${bin})

file(MAKE_DIRECTORY ${bin}/licences)
configure_file("${OPENAL_PREFIX}/share/licenses/openal-soft/COPYING" ${bin}/licences/OpenAL-Soft-LGPL.txt COPYONLY)
configure_file("${OPENAL_PREFIX}/share/licenses/openal-soft/SOURCE" ${bin}/licences/OpenAL-Soft-source.txt COPYONLY)
# The strip fonts in data/ are rendered from DejaVu Sans Mono Bold.
configure_file(/usr/share/doc/fonts-dejavu-core/copyright ${bin}/licences/DejaVu-fonts.txt COPYONLY)
