// The modal driver: what a nested loop does when its queue is empty (win32/modal.h), and
// the handlers tests queue to answer it (win32/testing_modal.h).
#include "internal.h"
#include "internal_windows.h"

#include <win32/testing.h>
#include <win32/testing_input.h>
#include <win32/testing_modal.h>
#include <win32/testing_paint.h>
#include <win32/testing_system.h>

#include <deque>
#include <mutex>

namespace {

// Handlers are queued FIFO and each idle call of a modal loop consumes at most one; events records
// idle calls that found no handler. The mutex guards both.
struct Driver {
    std::mutex mutex;
    std::deque<win32::testing::ModalHandler> handlers;
    std::vector<std::string> events;
};

// Never destroyed: modal loops may run during static destruction.
Driver& driver() {
    static Driver* d = new Driver;
    return *d;
}

// The escape character, which type() sends as VK_ESCAPE.
constexpr wchar_t kEscape = 27;

}  // namespace

namespace win32::testing {

ModalScope::ModalScope(HWND window, win32::detail::ModalKind kind) : window_(window), kind_(kind) {}

std::string ModalScope::title() const { return windowText(window_); }

void ModalScope::pump() {
    MSG msg{};
    // Peeking first without removing leaves WM_QUIT queued; pumping ends as soon as nothing is
    // retrievable, including due paints and timers.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT) return;  // left for the loop, which ends on it
        PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
        // In a dialog, IsDialogMessageW gets each message first, and a message it handles is not
        // dispatched again.
        if (kind_ == win32::detail::ModalKind::Dialog && IsWindow(window_) && IsDialogMessageW(window_, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool ModalScope::clickButton(const std::string& utf8Text) {
    const HWND button = findChild(window_, L"", utf8Text);
    if (!button || !IsWindowVisible(button)) return false;
    RECT r{};
    GetClientRect(button, &r);
    // The click goes to the centre of the client rectangle: a 0,0,80,24 button is clicked at
    // (40,12).
    click(button, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return true;
}

void ModalScope::key(int virtualKey, unsigned keys) {
    std::vector<int> held;
    for (auto [flag, vk] : {std::pair{unsigned(Shift), VK_SHIFT}, std::pair{unsigned(Control), VK_CONTROL}}) {
        // A modifier is pressed only when it is not already down, and only the ones pressed here
        // are released at the end.
        if ((keys & flag) && !(GetAsyncKeyState(vk) & 0x8000)) {
            setKeyDown(vk, true);
            held.push_back(vk);
        }
    }
    const HWND target = GetFocus() ? GetFocus() : window_;
    setKeyDown(virtualKey, true);
    PostMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
    pump();
    setKeyDown(virtualKey, false);
    // Handling the key-down may have destroyed the target, so the key-up is posted only while it
    // still exists.
    if (IsWindow(target))
        PostMessageW(target, WM_KEYUP, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(0xC0000001u));
    pump();
    for (int vk : held) setKeyDown(vk, false);
}

void ModalScope::type(const std::string& utf8) {
    const std::wstring text = win32impl::utf8ToUtf16(utf8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\t') {
            key(VK_TAB);
        } else if (c == L'\r' || c == L'\n') {
            key(VK_RETURN);
            // CR LF counts as one Return; other characters go as WM_CHAR to the focus and are
            // dropped when nothing has focus.
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else if (c == kEscape) {
            key(VK_ESCAPE);
        } else if (const HWND target = GetFocus()) {
            PostMessageW(target, WM_CHAR, static_cast<WPARAM>(c), 1);
            pump();
        }
    }
}

void ModalScope::advance(std::int64_t milliseconds) {
    advanceClock(milliseconds);
    // Pumping after moving the clock lets timers that fell due fire inside the modal loop.
    pump();
}

bool ModalScope::snapshot(const std::string& path) { return win32::testing::snapshot(window_, path); }

void ModalScope::end(int result) {
    // Only records the answer; modalIdle returns it to the loop after the handler.
    ended_ = true;
    result_ = result;
}

void onModal(ModalHandler handler) {
    Driver& d = driver();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.handlers.push_back(std::move(handler));
}

std::size_t pendingModalHandlers() {
    Driver& d = driver();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.handlers.size();
}

std::vector<std::string> modalEvents() {
    Driver& d = driver();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.events;
}

void resetModal() {
    Driver& d = driver();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.handlers.clear();
    d.events.clear();
}

}  // namespace win32::testing

namespace win32::detail {

ModalAnswer modalIdle(HWND window, ModalKind kind) {
    Driver& d = driver();
    win32::testing::ModalHandler handler;
    {
        // The handler is taken under the lock but run outside it, since a handler may call onModal
        // or other functions that lock the same mutex.
        std::lock_guard<std::mutex> lock(d.mutex);
        if (!d.handlers.empty()) {
            handler = std::move(d.handlers.front());
            d.handlers.pop_front();
        }
    }
    if (handler) {
        win32::testing::ModalScope scope(window, kind);
        handler(scope);
        return ModalAnswer{scope.ended(), scope.result()};
    }
    const bool drag = kind == ModalKind::DragAndDrop;
    const std::string title = win32::testing::windowText(window);
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        d.events.push_back(std::string(drag ? "unanswered drag \"" : "unanswered \"") + title + "\"");
    }
    // A drag ends by itself; the window it started from is no dialog to cancel.
    if (!drag && IsWindow(window)) SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    // With no handler the loop is always told to end with IDCANCEL, after the event is recorded
    // and a non-drag window is sent a Cancel click.
    return ModalAnswer{true, IDCANCEL};
}

}  // namespace win32::detail
