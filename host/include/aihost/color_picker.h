// The host's colour picker ("AI Paint Style Suite" ColorPicker) and the stack of modal
// parents it belongs to ("AI Modal Parent Suite"). The picker is a window of the host's
// own, "Color Picker", owned by the modal parent pushed last (else the application
// window): a field holding the colour as text, a swatch, and OK and Cancel. It runs its
// own modal loop, which the modal driver answers (win32/modal.h): Enter or OK accepts the
// field's text when it reads as a colour, Escape or Cancel leaves the colour as it was.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include <sdk/ai_colors.h>

#include <aihost/application.h>

namespace aihost {

namespace ledger_kind {
constexpr std::string_view kModalParent = "modal parent";  // key: parent#<n>
}

// The windows pushed with SetModalParent, innermost last; each is in the ledger until it
// is taken back.
struct ModalParents : Application::Component {
    static ModalParents& of(Application& app) { return app.component<ModalParents>(); }
    struct Entry {
        HWND window;
        std::string key;
    };
    std::vector<Entry> stack;
    int pushed = 0;  // numbers the ledger keys
};

// What each run of the picker ended with, in order: the accepted text, or nothing when
// cancelled. The aihost tool prints them.
struct PickerRuns : Application::Component {
    static PickerRuns& of(Application& app) { return app.component<PickerRuns>(); }
    std::vector<std::optional<std::string>> answers;
};

// The text the field opens on: Gray(g%), RGB(r,g,b) or CMYK(c%,m%,y%,k%) in whole numbers;
// a custom colour in its own model at its tint; anything else RGB(0,0,0).
std::string pickerText(Application& app, const AIColor& color);
// The colour the text names: one of the three forms, each number digits with an optional
// decimal point, clamped to its range (255, or 100 per cent); nothing when it does not read.
std::optional<AIColor> readPickerText(std::string_view text);

// Runs the picker on the colour; true, and the record replaced, when the user accepted.
bool runColorPicker(Application& app, AIColor& color);

// The host's application window, made on first use ("AI Context Suite" GetAppWindow).
HWND applicationWindow(Application& app);

}  // namespace aihost
