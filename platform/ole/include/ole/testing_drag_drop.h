// Drags and drops in tests: what the user does with the mouse, run through the targets
// windows registered (RegisterDragDrop). Nothing here exists on Windows.
#pragma once
#include <ole2.h>

#include <string>

namespace win32::testing {

// A drag entering the window at a client point, moving over it and released there: the
// registered target of the window (or of its nearest ancestor that has one) gets
// DragEnter and DragOver, then Drop when it answered an effect the drag allows, else
// DragLeave. Answers the effect of the drop: DROPEFFECT_NONE when refused or when no target
// is registered. The button is down until the drop (MK_LBUTTON), released at it.
DWORD dropData(HWND hwnd, POINT clientPoint, IDataObject* data, DWORD allowedEffects = DROPEFFECT_COPY);
// The same with a data object offering the text as CF_UNICODETEXT, as another
// application's drag of text would.
DWORD dropText(HWND hwnd, POINT clientPoint, const std::string& utf8, DWORD allowedEffects = DROPEFFECT_COPY);
// Inside a handler of a drag's modal loop (win32::testing::onModal): drops the data being
// dragged at the window's client point, as dropData does, and ends the drag with
// DRAGDROP_S_DROP and the effect (DRAGDROP_S_CANCEL when the target refused). Outside a
// drag nothing happens and DROPEFFECT_NONE is answered.
DWORD dropDragged(HWND hwnd, POINT clientPoint);

}  // namespace win32::testing
