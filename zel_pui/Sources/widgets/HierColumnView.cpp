/*
 * Puts the tree model on a native Windows tree control with a header control above it.
 * attachToWindow creates both, fills one item per record (the record pointer in its lParam) and
 * fills the header's items from titles and stored or measured widths; invalidate later rebuilds
 * every item. Sizes pass between points and pixels through uiScale. The header takes a strip at
 * the top of the frame, which frame and frameInWindow add back in. Selection lives in the model
 * and is mirrored on the control without value-changed events, and column widths stay in widths_
 * until a control's header can answer them.
 */
#include "zel_pui/Sources/widgets/HierColumnView.h"

#include <cmath>
#include <optional>
#include <string>

#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/FlagRaise.h"
#include "zel_pui/Sources/widgets/ListBackground.h"
#include "zel_pui/Sources/widgets/TextMeasurer.h"
#include "zel_pui/Sources/widgets/WinMfcHierColumnView.h"

namespace zel::pui {

namespace {

constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                             TVS_EDITLABELS | TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS | TVS_FULLROWSELECT |
                             TVS_NOHSCROLL;
// Pins the combined style bits so that any change to the flag list fails to compile.
static_assert(kTreeStyle == 0x508090AF);
// Every cell is painted by the control; the tree's own label only reserves the row.
constexpr std::size_t kPlaceholderBlanks = 64;
// Control bars take the panels' header height; the window kinds list has no name for them.
constexpr std::int32_t kControlBarWindow = 3;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int rounded(double value) { return static_cast<int>(geo::roundHalfAwayFromZero(value)); }

}  // namespace

HierColumnView::HierColumnView(const zel::aip::Rect& frame, const std::vector<std::string>& titles,
                               bool headerVisible)
    : Widget(kHierColumnViewType, frame, ""),
      HierColumnEntriesWidget(titles.size(), headerVisible),
      CustomEventsWidget(kHierColumnViewType) {
    // The titles live in the model whether or not the header shows them.
    ColumnTitles* own = HierColumnEntriesWidget::hasHeader() ? columnTitles() : nullptr;
    // Titles are copied by position. With the header hidden, columnTitles answers null and every
    // title stays empty.
    for (std::size_t i = 0; own != nullptr && i < titles.size(); ++i) (*own)[i] = titles[i];
}

HierColumnView::HierColumnView(const HierColumnView& other, CopyTag)
    : Widget(kHierColumnViewType, other.frameInWindow(nullptr), ""),
      HierColumnEntriesWidget(const_cast<HierColumnView&>(other).columnCount(),
                              const_cast<HierColumnView&>(other).hasHeader()),
      CustomEventsWidget(kHierColumnViewType) {
    // Copied by hand next to the frame, which the Widget initialiser above takes from the other
    // view.
    frameAdjustment_ = other.frameAdjustment_;
    auto& source = const_cast<HierColumnView&>(other);
    // Titles come across only when the other view shows its header; otherwise the copy keeps empty
    // titles.
    if (ColumnTitles* from = source.columnTitles()) *columnTitles() = *from;
    widths_ = source.widths_;
}

HierColumnView* HierColumnView::HierColumnViewCopy(const HierColumnView& other) {
    // The private constructor copies the frame, titles and widths, but no records or callbacks.
    auto* copy = new HierColumnView(other, CopyTag{});
    auto& source = const_cast<HierColumnView&>(other);
    // The copy's list starts empty, so deleteOld deletes nothing here.
    copy->setEntries(source.copiedEntries(), true);
    // setEntries links no parents, and there is no control to rebuild yet.
    copy->resetParents();
    // The clones have the other tree's shape, so a path valid there is valid here. With no
    // control, only the stored path changes.
    copy->setSelectedIndexPath(source.selectedIndexPath());
    return copy;
}

TreeColumnRecords HierColumnView::copiedEntries() { return treepaths::cloneTree(*entries()); }

HierColumnView::~HierColumnView() {
    // The control outlives the records and this object's members (the widget base
    // destroys it last); its notifications must no longer reach them.
    if (auto* tree = static_cast<WinMfcHierColumnView*>(platformWindow_)) tree->forgetView();
}

WinMfcHierColumnView* HierColumnView::control() const {
    auto* tree = static_cast<WinMfcHierColumnView*>(platformWindow_);
    // Null before attach and once the native window is gone. Every native step below is then
    // skipped and only stored state changes.
    return tree != nullptr && tree->GetSafeHwnd() != nullptr ? tree : nullptr;
}

bool HierColumnView::setSelectedIndexPath(const IndexPath& path) {
    // Cleared first, so a refused path leaves no native selection while the stored path stays.
    clearSelection();
    if (!HierColumnEntriesWidget::setSelectedIndexPath(path)) return false;
    // Without a control, the stored path is enough and the call succeeds.
    WinMfcHierColumnView* tree = control();
    // The items are in the order of the records, which the rebuild guarantees.
    return tree == nullptr || tree->selectQuietlyAt(storedIndexPath());
}

bool HierColumnView::setSelectedIDPath(const IDPath& ids) {
    clearSelection();
    // The base resolves the ids and calls the override above, which selects the item.
    return HierColumnEntriesWidget::setSelectedIDPath(ids);
}

void HierColumnView::clearSelection() {
    if (WinMfcHierColumnView* tree = control()) tree->selectQuietly(nullptr);
}

std::vector<double> HierColumnView::columnWidths() {
    WinMfcHierColumnView* tree = control();
    // Before attach, or without a header, the widths last stored are returned as given.
    if (tree == nullptr || window() == nullptr || tree->header() == nullptr) return widths_;
    const double scale = uiScale(window());
    std::vector<double> widths;
    for (int i = 0; i < tree->header()->GetItemCount(); ++i) {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        // Pixels go back to points: 150 pixels at scale 1.5 is 100. An item that cannot be read
        // reports 0, and the count follows the header's items, not columnCount.
        widths.push_back(tree->header()->GetItem(i, &item) ? item.cxy / scale : 0.0);
    }
    return widths;
}

void HierColumnView::setColumnWidths(const std::vector<double>& widths) {
    // Stored first so that fillHeader can use them at attach.
    widths_ = widths;
    WinMfcHierColumnView* tree = control();
    if (tree == nullptr || window() == nullptr || tree->header() == nullptr) return;
    const double scale = uiScale(window());
    const int count = tree->header()->GetItemCount();
    // Only the first min(item count, widths.size()) items change; extra widths stay only in
    // widths_.
    for (int i = 0; i < count && static_cast<std::size_t>(i) < widths.size(); ++i) {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        if (!tree->header()->GetItem(i, &item)) continue;
        // The sign is dropped: -80 at scale 1.25 gives 100 pixels.
        item.cxy = rounded(std::fabs(scale * widths[static_cast<std::size_t>(i)]));
        tree->header()->SetItem(i, &item);
    }
}

int HierColumnView::headerHeight(Window* placed) const {
    const std::int32_t type = placed != nullptr ? placed->type() : kNoWindowType;
    // Without a window the type is kNoWindowType, which is none of these, so the taller height
    // applies.
    const bool small = type == kBorderlessPanelWindow || type == kPanelWindow || type == kControlBarWindow;
    // At scale 1.5 this gives 26 pixels (25.5 rounded) for the small height and 29 (28.5 rounded)
    // for the tall one.
    return rounded((small ? 17 : 19) * uiScale(placed));
}

bool HierColumnView::headerRect(RECT& out) const {
    WinMfcHierColumnView* tree = control();
    if (tree == nullptr || tree->header() == nullptr || tree->header()->GetSafeHwnd() == nullptr) return false;
    const HWND header = tree->header()->GetSafeHwnd();
    GetWindowRect(header, &out);
    // The RECT's two corners move from screen pixels to the parent's client pixels, the same space
    // as the tree's frame.
    MapWindowPoints(nullptr, GetParent(header), reinterpret_cast<POINT*>(&out), 2);
    return true;
}

zel::aip::Rect HierColumnView::withHeader(const zel::aip::Rect& base) const {
    RECT header{};
    // Without a shown header, a window or a header window, the tree's own frame is the whole
    // frame.
    if (!const_cast<HierColumnView*>(this)->hasHeader() || window() == nullptr || !headerRect(header)) return base;
    const double scale = uiScale(window());
    const double top = header.top / scale;
    const double height = (header.bottom - header.top) / scale;
    // Top and height come from the header. For example, at scale 2 a header at 20 pixels and 40
    // high gives top 10 and the base height plus 20. The width is the wider of header and tree.
    return zel::aip::Rect(base.origin.x, top, std::max((header.right - header.left) / scale, base.size.width),
                          height + base.size.height);
}

zel::aip::Rect HierColumnView::frame() const { return withHeader(Widget::frame()); }

zel::aip::Rect HierColumnView::frameInWindow(Window* placed) const {
    return withHeader(Widget::frameInWindow(placed));
}

void HierColumnView::setFrame(const zel::aip::Rect& frame) {
    Widget::setFrame(frame);
    WinMfcHierColumnView* tree = control();
    if (tree == nullptr || window() == nullptr) return;
    const double scale = uiScale(window());
    const int d = headerHeight(window());
    const int x = rounded(frame.origin.x * scale);
    const int y = rounded(frame.origin.y * scale);
    const int width = rounded(frame.size.width * scale);
    const int height = rounded(frame.size.height * scale);
    if (hasHeader()) {
        // The tree starts d-1 pixels down, sharing the header's last pixel row. With y 10, height
        // 200 and d 19, the tree runs from 28 up to 209 and the header from 10 up to 29.
        tree->MoveWindow(x, y + d - 1, width, height - d, TRUE);
    } else {
        tree->MoveWindow(x, y, width, height, TRUE);
    }
    // The header sits one pixel in from each side of the tree. It is moved even while hidden, so
    // showing it later needs no new layout.
    if (tree->header() != nullptr) tree->header()->MoveWindow(x + 1, y, width - 2, d, TRUE);
}

void HierColumnView::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    WinMfcHierColumnView* tree = control();
    if (tree == nullptr || tree->header() == nullptr) return;
    tree->header()->EnableWindow(enabled);
    // Repainted so that its enabled look changes at once.
    tree->header()->Invalidate();
}

