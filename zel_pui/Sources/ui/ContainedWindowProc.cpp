#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

LRESULT answerFailedMessage(HWND window, UINT message) {
    switch (message) {
        case WM_NCCREATE: return FALSE;
        case WM_CREATE: return -1;
        case WM_NCACTIVATE: return TRUE;  // 0 would refuse the deactivation
        case WM_PAINT: {
            // An empty paint: the window and its frame are valid again.
            PAINTSTRUCT paint{};
            ::BeginPaint(window, &paint);
            ::EndPaint(window, &paint);
            return 0;
        }
        default: return 0;
    }
}

}  // namespace zel::pui
