# A library exposes its own headers, and only those, under the path that
# sources include them by: its include folder in the build tree holds one link,
# PREFIX -> the library's source folder. A target then sees the headers of the
# libraries it links and nothing else, so a wrong include fails to compile.
function(expose_headers target prefix)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${prefix} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
