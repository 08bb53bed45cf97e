// The hook every nested modal loop calls when its queue is empty (dialogs run modally,
// drag and drop, pickers). Tests and the simulated host answer the loop there
// (win32/testing_modal.h); on its own the hook ends the loop, so a modal loop never
// waits for input that cannot come. Nothing here exists on Windows.
#pragma once

#include <windows.h>

namespace win32::detail {

enum class ModalKind {
    Dialog,       // a modal dialog: keys go through IsDialogMessageW
    DragAndDrop,  // a drag loop: keys and the mouse go to their windows as they are
};

// What the loop does next.
struct ModalAnswer {
    bool end = false;  // end the loop now, with `result`
    int result = 0;
};

// Called by a modal loop each time its queue is empty. Runs the next handler installed
// with win32::testing::onModal; the loop goes on (and goes idle again) unless the handler
// ended it. With no handler left, sends WM_COMMAND(IDCANCEL) to `window`, records
// `unanswered "<title>"` and answers {end, IDCANCEL}: a loop still running then ends
// itself with IDCANCEL. A drag loop is only answered {end, IDCANCEL} and recorded as
// `unanswered drag "<title>"`, `window` being where the drag started.
ModalAnswer modalIdle(HWND window, ModalKind kind);

}  // namespace win32::detail
