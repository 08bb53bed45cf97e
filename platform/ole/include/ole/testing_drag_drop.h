// Drags and drops in tests: what the user does with the mouse, run through the targets
// windows registered (RegisterDragDrop). Nothing here exists on Windows.
#pragma once
#include <ole2.h>

#include <string>
#include <vector>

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

// ---- The pointer during a running drag (DoDragDrop's loop holds the capture) --------
// Each acts on the innermost running drag and does nothing outside one.
// Moves the pointer to a screen point with the modifier keys (win32::testing::Keys) held
// for the move: the target under the pointer gets DragOver, or, when the target changed,
// the old one DragLeave and the new one DragEnter. A change of the keys first asks the
// drop source's QueryContinueDrag.
void dragTo(POINT screenPoint, unsigned keys = 0);
// Releases the left button: the drop source is asked, and (by default) the target under the
// pointer gets Drop when it answered an allowed effect, else DragLeave. The release reaches
// no window.
void releaseDrag();
// Presses Escape: the drop source is asked, and (by default) the drag is cancelled.
void cancelDrag();

// ---- Data objects -------------------------------------------------------------------
// One block of a data object: its clipboard format and its bytes exactly as given (a
// CF_UNICODETEXT block need not end with a zero).
struct DataBlock {
    CLIPFORMAT format;
    std::string bytes;
};
// A data object offering these blocks, with one reference.
IDataObject* makeDataObject(const std::vector<DataBlock>& blocks);
// A data object that announces the format (QueryGetData S_OK) and fails to deliver it
// (GetData DV_E_FORMATETC), with one reference.
IDataObject* announceWithoutData(CLIPFORMAT format);

// ---- What drags did -----------------------------------------------------------------
// One line per step, windows named as the draw record names them ("Button#4"), points in
// the target window's client pixels, effects as "none", "copy", "move", "link" (joined by
// "+"): `drag start <window> effects <effects>`, `enter <window> (x,y) -> <effect>`,
// `over <window> (x,y) -> <effect>`, `leave <window>`, `drop <window> (x,y) -> <effect>`,
// `end drop|cancel`. The drops above are recorded as well. win32::testing::reset() clears it.
std::vector<std::string> dragEvents();
void clearDragEvents();

}  // namespace win32::testing
