// The paint cycle: each window's update region (client coordinates), invalidation and
// validation, paint passes (BeginPaint/EndPaint with WM_NCPAINT and WM_ERASEBKGND), painting
// at once (UpdateWindow, RedrawWindow), WM_SETREDRAW, and the area a window context draws on.
#include "internal.h"
#include "internal_draw_record.h"
#include "internal_gdi.h"
#include "internal_windows.h"

#include <win32/testing_paint.h>

#include <cstring>

using namespace win32impl;

namespace {

// Converts to cairo's x, y, width, height form, clamping an inverted side to zero: {10,10,5,20}
// becomes {10,10,0,10}, an empty rectangle that adds nothing to a region and removes nothing from
// it.
cairo_rectangle_int_t cairoRect(const RECT& r) {
    return cairo_rectangle_int_t{r.left, r.top, std::max<LONG>(0, r.right - r.left), std::max<LONG>(0, r.bottom - r.top)};
}

// Client area in client coordinates: w.client is relative to the window's corner, so
// {4,24,204,124} becomes {0,0,200,100}.
RECT clientBox(const Window& w) { return RECT{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top}; }

// True when the client area does not cover the whole window, so there is a non-client area for
// WM_NCPAINT to draw. A 208x128 window with client {4,24,204,124} has a frame.
bool hasFrame(const Window& w) {
    return w.client.left != 0 || w.client.top != 0 || w.client.right != w.rect.right - w.rect.left ||
           w.client.bottom != w.rect.bottom - w.rect.top;
}

// All always reaches the children, None never does, and Default does unless the window has
// WS_CLIPCHILDREN.
bool reachesChildren(const Window& w, Children children) {
    return children == Children::All || (children == Children::Default && !(w.style & WS_CLIPCHILDREN));
}

// A WS_EX_TRANSPARENT window shows what is under it: its parent and the siblings below
// paint its area too, so it clips none of them, and it is repainted with them.
bool transparent(const Window& w) { return (w.exStyle & WS_EX_TRANSPARENT) != 0; }

// A rect (client coordinates) is cut out of the update region; a null rect empties it. The
// children reached are each validated whole, whatever the rect.
void validate(Window& w, const RECT* rect, Children children) {
    if (rect) {
        const cairo_rectangle_int_t r = cairoRect(*rect);
        drawingLibrary().cairo_region_subtract_rectangle(w.update.get(), &r);
    } else {
        w.update = emptyRegion();
        w.erasePending = false;
    }
    // An erase is owed only while something is left to paint.
    if (drawingLibrary().cairo_region_is_empty(w.update.get())) w.erasePending = false;
    if (children == Children::None || !reachesChildren(w, children)) return;
    for (HWND c : w.children)
        if (Window* child = findWindow(c)) validate(*child, nullptr, children);
}

// Sends WM_PAINT at once to the window (and its descendants) that need painting.
void paintNow(HWND h, bool withChildren) {
    // The state is read under the lock, and WM_PAINT is sent after the lock is released, so the
    // window procedure runs without it held. Unlike needsPaint, paintSent is not checked here.
    bool paint = false;
    std::vector<HWND> children;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindow(h);
        if (!w) return;
        paint = isVisible(*w) && !w->redrawOff &&
                (!drawingLibrary().cairo_region_is_empty(w->update.get()) || w->framePending);
        // The children are copied while the lock is held, so the list may change during painting
        // without disturbing the loop.
        if (withChildren) children.assign(w->children.rbegin(), w->children.rend());  // bottom to top
    }
    if (paint) sendMessage(h, WM_PAINT, 0, 0);
    for (HWND c : children) paintNow(c, true);
}

// Depth first: the window itself, then its children from the last entry of the list to the first.
// A window without WS_VISIBLE hides its whole subtree.
Window* firstToPaint(Window& w, DWORD thread, HWND filter) {
    if (!(w.style & WS_VISIBLE)) return nullptr;
    if (w.thread == thread && needsPaint(w) && hwndMatches(filter, w.handle)) return &w;
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it)
        if (Window* c = findWindow(*it))
            if (Window* found = firstToPaint(*c, thread, filter)) return found;
    return nullptr;
}

// The class name and id joined by "#", e.g. "BUTTON#7", naming the window in draw records.
std::string labelOf(const Window& w) {
    return utf16ToUtf8(w.cls->name) + "#" + std::to_string(static_cast<long long>(w.id));
}

}  // namespace

