#include "zel_pui/Sources/widgets/WinMfcDragDrop.h"

#include <cstring>

#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

bool WinMfcDragDropTarget::registerWidget(Widget* widget) {
    CWnd* control = widget != nullptr ? widget->platformWindow() : nullptr;
    if (control == nullptr || control->GetSafeHwnd() == nullptr) return false;
    droppable_ = dynamic_cast<DroppableWidget*>(widget);
    return Register(control) != FALSE;
}

DROPEFFECT WinMfcDragDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) {
    return OnDragOver(window, data, keys, point);
}

DROPEFFECT WinMfcDragDropTarget::OnDragOver(CWnd*, COleDataObject* data, DWORD, CPoint point) {
    if (droppable_ == nullptr) return DROPEFFECT_NONE;
    droppable_->dragOver(zel::aip::Point(point.x, point.y));
    const bool offersText = data != nullptr && data->IsDataAvailable(CF_UNICODETEXT);
    return droppable_->acceptsDrops() && offersText ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

BOOL WinMfcDragDropTarget::OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint point) {
    if (droppable_ == nullptr || data == nullptr) return FALSE;
    HGLOBAL block = data->GetGlobalData(CF_UNICODETEXT);
    if (block == nullptr) return FALSE;
    const auto* units = static_cast<const wchar_t*>(GlobalLock(block));
    const std::string text = units != nullptr ? zel::plat::utf16ToUtf8(units) : std::string();
    GlobalUnlock(block);
    droppable_->drop(text, zel::aip::Point(point.x, point.y));
    return TRUE;
}

void dragText(const std::string& text) {
    const CStringW wide = zel::plat::utf8ToUtf16(text);
    // One WCHAR per UTF-16 unit, and the terminating zero.
    const std::size_t bytes = sizeof(WCHAR) * (static_cast<std::size_t>(wide.GetLength()) + 1);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (block == nullptr) return;
    void* copy = GlobalLock(block);
    std::memcpy(copy, static_cast<const wchar_t*>(wide), bytes);
    GlobalUnlock(block);
    WinMfcDragDataSource source;
    source.CacheGlobalData(CF_UNICODETEXT, block);
    WinMfcDragDropSource steering;
    source.DoDragDrop(DROPEFFECT_COPY, nullptr, &steering);
}

}  // namespace zel::pui
