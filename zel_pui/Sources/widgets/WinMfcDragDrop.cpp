/*
 * Binds an OLE drop target to one widget and lets widgets drag their text. registerWidget needs
 * the widget's control to have a window already. Every drag event first passes accepts(), which
 * checks in turn: the window handle under the drag against the widget's control, the
 * DroppableWidget flag, then CF_UNICODETEXT. Drag-over and drop events run through runContained,
 * whose result becomes the returned effect or drop result. dragText copies UTF-8 text into a
 * global UTF-16 block and runs a modal OLE drag, and dragPressed then ends the widget's tracked
 * press.
 */
#include "zel_pui/Sources/widgets/WinMfcDragDrop.h"

#include <cstring>
#include <memory>

#include "aip/events/PlatformEntry.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/DroppedText.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

bool WinMfcDragDropTarget::registerWidget(Widget* widget) {
    CWnd* control = widget != nullptr ? widget->platformWindow() : nullptr;
    // Both a widget and a created window are required; otherwise widget_ stays unbound and accepts
    // refuses every drag.
    if (control == nullptr || control->GetSafeHwnd() == nullptr) return false;
    widget_ = widget;
    return registerWindow(control);
}

bool WinMfcDragDropTarget::registerWindow(CWnd* window) { return Register(window) != FALSE; }

bool WinMfcDragDropTarget::accepts(CWnd* window, COleDataObject* data) const {
    if (widget_ == nullptr || window == nullptr) return false;
    const CWnd* control = widget_->platformWindow();
    // Compared by handle, so a drag over any other window registered with this target is refused.
    if (control == nullptr || control->GetSafeHwnd() != window->GetSafeHwnd()) return false;
    const auto* droppable = dynamic_cast<const DroppableWidget*>(widget_);
    if (droppable == nullptr || !droppable->acceptsDrops()) return false;
    return data != nullptr && data->IsDataAvailable(CF_UNICODETEXT);
}

DROPEFFECT WinMfcDragDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD, CPoint) {
    return accepts(window, data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

DROPEFFECT WinMfcDragDropTarget::OnDragOver(CWnd* window, COleDataObject* data, DWORD, CPoint point) {
    if (!accepts(window, data)) return DROPEFFECT_NONE;
    const bool handled = zel::aip::runContained("drag over", [&] {
        // The cast cannot fail here, because accepts has just checked the same cast.
        dynamic_cast<DroppableWidget*>(widget_)->dragOver(zel::aip::Point(point.x, point.y));
    });
    return handled ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

BOOL WinMfcDragDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT, CPoint point) {
    if (!accepts(window, data)) return FALSE;
    HGLOBAL block = data->GetGlobalData(CF_UNICODETEXT);  // freed with the data object
    if (block == nullptr) return FALSE;
    // When no text can be read from the block, the drop is refused before the widget sees any
    // event.
    const std::optional<std::string> text = droppedUnicodeText(block);
    if (!text) return FALSE;
    return zel::aip::runContained("drop", [&] {
        dynamic_cast<DroppableWidget*>(widget_)->drop(*text, zel::aip::Point(point.x, point.y));
    });
}

void dragText(const std::string& text) {
    const CStringW wide = zel::plat::utf8ToUtf16(text);
    // One WCHAR per UTF-16 unit, and the terminating zero.
    const std::size_t bytes = sizeof(WCHAR) * (static_cast<std::size_t>(wide.GetLength()) + 1);
    // With "héllo", for example, there are 5 UTF-16 units plus the zero, which gives 12 bytes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* copy = block != nullptr ? GlobalLock(block) : nullptr;
    if (copy == nullptr) {
        // A block that could not be locked is freed here, because no data object owns it yet.
        if (block != nullptr) GlobalFree(block);
        return;
    }
    std::memcpy(copy, static_cast<const WCHAR*>(wide), bytes);
    GlobalUnlock(block);
    auto source = std::make_unique<WinMfcDragDataSource>();
    // From here on the data source owns the block.
    source->CacheGlobalData(CF_UNICODETEXT, block);
    {
        WinMfcDragDropSource steering;
        // DoDragDrop runs a modal loop that returns only when the drag is dropped or cancelled;
        // its resulting effect is not used.
        source->DoDragDrop(DROPEFFECT_COPY, nullptr, &steering);
    }
    source.reset();  // as soon as the drag is over, and the block with it
}

void dragPressed(CustomEventsWidget& press, const std::string& text) {
    dragText(text);
    // The drag's loop has already taken the button's release, so the press is ended here with the
    // modifiers current at that moment.
    press.dragEnded(press.modifiers());
}

}  // namespace zel::pui
