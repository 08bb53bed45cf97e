// What a device context reports of its device. Every context stands for the one screen,
// whose resolution tests choose.
#include "internal_gdi.h"

#include <win32/testing_gdi.h>

#include <atomic>

namespace {

std::atomic<int> theScreenDpi{96};

}  // namespace

namespace win32::testing {

void setScreenDpi(int dpi) { theScreenDpi = dpi; }

}  // namespace win32::testing

namespace win32impl {

int screenDpi() { return theScreenDpi.load(); }

int scaledForScreen(int pixelsAt96) { return MulDiv(pixelsAt96, screenDpi(), 96); }

}  // namespace win32impl

extern "C" {

int WINAPI GetDeviceCaps(HDC hdc, int index) {
    if (!win32impl::selectedFont(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return index == LOGPIXELSX || index == LOGPIXELSY ? win32impl::screenDpi() : 0;
}

}  // extern "C"
