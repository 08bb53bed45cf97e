// Windows registered as drop targets, and the drops tests make on them: a drop runs the
// target's enter, over and drop (or leave) calls as a user's drag over the window would.
#include <ole/data_object.h>
#include <ole/testing_drag_drop.h>

#include <map>
#include <mutex>
#include <vector>

extern "C" {
const IID IID_IDropTarget = {0x00000122, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}

namespace {

struct Registry {
    std::mutex mutex;
    std::map<HWND, IDropTarget*> byWindow;  // each with the reference RegisterDragDrop took
};

// Never destroyed: windows may be destroyed after static destructors.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// The target of the window or of its nearest ancestor that has one, with a reference; null
// when none has.
IDropTarget* targetAt(HWND hwnd) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (HWND w = hwnd; w && IsWindow(w); w = (GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr) {
        if (const auto it = r.byWindow.find(w); it != r.byWindow.end()) {
            it->second->AddRef();
            return it->second;
        }
    }
    return nullptr;
}

}  // namespace

extern "C" {

HRESULT WINAPI RegisterDragDrop(HWND hwnd, LPDROPTARGET pDropTarget) {
    if (!pDropTarget) return E_INVALIDARG;
    if (!IsWindow(hwnd)) return DRAGDROP_E_INVALIDHWND;
    std::vector<IDropTarget*> orphaned;  // of windows destroyed without revoking
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        if (r.byWindow.contains(hwnd)) return DRAGDROP_E_ALREADYREGISTERED;
        std::erase_if(r.byWindow, [&](const auto& entry) {
            if (IsWindow(entry.first)) return false;
            orphaned.push_back(entry.second);
            return true;
        });
        pDropTarget->AddRef();
        r.byWindow.emplace(hwnd, pDropTarget);
    }
    for (IDropTarget* t : orphaned) t->Release();
    return S_OK;
}

HRESULT WINAPI RevokeDragDrop(HWND hwnd) {
    IDropTarget* target = nullptr;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        const auto it = r.byWindow.find(hwnd);
        if (it == r.byWindow.end()) return IsWindow(hwnd) ? DRAGDROP_E_NOTREGISTERED : DRAGDROP_E_INVALIDHWND;
        target = it->second;
        r.byWindow.erase(it);
    }
    target->Release();
    return S_OK;
}

}  // extern "C"

namespace win32::testing {

DWORD dropData(HWND hwnd, POINT clientPoint, IDataObject* data, DWORD allowedEffects) {
    IDropTarget* target = targetAt(hwnd);
    if (!target) return DROPEFFECT_NONE;
    POINT screen = clientPoint;
    ClientToScreen(hwnd, &screen);
    const POINTL at{screen.x, screen.y};
    DWORD effect = allowedEffects;
    bool accepted = SUCCEEDED(target->DragEnter(data, MK_LBUTTON, at, &effect));
    if (accepted) {
        effect = allowedEffects;
        accepted = SUCCEEDED(target->DragOver(MK_LBUTTON, at, &effect)) && (effect & allowedEffects) != 0;
    }
    if (!accepted) {
        target->DragLeave();
        target->Release();
        return DROPEFFECT_NONE;
    }
    effect = allowedEffects;
    const bool dropped = SUCCEEDED(target->Drop(data, 0, at, &effect));
    target->Release();
    return dropped ? effect & allowedEffects : DROPEFFECT_NONE;
}

DWORD dropText(HWND hwnd, POINT clientPoint, const std::string& utf8, DWORD allowedEffects) {
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (static_cast<SIZE_T>(units) + 1) * sizeof(WCHAR));
    if (auto* text = static_cast<WCHAR*>(GlobalLock(block))) {
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text, units);
        GlobalUnlock(block);
    }
    IDataObject* data = win32::detail::createDataObject();
    FORMATETC format{CF_UNICODETEXT, nullptr, 1, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    data->SetData(&format, &medium, TRUE);
    const DWORD effect = dropData(hwnd, clientPoint, data, allowedEffects);
    data->Release();
    return effect;
}

}  // namespace win32::testing
