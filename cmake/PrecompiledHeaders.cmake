# Most of the first build's time is the compiler reading the same standard headers again for
# every source. Where ZEL_PRECOMPILED_HEADERS is on (the default preset) a large library reads
# the ones most of its sources include once, from a precompiled header; the sanitizer presets
# leave it off, so their builds still check that each source includes what it uses.
option(ZEL_PRECOMPILED_HEADERS "Precompile the standard headers most sources of the large libraries include" OFF)

function(zel_precompile_standard_headers target)
  if(ZEL_PRECOMPILED_HEADERS)
    list(TRANSFORM ARGN REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:<\\1>>")
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # libstdc++ switches these warnings off around its character copies, which g++ before 13
    # forgets when the header comes precompiled: it then reports false overflows in each
    # inlined std::string copy. The clang builds keep -Warray-bounds on the same code.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
  endif()
endfunction()
