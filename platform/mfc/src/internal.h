// The class library's per-thread state, shared by its sources.
#pragma once
#include <afxwin.h>

#include <memory>
#include <unordered_map>

namespace afximpl {

// The message being dispatched, for Default and ReflectLastMsg.
struct CurrentMessage {
    HWND hWnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct ThreadState {
    std::unordered_map<HWND, CWnd*> permanent;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> temporaryWindows;
    std::unordered_map<HDC, std::unique_ptr<CDC>> temporaryDCs;
    std::unordered_map<HFONT, std::unique_ptr<CFont>> temporaryFonts;  // wrappers; they own no font
    CurrentMessage current;
    int dispatchDepth = 0;         // window messages being dispatched on this thread
    CWnd* windowInCreation = nullptr;  // the object the creation hook attaches next
    HHOOK creationHook = nullptr;      // the hook installed for it
};

ThreadState& threadState();

// Frees the temporary device contexts and the temporary window objects whose window is
// gone; the outermost dispatch calls it as it returns.
void freeTemporaries();
void freeDeadTemporaryWindows();

// While it lives, the next window the thread creates is attached to `wnd` (AfxWndProc
// becomes its procedure) before its first message.
class CreationHook {
public:
    explicit CreationHook(CWnd* wnd);
    ~CreationHook();
    CreationHook(const CreationHook&) = delete;
    CreationHook& operator=(const CreationHook&) = delete;

private:
    HHOOK outerHook_;
    CWnd* outerWindow_;
};

}  // namespace afximpl
