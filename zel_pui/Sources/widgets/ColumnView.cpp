/*
 * Mirrors the row model into the native report list. attachToWindow creates the control and its
 * columns. invalidate deletes the items and trailing columns and rebuilds them from the rows at
 * the control's current widths. Selection writes go to both the stored index and the control.
 * Widths are kept in points and converted by the window's UI scale on each read and write.
 * Selection changes and rebuilds run with the globals' value-change suppression flag raised. The
 * run methods set the clicked or edited cell for the span of one callback.
 */
#include "zel_pui/Sources/widgets/ColumnView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "aip/AppContextScope.h"
#include "aip/PluginGlobals.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "core/utils/ScopeExit.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/FlagRaise.h"
#include "zel_pui/Sources/widgets/ListBackground.h"
#include "zel_pui/Sources/widgets/TextMeasurer.h"
#include "zel_pui/Sources/widgets/WinMfcColumnView.h"

namespace zel::pui {

namespace {

// WS_CHILD, WS_VISIBLE, WS_BORDER, WS_VSCROLL and the report view: single selection shown
// always, editable labels, owner-drawn rows, no sorting by the header.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL |
                             LVS_SHOWSELALWAYS | LVS_EDITLABELS | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER;
// Pins the combined flag value, so a change to the flag list above must also change this
// compile-time check.
static_assert(kListStyle == 0x50A0860D);
// Columns without a stored width get this much more than their widest text.
constexpr double kMeasuredWidthFactor = 1.25;

PluginGlobals* globalsForControl() {
    // The UI globals are used only while the aip plugin globals exist; otherwise the control work
    // is skipped.
    return zel::aip::PluginGlobals::existing() != nullptr ? uiGlobals() : nullptr;
}

// Rounds half away from zero: 12.5 gives 13 and -12.5 gives -13.
int rounded(double value) { return static_cast<int>(geo::roundHalfAwayFromZero(value)); }

}  // namespace

ColumnView::ColumnView(const zel::aip::Rect& frame, const std::vector<std::string>& titles, bool headerVisible)
    : Widget(kColumnViewType, frame, ""),
      ColumnEntriesWidget(titles.size(), headerVisible),
      CustomEventsWidget(kColumnViewType) {
    // The base starts with one empty title per column; these replace them in order.
    ColumnTitles stored;
    for (const std::string& title : titles) stored.pushBack(title);
    setColumnTitles(stored);
}

ColumnView::ColumnView(const ColumnView& other, CopyTag)
    : Widget(kColumnViewType, other.frameInWindow(nullptr), ""),
      ColumnEntriesWidget(other.columnCount(), other.hasHeader()),
      CustomEventsWidget(kColumnViewType) {
    frameAdjustment_ = other.frameAdjustment_;
    // allTitles rather than columnTitles, so a copy of a view with a hidden header keeps its
    // titles.
    setColumnTitles(other.allTitles());
    widths_ = other.widths_;
}

ColumnView* ColumnView::ColumnViewCopy(const ColumnView& other) {
    auto* copy = new ColumnView(other, CopyTag{});
    auto& source = const_cast<ColumnView&>(other);
    ColumnRows clones;
    // Null slots are skipped, so the copy can hold fewer rows than the source; the copy owns every
    // clone.
    for (BaseColumnEntryData* row : *source.entries()) {
        if (row != nullptr) clones.pushBack(row->clone());
    }
    // deleteOld here only frees the copy's own empty row list.
    copy->setEntries(clones, true);
    copy->entriesHook();
    // The selection is copied by index, so it names the same row only when no null slot lies ahead
    // of it in the source.
    copy->setSelectedIndex(source.selectedIndex());
    return copy;
}

ColumnView::~ColumnView() {
    // The control outlives this object's members (the widget base destroys it last); its
    // notifications must no longer reach them.
    if (auto* list = static_cast<WinMfcColumnView*>(platformWindow_)) list->forgetView();
}

WinMfcColumnView* ColumnView::control() const {
    auto* list = static_cast<WinMfcColumnView*>(platformWindow_);
    // Null until Create has made the native window, so callers treat an unattached view like one
    // without a control.
    return list != nullptr && list->GetSafeHwnd() != nullptr ? list : nullptr;
}

std::int32_t ColumnView::selectedIndex() {
    WinMfcColumnView* list = control();
    // The control is read only on the thread that owns its window; other threads get the stored
    // index.
    if (list == nullptr || GetWindowThreadProcessId(list->GetSafeHwnd(), nullptr) != GetCurrentThreadId())
        return storedIndex();
    // -1 when no item is selected.
    return list->GetNextItem(-1, LVNI_SELECTED);
}

bool ColumnView::setSelectedIndex(std::int32_t index) {
    // Cleared first, so an invalid index leaves nothing selected and returns false.
    clearSelection();
    PluginGlobals* globals = globalsForControl();
    // The base stores the index before the control is touched; without the globals nothing is
    // stored.
    if (globals == nullptr || !ColumnEntriesWidget::setSelectedIndex(index)) return false;
    if (WinMfcColumnView* list = control()) {
        FlagRaise quiet(globals->suppressValueChange);
        // Sets the selected and focused bits on that one item while value-change events are
        // suppressed.
        list->SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    return true;
}

bool ColumnView::setSelectedID(const std::string& id) {
    clearSelection();
    // The base resolves the id and calls back into setSelectedIndex here, which clears again and
    // then selects on the control.
    return ColumnEntriesWidget::setSelectedID(id);
}

void ColumnView::clearSelection() {
    storeIndex(-1);
    WinMfcColumnView* list = control();
    PluginGlobals* globals = globalsForControl();
    if (list == nullptr || globals == nullptr) return;
    FlagRaise quiet(globals->suppressValueChange);
    // Item -1 applies the state to every item, here removing selection and focus from all of them.
    list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

std::vector<double> ColumnView::columnWidths() {
    WinMfcColumnView* list = control();
    CHeaderCtrl* header = list != nullptr ? list->GetHeaderCtrl() : nullptr;
    if (header == nullptr || window() == nullptr) return widths_;
    const double scale = uiScale(window());
    std::vector<double> widths;
    // Converts pixels to points: 150 pixels at a scale of 1.5 give 100.
    for (int c = 0; c < header->GetItemCount(); ++c) widths.push_back(list->GetColumnWidth(c) / scale);
    return widths;
}

void ColumnView::setColumnWidths(const std::vector<double>& widths) {
    widths_ = widths;
    WinMfcColumnView* list = control();
    CHeaderCtrl* header = list != nullptr ? list->GetHeaderCtrl() : nullptr;
    if (header == nullptr || window() == nullptr) return;
    const double scale = uiScale(window());
    // Only as many widths are applied as the control has columns; extra widths stay stored.
    const std::size_t count = std::min(widths.size(), static_cast<std::size_t>(std::max(header->GetItemCount(), 0)));
    // A width of -80 points at scale 1.25 becomes 100 pixels.
    for (std::size_t c = 0; c < count; ++c) list->SetColumnWidth(static_cast<int>(c), rounded(std::abs(widths[c] * scale)));
}

COLORREF ColumnView::backgroundColor() const { return listBackgroundColor(window()); }

void ColumnView::refresh() {
    if (WinMfcColumnView* list = control(); list != nullptr && window() != nullptr) {
        list->SetBkColor(backgroundColor());
        list->Invalidate(FALSE);
    }
}

double ColumnView::measuredWidth(std::size_t column, TextMeasurer& measurer) {
    // Each text is measured in a box one and a half times the font size.
    const double box = 1.5 * fontSize();
    ColumnTitles* titles = columnTitles();
    // Titles count only while the header shows, because columnTitles is null otherwise.
    double widest = titles != nullptr ? measurer.width((*titles)[column], box) : 0.0;
    for (BaseColumnEntryData* row : *entries()) {
        if (row == nullptr) continue;
        const ColumnTexts texts = row->texts();
        if (column < texts.size()) widest = std::max(widest, measurer.width(texts[column], box));
    }
    // A widest text of 80 points gives a column of 100.
    return kMeasuredWidthFactor * widest;
}

void ColumnView::insertColumn(std::size_t column, double points) {
    ColumnTitles* titles = columnTitles();
    // A hidden header gives an empty column title.
    const std::wstring title = titles != nullptr ? zel::aip::utf8ToWide((*titles)[column]) : std::wstring();
    // Uses control() without a null test; both callers reach this only once the control exists.
    control()->InsertColumn(static_cast<int>(column), title.c_str(), LVCFMT_LEFT, rounded(points * uiScale(window())));
}

void ColumnView::insertRows() {
    WinMfcColumnView* list = control();
    int index = 0;
    for (BaseColumnEntryData* row : *entries()) {
        // Null rows take no item, so the control's item numbers follow the non-null rows only.
        if (row == nullptr) continue;
        const ColumnTexts texts = row->texts();
        const std::wstring first = texts.empty() ? std::wstring() : zel::aip::utf8ToWide(texts[0]);
        const int item = list->InsertItem(index++, first.c_str());
        // The first text is the item label. Further texts stop at the column count or at the end
        // of the row's texts, whichever comes first.
        for (std::size_t c = 1; c < columnCount() && c < texts.size(); ++c)
            list->SetItemText(item, static_cast<int>(c), zel::aip::utf8ToWide(texts[c]).c_str());
    }
}

void ColumnView::invalidate() {
    // The hook runs even when there is no control to rebuild.
    entriesHook();
    WinMfcColumnView* list = control();
    PluginGlobals* globals = globalsForControl();
    if (list == nullptr || window() == nullptr || globals == nullptr) return;
    // The widths are read before the columns are deleted, so widths the user dragged survive a
    // rebuild.
    const std::vector<double> widths = columnWidths();
    // An empty width list leaves the control as it is.
    if (widths.empty()) return;
    FlagRaise quiet(globals->suppressValueChange);
    list->DeleteAllItems();
    // Columns are deleted from the last down to column 1, so each index stays valid; column 0
    // remains and only gets its title reset.
    for (int c = static_cast<int>(widths.size()) - 1; c >= 1; --c) list->DeleteColumn(c);
    ColumnTitles* titles = columnTitles();
    const std::wstring first = titles != nullptr && !titles->isEmpty() ? zel::aip::utf8ToWide((*titles)[0]) : std::wstring();
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<LPWSTR>(first.c_str());
    list->SetColumn(0, &column);
    // Columns are recreated at the widths just read; a column beyond the end of that list is not
    // recreated.
    for (std::size_t c = 1; c < columnCount() && c < widths.size(); ++c) insertColumn(c, widths[c]);
    insertRows();
}

void ColumnView::attachToWindow(Window* window) {
    if (window == nullptr) return;
    auto* list = new WinMfcColumnView(this);
    delete platformWindow_;
    platformWindow_ = list;
    const AIRect pixels = frameInWindow(window).asAIRect();
    const RECT rect{pixels.left, pixels.top, pixels.right, pixels.bottom};
    // A hidden header also hides the native header row.
    const DWORD style = kListStyle | (hasHeader() ? 0 : LVS_NOCOLUMNHEADER);
    list->CreateEx(0, style, rect, window->platformWindow(), static_cast<UINT>(ensureId()));
    list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    list->SetBkColor(listBackgroundColor(window));
    // One measuring font for all the columns without a stored width.
    std::optional<TextMeasurer> measurer;
    for (std::size_t c = 0; c < columnCount(); ++c) {
        if (c < widths_.size()) {
            // A stored width is taken by its size, so a negative one counts like a positive one.
            insertColumn(c, std::abs(widths_[c]));
            continue;
        }
        // The measurer is made only when a column needs one, and the columns after it share it.
        if (!measurer) measurer.emplace(fontSize());
        insertColumn(c, measuredWidth(c, *measurer));
    }
    insertRows();
    updateFont();
    Widget::attachToWindow(window);
    controlCreated_ = true;
}

void ColumnView::runCellCallback(zel::core::Callback* callback, BaseColumnEntryData*& row, std::int32_t& column,
                                 BaseColumnEntryData* value, std::int32_t columnValue, bool edit) {
    PluginGlobals* globals = uiGlobals();
    if (callback == nullptr || globals == nullptr) return;
    Widget::EventScope scope(this);
    (edit ? globals->lastEdited : globals->lastCellEvent) = this;
    // row and column refer to the view's own clicked or edited members, which the callback can
    // read while it runs.
    row = value;
    column = columnValue;
    // The cell is the callback's to read only while it runs, however it ends.
    const utils::ScopeExit forget([&] {
        row = nullptr;
        column = -1;
    });
    // The callback runs inside a host app-context scope.
    const zel::aip::AppContextScope context;
    callback->execute();
}

void ColumnView::runClick(BaseColumnEntryData* row, std::int32_t column) {
    // Click and double click share the clicked row and column members.
    runCellCallback(click_.get(), clickedEntry_, clickedColumn_, row, column, false);
}

void ColumnView::runDoubleClick(BaseColumnEntryData* row, std::int32_t column) {
    runCellCallback(doubleClick_.get(), clickedEntry_, clickedColumn_, row, column, false);
}

void ColumnView::runEdit(BaseColumnEntryData* row, std::int32_t column) {
    runCellCallback(edit_.get(), editedEntry_, editedColumn_, row, column, true);
}

}  // namespace zel::pui