namespace win32impl {

// Nothing is recorded while WM_SETREDRAW has turned redraw off. The rect (client coordinates) is
// clipped to the client box; if nothing is left, the children are left untouched too. erasePending
// is set here but never cleared here, and clearing paintSent lets needsPaint report the window
// again.
void invalidate(Window& w, const RECT* rect, bool erase, Children children) {
    if (w.redrawOff) return;
    RECT area = clientBox(w);
    if (rect) {
        area.left = std::max(area.left, rect->left);
        area.top = std::max(area.top, rect->top);
        area.right = std::min(area.right, rect->right);
        area.bottom = std::min(area.bottom, rect->bottom);
    }
    if (area.right <= area.left || area.bottom <= area.top) return;
    const cairo_rectangle_int_t r = cairoRect(area);
    drawingLibrary().cairo_region_union_rectangle(w.update.get(), &r);
    if (erase) w.erasePending = true;
    w.paintSent = false;
    // With Default on a WS_CLIPCHILDREN window, only transparent children are reached; they show
    // the parent's area, so they repaint with it.
    const bool all = reachesChildren(w, children);
    if (!all && children == Children::None) return;
    for (HWND c : w.children) {
        Window* child = findWindow(c);
        if (!child || !(child->style & WS_VISIBLE) || (!all && !transparent(*child))) continue;
        // The child's rect is relative to the parent's client area, and its client area is offset
        // by its frame. Child rect.left 10 with client.left 2 gives dx 12, so area {0,0,100,100}
        // becomes {-12,…,88,…}. The child clips this to its own client box.
        const LONG dx = child->rect.left + child->client.left;
        const LONG dy = child->rect.top + child->client.top;
        const RECT inChild{area.left - dx, area.top - dy, area.right - dx, area.bottom - dy};
        invalidate(*child, &inChild, erase, children);
    }
}

// paintSent keeps a window with a WM_PAINT already on its way from being picked again, until
// invalidate or BeginPaint clears it.
bool needsPaint(const Window& w) {
    return !w.messageOnly && !w.redrawOff && !w.paintSent && isVisible(w) &&
           (!drawingLibrary().cairo_region_is_empty(w.update.get()) || w.framePending);
}

// Walks zOrder from its last entry to its first and returns the first window on the given thread
// that needs painting and matches the filter.
Window* nextWindowToPaint(DWORD thread, HWND filter) {
    const auto& order = windowState().zOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Window* w = findWindow(*it))
            if (Window* found = firstToPaint(*w, thread, filter)) return found;
    return nullptr;
}

// Gives a window context's origin and clip in the coordinates of its top-level window's surface.
// The clip region created here goes to the caller in out->clip and is not freed here.
bool windowArea(HWND h, bool wholeWindow, const cairo_region_t* paintClip, WindowArea* out) {
    Lock lock(windowState().mutex);
    Window* w = findWindow(h);
    if (!w) return false;
    Window* top = topLevelOf(w);
    const RECT topRect = windowRectOnScreen(*top);
    // Screen to surface: with the top-level window at screen (100,50), a client rect at screen
    // (120,90) becomes (20,40).
    const auto toSurface = [&](RECT r) {
        return RECT{r.left - topRect.left, r.top - topRect.top, r.right - topRect.left, r.bottom - topRect.top};
    };
    const RECT area = toSurface(wholeWindow ? windowRectOnScreen(*w) : clientRectOnScreen(*w));
    const cairo_rectangle_int_t areaRect = cairoRect(area);
    cairo_region_t* clip = drawingLibrary().cairo_region_create_rectangle(&areaRect);
    // Each ancestor's client area cuts the clip, so nothing is drawn over a parent's frame or
    // outside it.
    for (Window* a = w->parent ? findWindow(w->parent) : nullptr; a; a = a->parent ? findWindow(a->parent) : nullptr) {
        const cairo_rectangle_int_t r = cairoRect(toSurface(clientRectOnScreen(*a)));
        drawingLibrary().cairo_region_intersect_rectangle(clip, &r);
    }
    if (w->style & WS_CLIPCHILDREN) {
        for (HWND c : w->children)
            if (Window* child = findWindow(c); child && (child->style & WS_VISIBLE) && !transparent(*child)) {
                // The child's whole window rect is removed, frame included. Transparent children
                // are kept because the parent's drawing must show through them.
                const cairo_rectangle_int_t r = cairoRect(toSurface(windowRectOnScreen(*child)));
                drawingLibrary().cairo_region_subtract_rectangle(clip, &r);
            }
    }
    if ((w->style & WS_CLIPSIBLINGS) && w->parent) {
        if (Window* p = findWindow(w->parent)) {
            // Only siblings that come before this window in the list are above it, so the loop
            // stops at the window itself.
            for (HWND s : p->children) {  // topmost first: those before this one are above it
                if (s == h) break;
                if (Window* sibling = findWindow(s); sibling && (sibling->style & WS_VISIBLE) && !transparent(*sibling)) {
                    const cairo_rectangle_int_t r = cairoRect(toSurface(windowRectOnScreen(*sibling)));
                    drawingLibrary().cairo_region_subtract_rectangle(clip, &r);
                }
            }
        }
    }
    if (paintClip) {
        cairo_region_t* narrowed = drawingLibrary().cairo_region_copy(paintClip);
        // paintClip is relative to the area's corner. A box {0,0,50,20} with origin (20,40)
        // becomes {20,40,70,60}.
        drawingLibrary().cairo_region_translate(narrowed, area.left, area.top);
        drawingLibrary().cairo_region_intersect(clip, narrowed);
        drawingLibrary().cairo_region_destroy(narrowed);
    }
    out->top = top->handle;
    out->topSize = SIZE{topRect.right - topRect.left, topRect.bottom - topRect.top};
    out->origin = POINT{area.left, area.top};
    out->clip = clip;
    out->label = labelOf(*w);
    return true;
}