void HierColumnView::setVisible(bool visible) {
    Widget::setVisible(visible);
    WinMfcHierColumnView* tree = control();
    if (tree == nullptr || tree->header() == nullptr) return;
    // Shown only when the view is visible and the header is wanted.
    tree->header()->ShowWindow(visible && hasHeader() ? SW_SHOW : SW_HIDE);
}

void HierColumnView::invalidate() {
    resetParents();
    // Without a control, only parents are relinked, and attachToWindow builds the items later.
    if (WinMfcHierColumnView* tree = control()) tree->rebuildQuietly([this] { rebuildItems(); });
}

void HierColumnView::rebuildItems() {
    WinMfcHierColumnView* tree = control();
    PluginGlobals* globals = treeControlGlobals();
    // Without the globals, no item is deleted or inserted.
    if (tree == nullptr || globals == nullptr) return;
    {
        // Scoped to the deletion alone, so rebuilding() answers true only for the item deletions
        // of a rebuild.
        FlagRaise deleting(rebuilding_);
        tree->DeleteAllItems();
    }
    // No client code runs in the middle of a rebuild: expanding a stored flag is not the
    // user's expand, at any level.
    FlagRaise quiet(globals->suppressTreeExpand);
    insertItems(TVI_ROOT, *entries());
}

