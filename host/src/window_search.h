// Finding the host's and the plug-ins' windows the way a user sees them: top-level
// windows from the top of the z-order.
#pragma once
#include <windows.h>

#include <functional>

namespace aihost {

// The first top-level window, topmost first, for which `matches` answers true; null when none.
inline HWND firstTopLevel(const std::function<bool(HWND)>& matches) {
    struct Search {
        const std::function<bool(HWND)>& matches;
        HWND found = nullptr;
    } search{matches};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            if (!s.matches(window)) return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace aihost
