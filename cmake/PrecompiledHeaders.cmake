# Most of the first build's time is the compiler reading the same standard headers again for
# every source. Where ZEL_PRECOMPILED_HEADERS is on (the default preset) a large library reads
# the ones most of its sources include once, from a precompiled header; the sanitizer presets
# leave it off, so their builds still check that each source includes what it uses.
option(ZEL_PRECOMPILED_HEADERS "Precompile the standard headers most sources of the large libraries include" OFF)

function(zel_precompile_standard_headers target)
  if(ZEL_PRECOMPILED_HEADERS)
    list(TRANSFORM ARGN REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:<\\1>>")
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# With the standard headers precompiled, g++ before 13 loses the pragmas by which libstdc++
# silences false overflow warnings around its character copies. The few sources where it
# then warns read their headers themselves, and every warning stays on.
function(zel_without_precompiled_headers)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
