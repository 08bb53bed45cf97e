// Answering modal loops in tests: handlers queued with onModal run, one each, when a modal
// loop goes idle (win32/modal.h). A loop that is answered by no handler is cancelled and
// recorded, so a test fails instead of hanging. Nothing here exists on Windows.
#pragma once

#include <win32/modal.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace win32::testing {

// What a handler can do in the idle loop. Keys and typed characters go through the loop's
// own filter (IsDialogMessageW for a dialog), as they would while it runs.
class ModalScope {
public:
    ModalScope(HWND window, win32::detail::ModalKind kind);

    HWND window() const { return window_; }
    win32::detail::ModalKind kind() const { return kind_; }
    // The window's title as UTF-8.
    std::string title() const;
    // Clicks the centre of the first visible descendant whose text is `utf8Text`; false
    // (nothing done) when there is none.
    bool clickButton(const std::string& utf8Text);
    // Types each character into the focus window: Tab, Enter (CR or LF) and Escape as keys,
    // any other character as WM_CHAR (a surrogate pair as its two units).
    void type(const std::string& utf8);
    // Presses a key with modifiers (win32::testing::Keys) held.
    void key(int virtualKey, unsigned keys = 0);
    // Advances the manual clock, delivering the timers that fall due inside the loop.
    void advance(std::int64_t milliseconds);
    // Writes a PNG of the window (win32::testing::snapshot).
    bool snapshot(const std::string& path);
    // Ends the loop with `result` once the handler returns.
    void end(int result);

    bool ended() const { return ended_; }
    int result() const { return result_; }

private:
    void pump();

    HWND window_;
    win32::detail::ModalKind kind_;
    bool ended_ = false;
    int result_ = 0;
};

using ModalHandler = std::function<void(ModalScope&)>;

// Queues a handler for the next modal loop that goes idle (nested loops take the next one).
void onModal(ModalHandler handler);
// Handlers queued and not yet run.
std::size_t pendingModalHandlers();
// What happened to loops no handler answered: `unanswered "<title>"` (a drag:
// `unanswered drag "<title>"`), in order.
std::vector<std::string> modalEvents();
// Drops queued handlers and recorded events (win32::testing::reset() calls it).
void resetModal();

}  // namespace win32::testing
