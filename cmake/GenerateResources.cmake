# Script mode: MANIFEST and OUT are given on the command line.
get_filename_component(res_dir "${MANIFEST}" DIRECTORY)
file(STRINGS "${MANIFEST}" lines ENCODING UTF-8)
set(arrays "")
set(entries "")
set(index 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "|" ";" fields "${line}")
  list(LENGTH fields n)
  if(NOT n EQUAL 3)
    message(FATAL_ERROR "resource manifest line must be type|id-or-name|file: ${line}")
  endif()
  list(GET fields 0 rtype)
  list(GET fields 1 rname)
  list(GET fields 2 rfile)
  if(rfile MATCHES "\\.hex$")
    # A hex text file: pairs of hex digits, white space between them, '#' to the end of a
    # line a comment.
    file(STRINGS "${res_dir}/${rfile}" hex_lines)
    set(hex "")
    foreach(hex_line IN LISTS hex_lines)
      string(REGEX REPLACE "#.*$" "" hex_line "${hex_line}")
      string(REGEX REPLACE "[ \t\r]" "" hex_line "${hex_line}")
      string(APPEND hex "${hex_line}")
    endforeach()
    string(TOLOWER "${hex}" hex)
    string(LENGTH "${hex}" hexlen)
    math(EXPR odd "${hexlen} % 2")
    if(NOT hex MATCHES "^[0-9a-f]*$" OR odd)
      message(FATAL_ERROR "${rfile}: not pairs of hex digits")
    endif()
  else()
    file(READ "${res_dir}/${rfile}" hex HEX)
  endif()
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "alignas(8) static const unsigned char res${index}[] = {${bytes} 0};\n")
  if(rname MATCHES "^[0-9]+$")
    string(APPEND entries "  {\"${rtype}\", ${rname}, nullptr, res${index}, ${size}},\n")
  else()
    string(APPEND entries "  {\"${rtype}\", 0, \"${rname}\", res${index}, ${size}},\n")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from ${MANIFEST}; do not edit.
#include <win32/resources.h>
namespace {
${arrays}
const ZelResource table[] = {
${entries}};
struct Registration {
  Registration() { ZelRegisterModuleResources(&table, table, sizeof table / sizeof table[0]); }
  ~Registration() { ZelUnregisterModuleResources(&table); }
} registration;
}
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
