# Turns a resource manifest (lines "type|id-or-name|file", '#' starts a comment)
# into a C++ source holding every resource as a byte array plus a table that the
# module registers with the win32 stand-in when it is loaded.
function(zel_add_resources target manifest)
  get_filename_component(manifest "${manifest}" ABSOLUTE)
  get_filename_component(res_dir "${manifest}" DIRECTORY)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  file(STRINGS "${manifest}" lines)
  set(deps "${manifest}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[^#].*\\|.*\\|(.+)$")
      list(APPEND deps "${res_dir}/${CMAKE_MATCH_1}")
    endif()
  endforeach()
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DOUT=${out}
            -P "${PROJECT_SOURCE_DIR}/cmake/GenerateResources.cmake"
    DEPENDS ${deps} "${PROJECT_SOURCE_DIR}/cmake/GenerateResources.cmake"
    COMMENT "Embedding resources of ${target}")
  target_sources(${target} PRIVATE "${out}")
endfunction()
