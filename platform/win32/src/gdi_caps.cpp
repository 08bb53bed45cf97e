// What a device context reports of its device. Every context stands for the one screen,
// whose resolution tests choose.
#include "internal_gdi.h"

#include <win32/testing_gdi.h>

#include <atomic>

namespace {

std::atomic<int> screenDpi{96};

}  // namespace

namespace win32::testing {

void setScreenDpi(int dpi) { screenDpi = dpi; }

}  // namespace win32::testing

extern "C" {

int WINAPI GetDeviceCaps(HDC hdc, int index) {
    if (!win32impl::selectedFont(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return index == LOGPIXELSX || index == LOGPIXELSY ? screenDpi.load() : 0;
}

}  // extern "C"