void HierColumnView::insertItems(HTREEITEM parentItem, const TreeColumnRecords& records) {
    WinMfcHierColumnView* tree = control();
    // Each item goes after the last one inserted, starting first, so the native order follows the
    // records' order.
    HTREEITEM previous = TVI_FIRST;
    for (BaseTreeColumnEntryData* record : records) {
        // Null records are skipped, and the next item closes up behind the previous one.
        if (record == nullptr || tree == nullptr) continue;
        // Made per item, so pszText points into live storage for the insert.
        std::wstring label(kPlaceholderBlanks, L' ');
        TVINSERTSTRUCTW insert{};
        insert.hParent = parentItem;
        insert.hInsertAfter = previous;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
        insert.item.pszText = label.data();
        insert.item.cchTextMax = static_cast<int>(label.size() + 1);
        // 1 makes the control show an expand button even before the children are expanded.
        insert.item.cChildren = record->children.isEmpty() ? 0 : 1;
        // The item names the record's pointer, not a copy, until the next rebuild.
        insert.item.lParam = reinterpret_cast<LPARAM>(record);
        HTREEITEM item = tree->InsertItem(&insert);
        // A refused insert skips the record and its whole subtree, and previous stays on the last
        // placed item.
        if (item == nullptr) continue;
        previous = item;
        insertItems(item, record->children);
        // Children are inserted before expanding, so the expanded item has items to show.
        if (record->expanded()) tree->Expand(item, TVE_EXPAND);
    }
}

