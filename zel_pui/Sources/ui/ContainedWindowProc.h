// The window procedure of each of the framework's MFC windows is a way in from the
// platform: nothing a message's handling throws may leave it (aip/events/PlatformEntry.h).
// The framework's window classes derive from their MFC class through this template, so
// one procedure guards every message, those reflected to a child included.
#pragma once
#include <afxwin.h>

#include "aip/events/PlatformEntry.h"

namespace zel::pui {

// What a window answers for a message whose handling threw: a creation message fails the
// window's creation; a paint is ended as an empty one, which validates the window (it would
// otherwise be asked to paint again and again); a change of the frame's activation goes
// ahead, as the default handling lets it; any other message answers 0, as handled.
LRESULT answerFailedMessage(HWND window, UINT message);

template <class Base>
class ContainedWindowProc : public Base {
public:
    using Base::Base;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) final {
        // Taken first: a handler may destroy its own object before it throws.
        const HWND window = this->m_hWnd;
        LRESULT result = 0;
        if (zel::aip::runContained("window procedure", [&] { result = handleMessage(message, wParam, lParam); }))
            return result;
        return answerFailedMessage(window, message);
    }

protected:
    // The window's own handling of a message, for a class that handles some before or after
    // its message map.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        return Base::WindowProc(message, wParam, lParam);
    }
};

}  // namespace zel::pui
