// COleDropTarget: the IDropTarget a window registers, turning OLE's calls into the target's
// handlers with the window's client points. The interface object is counted apart from the
// target, so a handler may delete its own target while OLE still holds the interface.
#include <afxole.h>

#include <ole/com_object.h>

// The interface object that OLE holds. Its handlers reach the target through owner and fall back
// to no effect once the target is gone.
struct COleDropTarget::Sink final : win32::detail::ComObject<IDropTarget, IID_IDropTarget> {
    COleDropTarget* owner;  // null once the target is gone
    // Holds its own reference, because OLE gives DragOver no data object and OnDragOver must still
    // see the one from DragEnter.
    LPDATAOBJECT dragged = nullptr;  // from DragEnter until DragLeave or Drop
    // The masked effect of the latest DragEnter or DragOver. It is handed to OnDropEx and OnDrop
    // as the proposed effect, and OnDrop's success returns it.
    DROPEFFECT lastOver = DROPEFFECT_NONE;

    explicit Sink(COleDropTarget* o) : owner(o) {}
    ~Sink() override { forget(); }

    void forget() {
        if (dragged) dragged->Release();
        dragged = nullptr;
    }

    CPoint clientPoint(POINTL pt) const {
        POINT p{pt.x, pt.y};
        // With no owner the point stays in screen coordinates, but then no handler receives it.
        if (owner) ScreenToClient(owner->m_hWnd, &p);
        return CPoint(p);
    }

    CWnd* window() const { return owner ? CWnd::FromHandle(owner->m_hWnd) : nullptr; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        // Drops any reference left by an enter that had no matching leave or drop.
        forget();
        if (data) data->AddRef();
        dragged = data;
        COleDataObject object;
        // Attached without auto-release: the wrapper does not own the object, and the sink's own
        // AddRef keeps it alive.
        object.Attach(data, FALSE);
        // The handler's answer is masked by what the source allows. For example, a handler
        // returning copy|move (3) against an allowed copy (1) gives 1.
        lastOver = owner ? owner->OnDragEnter(window(), &object, keys, clientPoint(pt)) & *effect : DROPEFFECT_NONE;
        *effect = lastOver;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL pt, DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        COleDataObject object;
        // If DragEnter received null data, dragged is null and the handler sees an object with
        // nothing attached.
        object.Attach(dragged, FALSE);
        lastOver = owner ? owner->OnDragOver(window(), &object, keys, clientPoint(pt)) & *effect : DROPEFFECT_NONE;
        *effect = lastOver;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        if (owner) owner->OnDragLeave(window());
        forget();
        return S_OK;
    }
    // OnDropEx is tried first. Its -1 means it did not handle the drop, and OnDrop then decides:
    // TRUE yields lastOver, FALSE yields no effect.
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL pt, DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        AddRef();  // the handlers may delete the target
        COleDataObject object;
        object.Attach(data, FALSE);
        const DROPEFFECT allowed = *effect;
        DROPEFFECT result = DROPEFFECT_NONE;
        if (owner) {
            const CPoint at = clientPoint(pt);
            result = owner->OnDropEx(window(), &object, lastOver, allowed, at);
            // owner is checked again because OnDropEx may have deleted the target, which clears
            // owner in the target's destructor.
            if (result == static_cast<DROPEFFECT>(-1))
                result = owner && owner->OnDrop(window(), &object, lastOver, at) ? lastOver : DROPEFFECT_NONE;
        }
        *effect = result & allowed;
        // The wrapper is released first, freeing blocks fetched from the data while it is still
        // referenced. Then forget drops the DragEnter reference, and Release balances the AddRef
        // above, possibly destroying this sink.
        object.Release();
        forget();
        Release();
        return S_OK;
    }
};

COleDropTarget::COleDropTarget() : sink_(new Sink(this)) {}

COleDropTarget::~COleDropTarget() {
    // Revoking first makes OLE let go of its reference. Clearing owner then stops any reference
    // held elsewhere from calling this destroyed target.
    COleDropTarget::Revoke();
    sink_->owner = nullptr;
    sink_->Release();
}

BOOL COleDropTarget::Register(CWnd* pWnd) {
    // Refuses a null window, a window without a handle, and a second registration while one is
    // active.
    if (!pWnd || !pWnd->m_hWnd || m_hWnd) return FALSE;
    if (FAILED(RegisterDragDrop(pWnd->m_hWnd, sink_))) return FALSE;
    // m_hWnd is set only after OLE accepts, so a failed registration leaves the target
    // unregistered and Revoke a no-op.
    m_hWnd = pWnd->m_hWnd;
    return TRUE;
}

void COleDropTarget::Revoke() {
    if (!m_hWnd) return;
    RevokeDragDrop(m_hWnd);
    m_hWnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) {
    // The -1 answer tells Drop to fall back to OnDrop.
    return static_cast<DROPEFFECT>(-1);
}

void COleDropTarget::OnDragLeave(CWnd*) {}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint) { return DROPEFFECT_NONE; }