// Returns true when the message is handled, with *result set.
bool defaultPaint(HWND h, UINT m, WPARAM wp, LPARAM, LRESULT* result) {
    switch (m) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The pair empties the update region without drawing, so an unhandled WM_PAINT stops the
        // window needing paint.
        BeginPaint(h, &ps);
        EndPaint(h, &ps);
        *result = 0;
        return true;
    }
    case WM_ERASEBKGND: {
        HBRUSH brush = nullptr;
        RECT client{};
        {
            Lock lock(windowState().mutex);
            Window* w = findWindow(h);
            if (!w) return true;
            brush = w->cls->background;
            client = clientBox(*w);
        }
        *result = brush && FillRect(reinterpret_cast<HDC>(wp), &client, brush) ? 1 : 0;
        return true;
    }
    case WM_NCPAINT:
        paintFrame(h);
        *result = 0;
        return true;
    case WM_SETREDRAW: {
        Lock lock(windowState().mutex);
        // Turning redraw back on records no invalidation here.
        if (Window* w = findWindow(h)) w->redrawOff = wp == FALSE;
        *result = 0;
        return true;
    }
    case WM_NCACTIVATE: {
        Lock lock(windowState().mutex);
        // Marks the frame for repainting, so the caption changes between its active and inactive
        // colours. Only windows that have a frame are marked.
        if (Window* w = findWindow(h); w && hasFrame(*w)) w->framePending = true;
        *result = TRUE;
        return true;
    }
    default:
        return false;
    }
}

}  // namespace win32impl

namespace win32::testing {

// Counts the draw entries first, so only the entries produced by this forced, immediate repaint
// are returned. Entries from descendants are kept only with withChildren.
std::vector<std::string> repaint(HWND hwnd, bool withChildren) {
    const std::size_t start = drawEntryCount();
    RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | (withChildren ? RDW_ALLCHILDREN : RDW_NOCHILDREN));
    std::vector<std::string> lines;
    for (auto& entry : drawEntriesSince(start))
        if (entry.window == hwnd || (withChildren && entry.window && IsChild(hwnd, entry.window)))
            lines.push_back(std::move(entry.line));
    return lines;
}

}  // namespace win32::testing

