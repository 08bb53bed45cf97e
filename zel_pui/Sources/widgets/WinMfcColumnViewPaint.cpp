// The row painting of the column view. The list is owner-drawn and draws nothing of its
// own, so a row's pixels come only from here, after the list's item stage: the background
// (selection colours or the list background), each cell's picture or text, and during a
// reorder drag the insertion line. The cell under an open editor shows no text.
#include <algorithm>

#include "aip/Illustrator.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/ListRowPainting.h"
#include "zel_pui/Sources/widgets/TreeRowPictures.h"
#include "zel_pui/Sources/widgets/WinMfcColumnView.h"

namespace zel::pui {

namespace {

// DT_CALCRECT makes DrawTextW only measure the text into the rectangle; DT_NOPREFIX keeps an
// ampersand from becoming an underline.
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_NOPREFIX;     // 0xC00
constexpr UINT kCellTextFlags = DT_END_ELLIPSIS | DT_NOPREFIX;  // 0x8800
constexpr int kAccentRole = 70;

// Rounds half away from zero before truncating, so 2.5 gives 3 and -2.5 gives -3.
int rounded(double value) { return static_cast<int>(geo::roundHalfAwayFromZero(value)); }

// The picture of a cell for the theme and scale; 0 for a cell without one.
std::uint16_t cellPicture(const ColumnImageIDs& images, std::size_t column, bool dark, double scale) {
    // A column past the end of the record's image list has no picture, so a short list leaves the
    // later columns to their text.
    return column < images.size() ? pictureIdFor(images[column], dark, scale) : 0;
}

}  // namespace

// The selection and column widths are snapshotted once per paint pass, so every row in the pass
// paints with the same values. Rows ask for a post-paint notification, and a row that paintRow
// painted skips the list's default drawing.
void WinMfcColumnView::onCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            paintedSelection_ = view_ != nullptr ? view_->selectedIndex() : -1;
            paintedWidths_ = view_ != nullptr ? view_->columnWidths() : std::vector<double>();
            pictures_.newPass();
            *result = CDRF_NOTIFYITEMDRAW;
            return;
        case CDDS_ITEMPREPAINT: *result = CDRF_NOTIFYPOSTPAINT; return;
        case CDDS_ITEMPOSTPAINT: *result = paintRow(*draw) ? CDRF_SKIPDEFAULT : CDRF_DODEFAULT; return;
        default: *result = CDRF_DODEFAULT; return;
    }
}

