// The class library's per-thread state, shared by its sources.
#pragma once
#include <afxwin.h>

#include <memory>
#include <unordered_map>
#include <vector>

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
    // Temporaries replaced by one of a more derived class (temporaryAs); kept until the
    // temporaries are freed, as their holders may still use them.
    std::vector<std::unique_ptr<CWnd>> replacedTemporaryWindows;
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

// The object for a window as a `T`, as CWnd::FromHandle makes one: the attached object
// (null when it is of another class), else a temporary `T`. Null for a null handle.
template <class T>
T* temporaryAs(HWND hWnd) {
    if (hWnd == nullptr) return nullptr;
    if (CWnd* permanent = CWnd::FromHandlePermanent(hWnd)) return dynamic_cast<T*>(permanent);
    ThreadState& s = threadState();
    freeDeadTemporaryWindows();
    std::unique_ptr<CWnd>& slot = s.temporaryWindows[hWnd];
    if (T* made = dynamic_cast<T*>(slot.get())) return made;
    if (slot) s.replacedTemporaryWindows.push_back(std::move(slot));
    auto made = std::make_unique<T>();
    made->m_hWnd = hWnd;
    T* result = made.get();
    slot = std::move(made);
    return result;
}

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
