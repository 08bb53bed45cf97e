#include <aihost/panel_input.h>

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>
#include <win32/testing_input.h>

#include <aihost/application.h>
#include <aihost/handles.h>
#include <aihost/panels.h>
#include <aihost/utf.h>

#include "whole_number.h"
#include "window_search.h"

namespace aihost {

namespace {

struct HeldKey {
    const char* name;
    unsigned keys;  // win32::testing::Keys
};
constexpr HeldKey kHeldKeys[] = {
    {"alt", win32::testing::Alt}, {"shift", win32::testing::Shift}, {"ctrl", win32::testing::Control}};

// The most controls a panel can hold: each has an id of its own below 65536.
constexpr std::int64_t kMaxControlNumber = 65535;

void checkLength(const std::string& text) {
    if (text.size() > kMaxPanelInput)
        throw std::invalid_argument("longer than " + std::to_string(kMaxPanelInput) + " bytes");
}


// A control found in a shown panel, and how the trace and the errors name it.
struct Found {
    HWND window = nullptr;
    std::string name;  // panel#1 "Widgets" #2 "Apply"
    std::string what;  // control #2 of panel "Widgets"
};

// The first window whose parent is `window`, or null.
HWND firstChild(HWND window) {
    struct Search {
        HWND parent;
        HWND found = nullptr;
    } search{window};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (GetParent(child) != s->parent) return TRUE;
            s->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A frameless pop-up: a dialog window without a caption that holds a window of its own
// (the tooltip, also a frameless dialog, holds none).
bool isPopup(HWND window) {
    return IsWindowVisible(window) && lowerWindowClassName(window) == "#32770" &&
           (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == 0 && firstChild(window) != nullptr;
}

// Where a target's controls are: a shown panel's client window, or a pop-up's content view.
struct Holder {
    HWND client = nullptr;
    std::string label;  // panel#1 "Widgets", popup "popup"
    std::string what;   // panel "Widgets", pop-up "popup"
};

Holder holderNamed(Application& app, const std::string& name) {
    const std::string quoted = utf::quote(name);
    if (const std::size_t rank = popupRank(name)) {
        const HWND content = popupContentView(rank);
        if (!content) throw std::invalid_argument("aihost: no pop-up " + quoted + " is shown");
        return {content, "popup " + quoted, "pop-up " + quoted};
    }
    const AIPanelRef ref = app.findPanel(name);
    if (!ref) throw std::invalid_argument("aihost: no panel " + quoted);
    const HostPanel* panel = Panels::of(app).find(ref);
    if (!panel->shown || !IsWindowVisible(static_cast<HWND>(panel->frame)))
        throw std::invalid_argument("aihost: panel " + quoted + " is not shown");
    return {static_cast<HWND>(panel->client), handles::label(ref) + " " + quoted, "panel " + quoted};
}

Found findControl(Application& app, const PanelControl& control) {
    const Holder holder = holderNamed(app, control.panel);
    const std::string& panelName = holder.what;
    const std::vector<HWND> controls = win32::testing::controlsInCreationOrder(holder.client);
    std::size_t index = 0;
    if (control.number != 0) {
        if (control.number > controls.size())
            throw std::invalid_argument("aihost: " + panelName + " has no control #" +
                                        std::to_string(control.number) + " (it has " +
                                        std::to_string(controls.size()) + ")");
        index = control.number - 1;
    } else {
        const auto match = std::find_if(controls.begin(), controls.end(), [&](HWND window) {
            return IsWindowVisible(window) && win32::testing::windowText(window) == control.caption;
        });
        if (match == controls.end())
            throw std::invalid_argument("aihost: " + panelName + " has no visible control " +
                                        utf::quote(control.caption));
        index = std::size_t(match - controls.begin());
    }
    const HWND window = controls[index];
    const std::string number = "#" + std::to_string(index + 1);
    Found found{window, holder.label + " " + number + " " + utf::quote(win32::testing::windowText(window)),
                "control " + number + " of " + panelName};
    if (!IsWindowVisible(window)) throw std::invalid_argument("aihost: " + found.what + " is hidden");
    return found;
}

// A control that takes keys: of that window class and enabled, so the keys reach it.
Found keyTarget(Application& app, const PanelControl& control, const char* windowClass, const char* kind) {
    const Found found = findControl(app, control);
    if (lowerWindowClassName(found.window) != windowClass)
        throw std::invalid_argument("aihost: " + found.what + " is not " + kind);
    if (!IsWindowEnabled(found.window)) throw std::invalid_argument("aihost: " + found.what + " is disabled");
    return found;
}

void clickCentre(HWND window, unsigned keys) {
    RECT client{};
    GetClientRect(window, &client);
    win32::testing::click(window, POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2}, keys);
}

// The row of a combo box whose text is exactly `text`, or -1.
int rowOfText(HWND combo, const std::string& text) {
    const LRESULT rows = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < rows; ++row) {
        const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(row), 0);
        if (length < 0) continue;
        std::wstring units(std::size_t(length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, WPARAM(row), reinterpret_cast<LPARAM>(units.data()));
        units.resize(std::size_t(length));
        if (utf::wideToUtf8(units) == text) return int(row);
    }
    return -1;
}

}  // namespace

std::size_t controlNumber(const std::string& digits) {
    const auto number = wholeNumber(digits, kMaxControlNumber);
    if (!number || *number < 1) throw std::invalid_argument("not a control number from 1 to 65535: #" + digits);
    return std::size_t(*number);
}

std::string windowClassName(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return utf::wideToUtf8(name);
}

std::string lowerWindowClassName(HWND window) {
    std::string name = windowClassName(window);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t popupRank(const std::string& name) {
    constexpr std::string_view kPopup = "popup";
    if (name.rfind(kPopup, 0) != 0) return 0;
    const std::string rest = name.substr(kPopup.size());
    if (rest.empty()) return 1;
    if (!allDigits(rest) || rest[0] == '0') return 0;
    return std::size_t(wholeNumber(rest, kMaxControlNumber).value_or(0));
}

HWND popupContentView(std::size_t rank) {
    std::size_t left = rank;
    const HWND popup = firstTopLevel([&left](HWND window) { return isPopup(window) && --left == 0; });
    return popup != nullptr ? firstChild(popup) : nullptr;
}

PanelControl parsePanelControl(const std::string& text) {
    checkLength(text);
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size())
        throw std::invalid_argument("not PANEL/CAPTION or PANEL/#N: " + text);
    PanelControl control{text.substr(0, slash), text.substr(slash + 1), 0};
    if (control.caption[0] == '#' && allDigits(control.caption.substr(1))) {
        control.number = controlNumber(control.caption.substr(1));
        control.caption.clear();
    }
    return control;
}

NumberedInput parseNumberedInput(const std::string& text) {
    checkLength(text);
    const std::size_t slash = text.find('/');
    const std::size_t equals = slash == std::string::npos ? std::string::npos : text.find('=', slash);
    if (slash == std::string::npos || slash == 0 || equals == std::string::npos || text[slash + 1] != '#' ||
        !allDigits(text.substr(slash + 2, equals - slash - 2)))
        throw std::invalid_argument("not PANEL/#N=TEXT: " + text);
    return {{text.substr(0, slash), "", controlNumber(text.substr(slash + 2, equals - slash - 2))},
            text.substr(equals + 1)};
}

unsigned parseHeldKey(const std::string& text) {
    for (const HeldKey& key : kHeldKeys)
        if (text == key.name) return key.keys;
    throw std::invalid_argument("not alt, shift or ctrl: " + text);
}

void clickPanelControl(Application& app, const PanelControl& control, unsigned heldKeys) {
    const Found found = findControl(app, control);
    std::string held;
    for (const HeldKey& key : kHeldKeys)
        if (heldKeys & key.keys) held += (held.empty() ? " holding " : "+") + std::string(key.name);
    app.trace("panel click " + found.name + held);
    clickCentre(found.window, heldKeys);
}

void typeIntoPanelControl(Application& app, const PanelControl& control, const std::string& text) {
    const Found found = keyTarget(app, control, "edit", "a text field");
    app.trace("panel type " + found.name + " text " + utf::quote(text));
    clickCentre(found.window, win32::testing::NoKeys);
    if (win32::testing::focusWindow() != found.window)
        throw std::invalid_argument("aihost: " + found.what + " did not take the focus");
    SendMessageW(found.window, EM_SETSEL, 0, -1);
    if (text.empty())
        win32::testing::pressKey(VK_DELETE);
    else
        win32::testing::typeText(text);
    win32::testing::pressKey(VK_TAB);
}

void choosePanelEntry(Application& app, const PanelControl& control, const std::string& entry) {
    const Found found = keyTarget(app, control, "combobox", "a popup menu or combo box");
    // Owner-drawn rows without texts of their own show what their item data says.
    if (!(GetWindowLongW(found.window, GWL_STYLE) & CBS_HASSTRINGS))
        throw std::invalid_argument("aihost: " + found.what + " keeps no texts of its entries");
    const int row = rowOfText(found.window, entry);
    if (row < 0) throw std::invalid_argument("aihost: " + found.what + " has no entry " + utf::quote(entry));
    app.trace("panel choose " + found.name + " entry " + utf::quote(entry));
    clickCentre(found.window, win32::testing::NoKeys);
    // A combo box with a field of its own takes the click in the field: F4 opens its list.
    if (!SendMessageW(found.window, CB_GETDROPPEDSTATE, 0, 0)) win32::testing::pressKey(VK_F4);
    if (!SendMessageW(found.window, CB_GETDROPPEDSTATE, 0, 0))
        throw std::invalid_argument("aihost: " + found.what + " did not open its list");
    // The open list marks the current row (none: the first arrow marks the first row) and
    // the arrows only move the mark until Enter takes it, so the entries passed on the way
    // are not chosen. Up and Down are the keys a combo box's own field hands on.
    int marked = int(SendMessageW(found.window, CB_GETCURSEL, 0, 0));
    if (marked < 0) {
        win32::testing::pressKey(VK_DOWN);
        marked = 0;
    }
    for (; marked < row; ++marked) win32::testing::pressKey(VK_DOWN);
    for (; marked > row; --marked) win32::testing::pressKey(VK_UP);
    win32::testing::pressKey(VK_RETURN);
}

}  // namespace aihost
