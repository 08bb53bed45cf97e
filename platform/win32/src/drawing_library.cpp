// The table of cairo and fontconfig (win32/drawing_library.h), loaded at the first call.
#include <win32/drawing_library.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "internal_own_libraries.h"

namespace win32 {

const DrawingLibrary& drawingLibrary() {
    static const DrawingLibrary* const library = [] {
        std::string why;
        const auto* table = win32impl::ownLibrary<DrawingLibrary>(kDrawingLibraryFile, kDrawingLibraryEntry, why);
        if (table == nullptr) {
            // Windows, regions and GDI have nothing to stand on without it.
            std::fprintf(stderr, "libwin32.so: cannot load its drawing library: %s\n", why.c_str());
            std::abort();
        }
        return table;
    }();
    return *library;
}

}  // namespace win32
