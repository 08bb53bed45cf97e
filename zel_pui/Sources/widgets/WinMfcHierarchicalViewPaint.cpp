// The row painting of the tree view: the control draws each row (lines, button, label),
// then the row's label area is painted over with the view's own selection colours, the
// text or the picture, and, during a drag, the drop line.
#include "aip/Illustrator.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/ListRowPainting.h"
#include "zel_pui/Sources/widgets/TreeRowPictures.h"
#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

namespace zel::pui {

namespace {

int rounded(double value) { return static_cast<int>(geo::roundHalfAwayFromZero(value)); }

// Whether the stored selected path leads to this record.
bool isSelectedRecord(HierarchicalView& view, const BaseTreeEntryData* record) {
    const TreeIndexPath path = view.selectedIndexPath();
    const TreeEntryRecords* level = view.entries();
    const BaseTreeEntryData* reached = nullptr;
    for (const std::int32_t index : path) {
        if (level == nullptr || index < 0 || static_cast<std::size_t>(index) >= level->size()) return false;
        reached = (*level)[static_cast<std::size_t>(index)];
        if (reached == nullptr) return false;
        level = &reached->children;
    }
    return reached != nullptr && reached == record;
}

}  // namespace

void WinMfcHierarchicalView::OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            pictures_.newPass();
            *result = CDRF_NOTIFYITEMDRAW;
            return;
        case CDDS_ITEMPREPAINT:
            // A row whose record is gone (deleted before the next rebuild) is left blank:
            // the control would still draw the label it was given.
            *result = view_ != nullptr && !view_->rebuilding() && draw->nmcd.lItemlParam != 0 &&
                              recordOf(reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec)) == nullptr
                          ? CDRF_SKIPDEFAULT
                          : CDRF_NOTIFYPOSTPAINT;
            return;
        case CDDS_ITEMPOSTPAINT:
            *result = CDRF_DODEFAULT;
            if (view_ != nullptr && paintRow(*draw)) *result = CDRF_SKIPDEFAULT;
            return;
        default:
            *result = CDRF_DODEFAULT;
            return;
    }
}

bool WinMfcHierarchicalView::paintRow(NMTVCUSTOMDRAW& draw) {
    Window* window = view_->window();
    if (window == nullptr || view_->rebuilding() || pluginWindingDown()) return false;
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    const bool dark = app != nullptr && app->isDarkTheme();
    const double scale = view_->uiScale(window);
    const RECT& area = draw.nmcd.rc;
    if ((area.right - area.left) * (area.bottom - area.top) < 1) return false;
    auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    BaseTreeEntryData* record = recordOf(item);
    if (record == nullptr) return false;

    RECT label{};
    GetItemRect(item, &label, TRUE);
    const double width = view_->frameInWindow(nullptr).size.width;
    HDC dc = draw.nmcd.hdc;

    COLORREF background = view_->backgroundColor(window);
    if (isSelectedRecord(*view_, record)) background = selectedRowColor(view_->hasFocus());
    ::SetTextColor(dc, draw.clrText);
    const RECT fill{label.left, label.top, static_cast<int>(rounded(width - 8) * scale), label.bottom};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &fill, brush);
    DeleteObject(brush);
    ::SetBkColor(dc, background);

    const int left = label.left + rounded(2 * scale);
    const int top = label.top + rounded(scale);
    if (const std::uint16_t picture = rowPictureId(*record, dark, scale); picture != 0) {
        pictures_.draw(dc, picture, left, top);
    } else {
        std::wstring text = zel::aip::utf8ToWide(record->text());
        RECT box{left, top, rounded((width - 10) * scale), label.bottom - rounded(scale)};
        DrawTextW(dc, text.c_str(), -1, &box, DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    if (drag_.dragging() && !drag_.target().empty()) paintDropLine(dc, *record, label);
    return true;
}

}  // namespace zel::pui
