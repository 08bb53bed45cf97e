// The stand-ins' own libraries that carry heavy dependencies (libwin32_http.so over libcurl,
// libwin32_svg.so over librsvg). They are loaded at their first use, from the folder of
// libwin32.so, so that a process that never does HTTP or draws no SVG never maps their
// dependency trees. Each exports one C function that returns its table of functions.
#pragma once

#include <string>

namespace win32impl {

// The table that the library `fileName` returns from its function `entry`, loaded once
// and kept; null when the library or its entry cannot be had, with `why` saying why.
const void* ownLibraryTable(const char* fileName, const char* entry, std::string& why);

template <class Table>
const Table* ownLibrary(const char* fileName, const char* entry, std::string& why) {
    return static_cast<const Table*>(ownLibraryTable(fileName, entry, why));
}

// Back to the folder of libwin32.so, forgetting any folder a test set (win32::testing::reset).
void resetOwnLibraries();

}  // namespace win32impl
