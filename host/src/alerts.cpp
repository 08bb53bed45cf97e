#include <aihost/alerts.h>

#include <algorithm>

#include <aihost/panel_input.h>
#include <aihost/utf.h>

namespace aihost {

namespace {

constexpr std::size_t kShownTextBytes = 120;

struct Widest {
    HWND dialog;
    LONG width = 0;
    std::string text;
    bool labelsOnly = false;  // fields' texts do not count
    LONG fieldWidth = 0;      // the widest visible text field's
};

std::string windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring units(std::size_t(length) + 1, L'\0');
    units.resize(std::size_t(GetWindowTextW(window, units.data(), length + 1)));
    return utf::wideToUtf8(units);
}

BOOL CALLBACK widerText(HWND child, LPARAM data) {
    Widest& widest = *reinterpret_cast<Widest*>(data);
    RECT rect{};
    if (!IsWindowVisible(child) || !GetWindowRect(child, &rect)) return TRUE;
    const std::string kind = lowerWindowClassName(child);
    const LONG width = rect.right - rect.left;
    if (kind == "edit") widest.fieldWidth = std::max(widest.fieldWidth, width);
    if (widest.labelsOnly && (kind == "edit" || kind == "combobox")) return TRUE;
    if (width <= widest.width) return TRUE;
    std::string text = windowText(child);
    if (text.empty()) return TRUE;
    widest.width = width;
    widest.text = std::move(text);
    return TRUE;
}

// At most `limit` bytes, never part of a UTF-8 sequence.
std::string cut(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::optional<std::string> alertMessage(HWND dialog) {
    RECT client{};
    if (!GetClientRect(dialog, &client)) return std::nullopt;
    Widest widest{dialog, 0, {}};
    EnumChildWindows(dialog, widerText, reinterpret_cast<LPARAM>(&widest));
    if (widest.text.empty() || 2 * widest.width <= client.right - client.left) return std::nullopt;
    return widest.text;
}

std::optional<ShownAlert> shownAlert(HWND dialog) {
    RECT client{};
    if (!GetClientRect(dialog, &client)) return std::nullopt;
    Widest labels{dialog, 0, {}, true};
    EnumChildWindows(dialog, widerText, reinterpret_cast<LPARAM>(&labels));
    // A field across the dialog is what it asks for; a narrow one (a number of days beside a
    // check box, say) is one setting of a dialog that shows a message.
    if (2 * labels.fieldWidth > client.right - client.left) return ShownAlert{labels.text, "", true};
    if (const std::optional<std::string> message = alertMessage(dialog)) return ShownAlert{*message, "", false};
    return std::nullopt;
}

std::string describeAlert(const ShownAlert& alert) {
    return std::string(alert.prompt ? "prompt " : "alert ") + utf::quote(cut(alert.text, kShownTextBytes)) + " -> " +
           alert.answer;
}

}  // namespace aihost
