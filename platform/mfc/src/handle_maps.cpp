// The thread's handle maps: permanent objects (attached by creation, subclassing or
// Attach) and temporary ones made for windows and device contexts nobody attached.
#include "internal.h"

namespace afximpl {

ThreadState& threadState() {
    // Each thread has its own maps, so an object attached on one thread is not found from another.
    thread_local ThreadState state;
    return state;
}

void freeTemporaries() {
    ThreadState& s = threadState();
    // The handles are cleared before the wrappers go, since temporaries never owned them.
    for (auto& [dc, object] : s.temporaryDCs) object->m_hDC = nullptr;
    s.temporaryDCs.clear();
    for (auto& [font, object] : s.temporaryFonts) object->Detach();
    s.temporaryFonts.clear();
    // Replaced temporaries lose their handle and are freed here; pointers their holders kept stop
    // being valid after this call.
    for (auto& replaced : s.replacedTemporaryWindows) replaced->m_hWnd = nullptr;
    s.replacedTemporaryWindows.clear();
    freeDeadTemporaryWindows();
}

void freeDeadTemporaryWindows() {
    ThreadState& s = threadState();
    for (auto it = s.temporaryWindows.begin(); it != s.temporaryWindows.end();) {
        // Only entries whose window is gone are freed; a temporary for a live window stays and is
        // handed out again by later lookups.
        if (IsWindow(it->first)) {
            ++it;
            continue;
        }
        it->second->m_hWnd = nullptr;  // a temporary object never destroys its window
        it = s.temporaryWindows.erase(it);
    }
}

}  // namespace afximpl

using afximpl::threadState;

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    auto& map = threadState().permanent;
    const auto it = map.find(hWnd);
    // Looks only at the permanent map and never makes an object.
    return it == map.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (hWnd == nullptr) return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hWnd)) return permanent;
    afximpl::ThreadState& s = threadState();
    // Dead temporaries are purged first; then one temporary is made per handle and reused while
    // its window lives.
    afximpl::freeDeadTemporaryWindows();
    auto& slot = s.temporaryWindows[hWnd];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = hWnd;
    }
    return slot.get();
}

BOOL CWnd::Attach(HWND hWndNew) {
    // Attaching fails on a null handle, when this object already holds a window, or when the
    // handle belongs to another permanent object.
    if (hWndNew == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWndNew) != nullptr) return FALSE;
    afximpl::ThreadState& s = threadState();
    // An existing temporary is emptied and dropped, so the handle maps to one object; pointers to
    // that temporary stop being valid.
    if (auto it = s.temporaryWindows.find(hWndNew); it != s.temporaryWindows.end()) {
        it->second->m_hWnd = nullptr;
        s.temporaryWindows.erase(it);
    }
    s.permanent[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hWnd = m_hWnd;
    if (hWnd != nullptr) {
        auto& map = threadState().permanent;
        // The map entry is erased only when it names this object, so a stale object cannot unmap
        // another object's window.
        if (auto it = map.find(hWnd); it != map.end() && it->second == this) map.erase(it);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CDC::Attach(HDC hDC) {
    if (hDC == nullptr || m_hDC != nullptr) return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    const HDC hDC = m_hDC;
    m_hDC = nullptr;
    return hDC;
}

CDC* CDC::FromHandle(HDC hDC) {
    if (hDC == nullptr) return nullptr;
    // Temporary device-context objects live until freeTemporaries; unlike windows, they are not
    // checked for being dead.
    auto& slot = threadState().temporaryDCs[hDC];
    if (!slot) {
        slot = std::make_unique<CDC>();
        slot->m_hDC = hDC;
    }
    return slot.get();
}