// Returns false when nothing was painted, so the caller falls back to the default drawing: no view
// or window, winding down, an empty rectangle, no column widths or no record for the row.
bool WinMfcColumnView::paintRow(NMLVCUSTOMDRAW& draw) {
    if (view_ == nullptr || view_->window() == nullptr || pluginWindingDown()) return false;
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    const bool dark = app != nullptr && app->isDarkTheme();
    const double s = view_->uiScale(view_->window());
    const RECT& area = draw.nmcd.rc;
    // A zero or negative width or height gives a product below 1.
    if ((area.right - area.left) * (area.bottom - area.top) < 1) return false;
    const std::vector<double>& widths = paintedWidths_;
    const auto row = static_cast<std::int32_t>(draw.nmcd.dwItemSpec);
    BaseColumnEntryData* record = rowRecord(row);
    if (widths.empty() || record == nullptr) return false;

    std::vector<std::wstring> texts;
    for (const std::string& text : record->texts()) texts.push_back(zel::aip::utf8ToWide(text));
    // Keeps texts[0] valid for column 0 when the record has no texts.
    if (texts.empty()) texts.emplace_back();
    const ColumnImageIDs images = record->imageIDs();

    RECT item{};
    // The list's item-rectangle message reads the kind of rectangle from left, so left is set
    // before the call.
    item.left = LVIR_ICON;
    GetItemRect(row, &item, LVIR_ICON);
    RECT fill = item;
    // When the icon rectangle starts past the end of column 0, the fill starts there instead. With
    // scale 1.5 and widths[0] 100, an icon left of 160 moves the fill left to 149.
    if (item.left > s * widths[0] - 1) fill.left = rounded(s * widths[0] - 1);
    // The fill reaches one point short of the view's width, scaled to pixels, whatever the columns
    // add up to.
    fill.right = rounded((view_->frame().size.width - 1) * s);

    const COLORREF background =
        row == paintedSelection_ ? selectedRowColor(view_->hasFocus()) : view_->backgroundColor();
    HDC dc = draw.nmcd.hdc;
    ::SetTextColor(dc, draw.clrText);
    // One brush is made and deleted for each row painted.
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &fill, brush);
    DeleteObject(brush);
    ::SetBkColor(dc, background);

    // Column 0.
    if (const std::uint16_t picture = cellPicture(images, 0, dark, s); picture != 0) {
        pictures_.draw(dc, picture, item.left + rounded(2 * s), item.top + rounded(s));
    } else if (!editedCell(row, 0)) {
        RECT measure = item;
        DrawTextW(dc, texts[0].c_str(), -1, &measure, kMeasureFlags);
        RECT box = item;
        // The box is as wide as the text plus 4 points, capped at column 0's width less 4 points.
        // Scale 1, widths[0] 100, item.left 10, text 50 wide: right = min(96, 64) = 64; the insets
        // then give left 12 and right 62.
        box.right = std::min(rounded((widths[0] - 4) * s), item.left + (measure.right - measure.left) + rounded(4 * s));
        box.left += rounded(2 * s);
        box.right -= rounded(2 * s);
        box.top += rounded(s);
        box.bottom -= rounded(s);
        DrawTextW(dc, texts[0].c_str(), -1, &box, kCellTextFlags);
    }

    ::SetBkMode(dc, TRANSPARENT);
    double x = item.left;
    for (std::size_t c = 1; c < widths.size(); ++c) {
        // x is the running left edge of column c: the item's left plus the scaled widths of all
        // earlier columns.
        x += s * widths[c - 1];
        const auto column = static_cast<std::int32_t>(c);
        if (const std::uint16_t picture = cellPicture(images, c, dark, s); picture != 0) {
            pictures_.draw(dc, picture, rounded(6 * s + x), item.top + rounded(s));
            continue;
        }
        // A column without text in the record is left blank.
        if (c >= texts.size() || editedCell(row, column)) continue;
        RECT box = item;
        box.left = rounded(x) + rounded(6 * s);
        box.right = rounded(s * widths[c] + x) - rounded(2 * s);
        box.top += rounded(s);
        box.bottom -= rounded(s);
        DrawTextW(dc, texts[c].c_str(), -1, &box, kCellTextFlags);
    }
    if (dragging_) paintDropLine(dc, row, item, s);
    return true;
}

// Draws the line at the top of the row just after the drop position, so position -1 marks row 0
// and position 2 marks row 3. A drop after the last row draws it at that row's bottom. Position -2
// matches no painted row, so nothing is drawn.
void WinMfcColumnView::paintDropLine(HDC dc, std::int32_t row, const RECT& item, double scale) {
    const std::int32_t last = static_cast<std::int32_t>(view_->entries()->size()) - 1;
    int y = 0;
    if (row == dropPosition_ + 1)
        y = item.top;
    else if (row == last && dropPosition_ == last)
        y = item.bottom;
    else
        return;
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    // Without the application the pen takes a default-constructed colour.
    const zel::aip::Color accent = app != nullptr ? app->uiThemeColor(kPanelContext, kAccentRole) : zel::aip::Color();
    // The line is one point thick, rounded to whole pixels.
    HPEN pen = CreatePen(PS_SOLID, rounded(scale), accent.asCOLORREF());
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, rounded(scale * view_->frame().size.width), y);
    // The old pen goes back into the DC before the new one is deleted.
    SelectObject(dc, previous);
    DeleteObject(pen);
}

}  // namespace zel::pui