extern "C" {

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    if (lpPaint == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Zeroed first, so every failure below leaves hdc null and fErase FALSE.
    std::memset(lpPaint, 0, sizeof *lpPaint);
    bool frame = false;
    bool erase = false;
    Region clip;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return nullptr;
        // The pending state is taken and cleared under the lock. The update region moves into clip
        // and is emptied, so drawing done during the messages below starts a new cycle rather than
        // repeating this one.
        frame = w->framePending && hasFrame(*w);
        w->framePending = false;
        erase = w->erasePending;
        w->erasePending = false;
        clip.reset(drawingLibrary().cairo_region_copy(w->update.get()));
        w->update = emptyRegion();
        w->paintSent = false;
    }
    // Sent after the lock is released, since the handler calls paintFrame, which takes it.
    if (frame) sendMessage(hWnd, WM_NCPAINT, 1, 0);
    cairo_rectangle_int_t box;
    drawingLibrary().cairo_region_get_extents(clip.get(), &box);
    lpPaint->rcPaint = RECT{box.x, box.y, box.x + box.width, box.y + box.height};
    lpPaint->hdc = windowContext(hWnd, false, clip.get());
    if (lpPaint->hdc && erase)
        lpPaint->fErase = sendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(lpPaint->hdc), 0) == 0;
    return lpPaint->hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    // A paint pass whose BeginPaint failed ends quietly with TRUE.
    if (lpPaint == nullptr || lpPaint->hdc == nullptr) return TRUE;
    ReleaseDC(hWnd, lpPaint->hdc);
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    // The rect is ignored here: each top-level window is invalidated whole, children included,
    // whatever their WS_CLIPCHILDREN.
    if (hWnd == nullptr) {  // the whole screen: every top-level window
        Lock lock(windowState().mutex);
        for (HWND top : windowState().zOrder)
            if (Window* w = findWindow(top)) invalidate(*w, nullptr, bErase != FALSE, Children::All);
        // Wakes any thread waiting on the window state, so it sees the new update regions.
        windowState().changed.notify_all();
        return TRUE;
    }
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return FALSE;
    invalidate(*w, lpRect, bErase != FALSE, Children::Default);
    windowState().changed.notify_all();
    return TRUE;
}

BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
    // Only a null region is accepted, which stands for the whole client area.
    if (hRgn != nullptr) {  // no region objects exist here
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return InvalidateRect(hWnd, nullptr, bErase);
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return FALSE;
    // Only this window's region is touched, and framePending is kept.
    validate(*w, lpRect, Children::None);
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
    (void)bErase;
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return FALSE;
    cairo_rectangle_int_t box;
    drawingLibrary().cairo_region_get_extents(w->update.get(), &box);
    // The extents are written even when the region is empty. The return value tells whether
    // anything is to be painted.
    if (lpRect) *lpRect = RECT{box.x, box.y, box.x + box.width, box.y + box.height};
    return drawingLibrary().cairo_region_is_empty(w->update.get()) ? FALSE : TRUE;
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Descendants are always walked, whatever WS_CLIPCHILDREN.
    paintNow(hWnd, true);
    return TRUE;
}

BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
    if (hrgnUpdate != nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (hWnd == nullptr) {
        std::vector<HWND> tops;
        {
            Lock lock(windowState().mutex);
            // The list is copied so that each window is redrawn with the lock released, since
            // painting sends messages.
            tops = windowState().zOrder;
        }
        for (HWND top : tops) RedrawWindow(top, lprcUpdate, nullptr, flags | RDW_ALLCHILDREN);
        return TRUE;
    }
    bool withChildren = false;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        // RDW_ALLCHILDREN wins over RDW_NOCHILDREN. withChildren, worked out before any change,
        // decides whether paintNow descends.
        const Children children = (flags & RDW_ALLCHILDREN) ? Children::All
                                  : (flags & RDW_NOCHILDREN) ? Children::None
                                                             : Children::Default;
        withChildren = reachesChildren(*w, children);
        if (flags & RDW_INVALIDATE) {
            invalidate(*w, lprcUpdate, (flags & RDW_ERASE) != 0, children);
            // RDW_FRAME has an effect only together with RDW_INVALIDATE.
            if ((flags & RDW_FRAME) && hasFrame(*w) && !w->redrawOff) {
                w->framePending = true;
                w->paintSent = false;
            }
        }
        // Runs after invalidation, so when both flags are given the validation wins for that area.
        if (flags & RDW_VALIDATE) validate(*w, lprcUpdate, children);
        if (flags & RDW_NOERASE) w->erasePending = false;
        if (flags & RDW_NOFRAME) w->framePending = false;
        windowState().changed.notify_all();
    }
    // Paints after the lock is released; RDW_ERASENOW paints fully, like RDW_UPDATENOW.
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) paintNow(hWnd, withChildren);
    return TRUE;
}

}  // extern "C"
