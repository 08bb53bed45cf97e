// The colour picker window and its modal loop.
#include <aihost/color_picker.h>

#include <algorithm>
#include <cmath>

#include <win32/modal.h>

#include <aihost/utf.h>

#include "window_classes.h"

namespace aihost {

namespace {

// The window class is registered through ensureWindowClass before the first window is made.
constexpr wchar_t kPickerClass[] = L"aihost color picker";
// The edit field's control id, used to tell its EN_CHANGE notifications apart from the buttons'
// commands.
constexpr int kFieldId = 100;
// Client pixels: the field and swatch in a row, the two buttons below at the right. The
// field spans less than half the window, so that the picker is not taken for an alert.
constexpr RECT kField{12, 12, 146, 34};
constexpr RECT kSwatch{158, 12, 288, 34};
constexpr RECT kOk{120, 52, 200, 78};
constexpr RECT kCancel{208, 52, 288, 78};
constexpr int kClientWidth = 300;
constexpr int kClientHeight = 90;

// Lives on runColorPicker's stack and is reached from the window procedure through GWLP_USERDATA;
// the loop reads `done` and `chosen` after each message.
struct Picker {
    Application& app;
    HWND field = nullptr;
    AIColor shown;  // what the swatch shows: the last text that read, else the colour given
    // Set only by accept, when OK finds readable text; empty means cancel.
    std::optional<AIColor> chosen;
    bool done = false;
};

// Null until createPicker stores the pointer, so messages sent during CreateWindowExW go to the
// default procedure.
Picker* pickerOf(HWND window) { return reinterpret_cast<Picker*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

std::string windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One more unit for the terminator GetWindowTextW writes, then cut to the count it copied.
    std::wstring units(std::size_t(length) + 1, L'\0');
    units.resize(std::size_t(GetWindowTextW(window, units.data(), length + 1)));
    return utf::wideToUtf8(units);
}

double channel(double value) { return std::clamp(value, 0.0, 1.0); }

// The colour on the screen: black ink taken away from white.
COLORREF screenColor(const AIColor& color) {
    double r = 0, g = 0, b = 0;
    switch (color.kind) {
        // Gray is an amount of ink: gray 0.25 shows as 0.75 on each channel, byte 191.
        case kGrayColor: r = g = b = 1 - channel(color.c.g.gray); break;
        case kThreeColor: r = color.c.rgb.red, g = color.c.rgb.green, b = color.c.rgb.blue; break;
        case kFourColor: {
            const double k = 1 - channel(color.c.f.black);
            // Each ink takes its channel away, then black scales all three: cyan 1 with black 0
            // gives r 0, g 1, b 1.
            r = (1 - channel(color.c.f.cyan)) * k, g = (1 - channel(color.c.f.magenta)) * k,
            b = (1 - channel(color.c.f.yellow)) * k;
            break;
        }
        // Any other kind of colour shows as black.
        default: break;
    }
    // Each channel is clamped and rounded: 0.5 becomes lround(127.5) = 128.
    const auto byte = [](double v) { return BYTE(std::lround(channel(v) * 255)); };
    return RGB(byte(r), byte(g), byte(b));
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
    // A brush is made and deleted for each fill, so no GDI object outlives the call.
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void frame(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

void paintPicker(HWND window, const Picker& picker) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // The whole client area is filled here, which is why WM_ERASEBKGND can skip erasing.
    fill(dc, client, RGB(0xd4, 0xd4, 0xd4));
    fill(dc, kSwatch, screenColor(picker.shown));
    frame(dc, kSwatch, RGB(0, 0, 0));
    EndPaint(window, &paint);
}

// The host's own buttons: a light face with a dark frame (doubled while focused), the
// caption centred; darker while pressed.
void paintButton(const DRAWITEMSTRUCT& item) {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    // ODS_SELECTED is set while the button is held down.
    fill(item.hDC, item.rcItem, pressed ? RGB(0xa0, 0xa0, 0xa0) : RGB(0xf0, 0xf0, 0xf0));
    frame(item.hDC, item.rcItem, RGB(0x40, 0x40, 0x40));
    if (item.itemState & ODS_FOCUS) {
        const RECT inner{item.rcItem.left + 1, item.rcItem.top + 1, item.rcItem.right - 1, item.rcItem.bottom - 1};
        frame(item.hDC, inner, RGB(0x40, 0x40, 0x40));
    }
    const int length = GetWindowTextLengthW(item.hwndItem);
    std::wstring caption(std::size_t(length) + 1, L'\0');
    caption.resize(std::size_t(GetWindowTextW(item.hwndItem, caption.data(), length + 1)));
    RECT text = item.rcItem;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, RGB(0x1e, 0x1e, 0x1e));
    DrawTextW(item.hDC, caption.c_str(), int(caption.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// OK: the field's text, when it reads, is the answer; otherwise the picker stays open.
void accept(Picker& picker) {
    // OK reads the field afresh, not `shown`, so the answer is exactly the text as it now stands.
    const std::string text = windowText(picker.field);
    if (std::optional<AIColor> color = readPickerText(text)) {
        picker.chosen = color;
        picker.done = true;
    } else {
        picker.app.trace("picker: not a colour " + utf::quote(text));
    }
}

LRESULT CALLBACK pickerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Picker* picker = pickerOf(window);
    if (picker == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) accept(*picker);
            if (LOWORD(wParam) == IDCANCEL) picker->done = true;
            if (LOWORD(wParam) == kFieldId && HIWORD(wParam) == EN_CHANGE) {
                // Text that does not read leaves the swatch on the last colour that did; the
                // swatch is redrawn in either case.
                if (std::optional<AIColor> color = readPickerText(windowText(picker->field))) picker->shown = *color;
                InvalidateRect(window, &kSwatch, FALSE);
            }
            return 0;
        case WM_DRAWITEM:
            // The OK and Cancel buttons are owner-drawn, so their drawing arrives here.
            paintButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_PAINT:
            paintPicker(window, *picker);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers the whole window
        case WM_CLOSE:  // the close box cancels
            // The window is not destroyed here; the loop ends and runColorPicker destroys it.
            picker->done = true;
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, const RECT& at, int id) {
    // For a child window the HMENU argument carries its control id, which comes back in
    // WM_COMMAND.
    return CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, at.left, at.top, at.right - at.left,
                           at.bottom - at.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

HWND createPicker(HWND owner, Picker& picker, const std::string& text) {
    if (!ensureWindowClass(kPickerClass, pickerProc)) return nullptr;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Made with the client size as its outer size, then grown below by whatever the caption and
    // frame take.
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, kPickerClass, L"Color Picker", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  200, 200, kClientWidth, kClientHeight, owner, nullptr, instance, nullptr);
    if (window == nullptr) return nullptr;
    // Sized again to hold the client area in full, whatever the frame takes.
    RECT client{}, outer{};
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    // The frame's share is added on: if a 300-wide window shows a 284-wide client, it is resized
    // to 316.
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + kClientWidth - client.right,
                 outer.bottom - outer.top + kClientHeight - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Stored before the children exist, so any notification they send already finds the picker.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&picker));
    picker.field = child(window, L"EDIT", utf::utf8ToWide(text).c_str(), WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                         kField, kFieldId);
    child(window, L"BUTTON", L"OK", WS_TABSTOP | BS_OWNERDRAW, kOk, IDOK);
    child(window, L"BUTTON", L"Cancel", WS_TABSTOP | BS_OWNERDRAW, kCancel, IDCANCEL);
    return window;
}

}  // namespace

bool runColorPicker(Application& app, AIColor& color) {
    const std::vector<ModalParents::Entry>& parents = ModalParents::of(app).stack;
    // The newest modal window on the stack owns the picker; with none, the application window
    // does.
    const HWND owner = parents.empty() ? applicationWindow(app) : parents.back().window;
    const std::string text = pickerText(app, color);
    const bool ownedByApp = parents.empty();
    app.trace("picker open " + utf::quote(text) + " owner " +
              (ownedByApp ? std::string("app") : utf::quote(windowText(owner))));
    Picker picker{app, nullptr, color, std::nullopt, false};
    const HWND window = createPicker(owner, picker, text);
    if (window == nullptr) {
        app.trace("picker -> cancel");
        // Every run records one answer, an empty one for cancel, including this failure to open.
        PickerRuns::of(app).answers.emplace_back();
        return false;
    }
    const HWND active = GetActiveWindow();
    // The owner is re-enabled afterwards only when this run was the one that disabled it.
    const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetActiveWindow(window);
    SetFocus(picker.field);
    // The whole text is selected so that typing replaces it.
    SendMessageW(picker.field, EM_SETSEL, 0, -1);
    MSG msg{};
    while (!picker.done && IsWindow(window)) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A loop the driver ends without an answer is cancelled.
            if (win32::detail::modalIdle(window, win32::detail::ModalKind::Dialog).end) picker.done = true;
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The quit is posted again so the outer message loop also sees it and ends.
            PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop outside this one
            break;
        }
        // IsDialogMessageW handles keyboard navigation among the WS_TABSTOP controls; other
        // messages are dispatched as usual.
        if (!IsDialogMessageW(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // The owner is enabled and the previously active window restored before the picker is
    // destroyed, so activation has somewhere to go back to.
    if (ownerWasEnabled) EnableWindow(owner, TRUE);
    if (IsWindow(active)) SetActiveWindow(active);
    if (IsWindow(window)) DestroyWindow(window);
    if (picker.chosen) {
        const std::string chosen = pickerText(app, *picker.chosen);
        app.trace("picker -> ok " + utf::quote(chosen));
        PickerRuns::of(app).answers.emplace_back(chosen);
        // The caller's colour is written only on OK; on cancel it is left as given.
        color = *picker.chosen;
        return true;
    }
    app.trace("picker -> cancel");
    PickerRuns::of(app).answers.emplace_back();
    return false;
}

}  // namespace aihost
