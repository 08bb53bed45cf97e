// The cell painting of the hierarchical column view: the tree control draws each row
// (lines, button, a blank label), then the row is painted over from the label's left edge
// with the view's selection colours and, column by column under the header's widths, the
// cell's picture or text; during a drag, the drop line.
#include "aip/Illustrator.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/ListRowPainting.h"
#include "zel_pui/Sources/widgets/TreeRowPictures.h"
#include "zel_pui/Sources/widgets/WinMfcHierColumnView.h"

namespace zel::pui {

namespace {

int rounded(double value) { return static_cast<int>(geo::roundHalfAwayFromZero(value)); }

// Returns 0 when the column has no picture ids, as for any column past the list; pictureIdFor
// chooses by theme and scale.
std::uint16_t cellPicture(const BaseTreeColumnEntryData& record, std::size_t column, bool dark, double scale) {
    const ColumnImageIDs images = record.imageIDs();
    return column < images.size() ? pictureIdFor(images[column], dark, scale) : 0;
}

}  // namespace

void WinMfcHierColumnView::OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            // While the view rebuilds, no record is looked up, so no row is painted as selected.
            paintedSelection_ = view_ != nullptr && !view_->rebuilding()
                                    ? treepaths::recordAtIndexPath(*view_->entries(), view_->selectedIndexPath(),
                                                                   &BaseTreeColumnEntryData::id, nullptr)
                                    : nullptr;
            paintedWidths_ = view_ != nullptr ? view_->columnWidths() : std::vector<double>();
            pictures_.newPass();
            *result = CDRF_NOTIFYITEMDRAW;
            return;
        // Asks for a post-paint call for each item, so the row is painted over after the tree has
        // drawn it.
        case CDDS_ITEMPREPAINT: *result = CDRF_NOTIFYPOSTPAINT; return;
        // CDRF_SKIPDEFAULT once the row has been painted; 0 leaves the tree's own drawing as it
        // is.
        case CDDS_ITEMPOSTPAINT: *result = view_ != nullptr && paintRow(*draw) ? CDRF_SKIPDEFAULT : 0; return;
        default: *result = 0; return;
    }
}

bool WinMfcHierColumnView::paintRow(NMTVCUSTOMDRAW& draw) {
    Window* window = view_->window();
    if (window == nullptr || view_->rebuilding() || pluginWindingDown()) return false;
    const RECT& area = draw.nmcd.rc;
    // An empty area has nothing to paint.
    if ((area.right - area.left) * (area.bottom - area.top) < 1) return false;
    const std::vector<double>& widths = paintedWidths_;
    if (widths.empty()) return false;
    auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    BaseTreeColumnEntryData* record = recordOf(item);
    if (record == nullptr) return false;

    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    const bool dark = app != nullptr && app->isDarkTheme();
    const double s = view_->uiScale(window);
    std::vector<std::wstring> texts;
    for (const std::string& text : record->texts()) texts.push_back(zel::aip::utf8ToWide(text));
    // A record with no texts still gets one empty text, so texts[0] always exists.
    if (texts.empty()) texts.emplace_back();

    RECT r{};
    GetItemRect(item, &r, TRUE);
    const double w0 = std::abs(widths[0]);
    const double width = view_->frameInWindow(nullptr).size.width;
    RECT fill = r;
    // The fill starts no further right than the end of column 0, so a deeply indented row still
    // has its column-0 area cleared. Example at scale 1 with w0 100: a label starting at 120 is
    // filled from 99.
    if (r.left > s * w0 - 1) fill.left = rounded(s * w0 - 1);
    // The fill ends 8 points short of the view's width.
    fill.right = rounded((width - 8) * s);
    COLORREF background = view_->backgroundColor(window);
    if (paintedSelection_ == record) background = selectedRowColor(view_->hasFocus());
    HDC dc = draw.nmcd.hdc;
    ::SetTextColor(dc, draw.clrText);
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &fill, brush);
    // The brush is deleted as soon as the fill is done.
    DeleteObject(brush);
    ::SetBkColor(dc, background);

    const int top = r.top + rounded(s);
    if (const std::uint16_t picture = cellPicture(*record, 0, dark, s); picture != 0) {
        pictures_.draw(dc, picture, r.left + rounded(2 * s), top);
    } else if (!editing(record, 0)) {
        RECT measure{0, 0, 0, 0};
        DrawTextW(dc, texts[0].c_str(), -1, &measure, DT_CALCRECT | DT_NOPREFIX);
        RECT box = r;
        // The box is the measured text plus 4 points, capped at 4 points before column 0's end,
        // then inset by 2 points on each side. Example at scale 1 with w0 100, label left 30 and
        // text 50 wide: min(96, 84) gives 84, and the box runs from 32 to 82.
        box.right = std::min(rounded((w0 - 4) * s), r.left + rounded(4 * s) + static_cast<int>(measure.right));
        box.left += rounded(2 * s);
        box.right -= rounded(2 * s);
        box.top += rounded(s);
        box.bottom -= rounded(s);
        DrawTextW(dc, texts[0].c_str(), -1, &box, DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    // The later columns draw over the filled background without painting a text background.
    SetBkMode(dc, TRANSPARENT);
    double x = s * w0;
    for (std::size_t i = 1; i < widths.size(); ++i) {
        const double wi = std::abs(widths[i]);
        if (const std::uint16_t picture = cellPicture(*record, i, dark, s); picture != 0) {
            pictures_.draw(dc, picture, rounded(6 * s + x), top);
        } else if (i < texts.size() && !editing(record, static_cast<std::int32_t>(i))) {
            // Example at scale 1 with w0 100 and a column-1 width of 80: the box runs from 106 to
            // 178.
            RECT box{rounded(x) + rounded(6 * s), top, rounded(s * wi + x) - rounded(2 * s), r.bottom - rounded(s)};
            DrawTextW(dc, texts[i].c_str(), -1, &box, DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        x += s * wi;
    }
    // The drop line is drawn last, so it lies over the cells.
    if (drag_.dragging() && !drag_.target().empty()) paintDropLine(dc, *record, r);
    return true;
}

}  // namespace zel::pui
