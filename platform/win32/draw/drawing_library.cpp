// libwin32_draw.so: cairo and fontconfig (win32/drawing_library.h). Its one exported function
// hands libwin32.so the table of their functions.
#include <win32/drawing_library.h>

// Typed as libwin32.so calls it (const void* (*)()): a call through a pointer of another
// function type is undefined.
extern "C" __attribute__((visibility("default"))) const void* win32_drawing_library() {
    static const win32::DrawingLibrary library{
#define WIN32_DRAWING_ADDRESS(name) &::name,
        WIN32_CAIRO_FUNCTIONS(WIN32_DRAWING_ADDRESS) WIN32_FONTCONFIG_FUNCTIONS(WIN32_DRAWING_ADDRESS)
#undef WIN32_DRAWING_ADDRESS
    };
    return &library;
}
