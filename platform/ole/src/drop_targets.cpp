// Windows registered as drop targets, and the target a point of a window drops on.
#include "internal_drag_targets.h"

#include <map>
#include <mutex>
#include <vector>

extern "C" {
const IID IID_IDropTarget = {0x00000122, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}

namespace {

// The mutex guards the map against concurrent lookups, registrations and revocations on any
// thread.
struct Registry {
    std::mutex mutex;
    std::map<HWND, IDropTarget*> byWindow;  // each with the reference RegisterDragDrop took
};

// Never destroyed: windows may be destroyed after static destructors.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

namespace oleimpl {

TargetHit targetAt(HWND hwnd) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The walk climbs only while the window has WS_CHILD, so it stops at a top-level window. A
    // button inside a registered dialog finds the dialog's target, but an owned popup never
    // inherits its owner's.
    for (HWND w = hwnd; w && IsWindow(w); w = (GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr) {
        if (const auto it = r.byWindow.find(w); it != r.byWindow.end()) {
            // The reference is taken while the lock is held, so a concurrent revoke cannot release
            // the target before the caller gets it. The caller owns this reference.
            it->second->AddRef();
            return TargetHit{it->second, w};
        }
    }
    return TargetHit{};
}

}  // namespace oleimpl

extern "C" {

HRESULT WINAPI RegisterDragDrop(HWND hwnd, LPDROPTARGET pDropTarget) {
    if (!pDropTarget) return E_INVALIDARG;
    if (!IsWindow(hwnd)) return DRAGDROP_E_INVALIDHWND;
    std::vector<IDropTarget*> orphaned;  // of windows destroyed without revoking
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        if (r.byWindow.contains(hwnd)) return DRAGDROP_E_ALREADYREGISTERED;
        // Entries of windows that no longer exist are swept here. Their references are collected
        // and released after the lock.
        std::erase_if(r.byWindow, [&](const auto& entry) {
            if (IsWindow(entry.first)) return false;
            orphaned.push_back(entry.second);
            return true;
        });
        pDropTarget->AddRef();
        r.byWindow.emplace(hwnd, pDropTarget);
    }
    // Releasing outside the lock matters: a target whose destructor calls back into the registry
    // would otherwise deadlock on the non-recursive mutex.
    for (IDropTarget* t : orphaned) t->Release();
    return S_OK;
}

HRESULT WINAPI RevokeDragDrop(HWND hwnd) {
    IDropTarget* target = nullptr;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        const auto it = r.byWindow.find(hwnd);
        // An unknown handle reports DRAGDROP_E_NOTREGISTERED for a live window and
        // DRAGDROP_E_INVALIDHWND otherwise.
        if (it == r.byWindow.end()) return IsWindow(hwnd) ? DRAGDROP_E_NOTREGISTERED : DRAGDROP_E_INVALIDHWND;
        target = it->second;
        r.byWindow.erase(it);
    }
    target->Release();
    return S_OK;
}

}  // extern "C"