COLORREF HierColumnView::backgroundColor(Window* placed) const { return listBackgroundColor(placed); }

void HierColumnView::refresh() {
    WinMfcHierColumnView* tree = control();
    // Reapplies the colour only once the control and window exist.
    if (tree != nullptr && window() != nullptr) tree->SetBkColor(backgroundColor(window()));
}

double HierColumnView::measuredWidth(std::size_t column, TextMeasurer& measurer) {
    // The box height passed to each measurement is 1.5 times the font size.
    const double box = 1.5 * fontSize();
    ColumnTitles* titles = columnTitles();
    double widest = titles != nullptr && column < titles->size() ? measurer.width((*titles)[column], box) : 0.0;
    // Only top-level records are measured; children's texts do not widen the column.
    for (const BaseTreeColumnEntryData* record : *entries()) {
        if (record == nullptr) continue;
        const ColumnTexts texts = record->texts();
        if (column < texts.size()) widest = std::max(widest, measurer.width(texts[column], box));
    }
    // A widest text of 80 points gives a column of 100.
    return 1.25 * widest;
}

void HierColumnView::fillHeader(Window* placed) {
    // Called from attachToWindow only when the control has a header.
    CHeaderCtrl* header = control()->header();
    const double scale = uiScale(placed);
    ColumnTitles* titles = columnTitles();
    // One measuring font for all the columns without a stored width.
    std::optional<TextMeasurer> measurer;
    for (std::size_t i = 0; i < columnCount(); ++i) {
        // With the header hidden, columnTitles is null and every title is empty, but the widths
        // are still set.
        std::wstring title = titles != nullptr ? zel::aip::utf8ToWide((*titles)[i]) : std::wstring();
        // One measurer is made at the first column without a stored width and then reused. With
        // two stored widths and four columns, it is made at column 2.
        if (i >= widths_.size() && !measurer) measurer.emplace(fontSize());
        const double width = i < widths_.size() ? std::fabs(widths_[i]) : measuredWidth(i, *measurer);
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = title.data();
        item.cchTextMax = static_cast<int>(title.size() + 1);
        // Points go to pixels: 100 at scale 1.25 gives 125.
        item.cxy = rounded(width * scale);
        item.fmt = HDF_STRING;
        header->InsertItem(static_cast<int>(i), &item);
    }
}

void HierColumnView::attachToWindow(Window* placed) {
    if (placed == nullptr) return;
    const double scale = uiScale(placed);
    zel::aip::Rect rect = Widget::frameInWindow(placed);
    const int h = headerHeight(placed);
    // The new control replaces any platform window from an earlier attach.
    auto* tree = new WinMfcHierColumnView(this, h);
    delete platformWindow_;
    platformWindow_ = tree;
    if (hasHeader()) {
        // The tree's frame gives up the header strip, with the same one-pixel overlap as setFrame.
        rect.origin.y += (h - 1) / scale;
        rect.size.height -= h / scale;
    }
    const RECT pixels{rounded(rect.origin.x * scale), rounded(rect.origin.y * scale),
                      rounded((rect.origin.x + rect.size.width) * scale),
                      rounded((rect.origin.y + rect.size.height) * scale)};
    // The widget's id becomes the control id.
    tree->CreateEx(0, kTreeStyle, pixels, placed->platformWindow(), static_cast<UINT>(ensureId()));
    tree->SetBkColor(backgroundColor(placed));
    // Records set without a rebuild have no parents yet; paths and depths read them.
    resetParents();
    // Items are built after parents are linked, and before the font and the header are set.
    rebuildItems();
    updateFont();
    if (tree->header() != nullptr) {
        // A hidden header is still filled, so columnWidths can read its widths.
        if (!hasHeader()) tree->header()->ShowWindow(SW_HIDE);
        fillHeader(placed);
        // The header takes the tree's font.
        tree->header()->SendMessage(WM_SETFONT, tree->SendMessage(WM_GETFONT), TRUE);
    }
    Widget::attachToWindow(placed);
    // Set only after the base attach has run.
    controlCreated_ = true;
}

}  // namespace zel::pui
