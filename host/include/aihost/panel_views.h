// What a user sees of the plug-ins' panels and their flyout menus (Application::panels,
// Application::openFlyout). Plain values: the host's own records are in aihost/panels.h.
#pragma once
#include <cstdint>
#include <string>

#include <sdk/ai_panel.h>
#include <sdk/ai_types.h>

namespace aihost {

struct PanelView {
    AIPanelRef panel = nullptr;
    std::string title;  // UTF-8
    bool shown = false;
    AIRealPoint size{0, 0};       // of the client window, points
    AIRealPoint pixelSize{0, 0};  // of the client window, pixels
    void* frame = nullptr;        // the host's frame window (HWND)
};

struct FlyoutItemView {
    std::string text;  // UTF-8; empty for a separator
    bool separator = false;
    bool enabled = true;
    std::int32_t mark = 0;  // 0 none, 1 check
};

}  // namespace aihost
