// The in-place label editor the list view and the tree view share: a hidden EDIT child of
// the control holding the label's text in the control's font. An EDIT neither ends itself
// on Enter nor wants Enter and Escape in a dialog, so the editor is subclassed: Enter ends
// the edit accepted, Escape cancelled, and the loss of its focus accepted. The control
// places and shows it once its parent agrees to the edit.
#pragma once

#include <windows.h>

#include <string>

namespace win32impl {

// The control's end of an edit, called with the editor; it ends the edit only while
// `editor` is still the control's open one. `accept` keeps the text.
using EndLabelEdit = void (*)(HWND editor, bool accept);

// Null when the editor could not be made.
HWND createLabelEditor(HWND control, const std::wstring& text, HFONT font, EndLabelEdit end);

}  // namespace win32impl
