// cairo and fontconfig inside the stand-in: the table of libwin32_draw.so, loaded at the
// first call (win32/drawing_library.h).
#pragma once

#include <win32/drawing_library.h>

namespace win32impl {

using win32::drawingLibrary;

}  // namespace win32impl
