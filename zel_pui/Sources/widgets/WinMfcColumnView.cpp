/*
 * Handles the column view's list control, turning client points into rows of view_->entries() and
 * into cells laid out from the view's column widths, and calling the view's click, double-click
 * and edit runners. A press arms drag detection and may run a cell click; a move past the drag
 * distance starts the reorder drag; a release selects the row and ends any drag. A double click on
 * an editable cell starts the label edit, which onBeginLabelEdit checks and onEndLabelEdit writes
 * back to the row's texts. forgetView clears view_, and handlers check it again after Default().
 * The header and editor subclasses lock the column widths and pin the editor's left edge.
 */
#include "zel_pui/Sources/widgets/WinMfcColumnView.h"

#include <cstdlib>

#include "aip/PluginGlobals.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

namespace {

// Row heights in points: panels, and the larger dialog font.
constexpr double kPanelRowHeight = 14.0;
constexpr double kDialogRowHeight = 17.0;

// Null until the host's plugin globals exist; handlers that get null leave the list to its default
// processing.
PluginGlobals* controlGlobals() {
    return zel::aip::PluginGlobals::existing() != nullptr ? uiGlobals() : nullptr;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int rounded(double value) { return static_cast<int>(geo::roundHalfAwayFromZero(value)); }

}  // namespace

BEGIN_MESSAGE_MAP(WinMfcColumnView, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, WinMfcColumnView::onCustomDraw)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, WinMfcColumnView::onItemChanged)
    ON_NOTIFY_REFLECT(LVN_BEGINLABELEDITW, WinMfcColumnView::onBeginLabelEdit)
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDITW, WinMfcColumnView::onEndLabelEdit)
    ON_NOTIFY_REFLECT(LVN_BEGINDRAG, WinMfcColumnView::onBeginDrag)
    ON_NOTIFY_REFLECT(NM_SETFOCUS, WinMfcColumnView::onSetFocus)
    ON_NOTIFY_REFLECT(NM_KILLFOCUS, WinMfcColumnView::onKillFocus)
    ON_WM_MEASUREITEM_REFLECT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

WinMfcColumnView::~WinMfcColumnView() {
    // The header, editor and drag images are owned here and freed with the control.
    delete header_;
    delete editor_;
    delete dragImages_;
}

BOOL WinMfcColumnView::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

// The header subclass is made once, only when creation succeeded and the list has a header;
// otherwise header_ stays null and headerControl falls back to GetHeaderCtrl.
BOOL WinMfcColumnView::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    const BOOL created = CListCtrl::CreateEx(dwExStyle, dwStyle, rect, pParentWnd, nID);
    const auto header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    if (created && header != nullptr && header_ == nullptr) {
        header_ = new __WinMfcCVHeader(view_);
        header_->SubclassWindow(header);
    }
    return created;
}

CHeaderCtrl* WinMfcColumnView::headerControl() const { return header_ != nullptr ? header_ : GetHeaderCtrl(); }

// The header loses the view too, after which locked() reads false.
void WinMfcColumnView::forgetView() {
    view_ = nullptr;
    if (header_ != nullptr) header_->forgetView();
}

// HitTest gives -1 off every item; a hit whose record is null also yields -1.
std::int32_t WinMfcColumnView::rowAt(CPoint point) const {
    const int row = HitTest(point);
    return rowRecord(row) != nullptr ? row : -1;
}

// Null for a negative row, for a row past the entries, or once the view is gone. The negative
// check comes before the unsigned cast, so the cast cannot wrap.
BaseColumnEntryData* WinMfcColumnView::rowRecord(std::int32_t row) const {
    if (view_ == nullptr || row < 0) return nullptr;
    ColumnRows* rows = view_->entries();
    return static_cast<std::uint64_t>(row) < rows->size() ? (*rows)[static_cast<std::uint64_t>(row)] : nullptr;
}

// Cells run left to right by the summed widths in points times the scale, each inset 2 points at
// the left and narrowed by 2 points. With s = 1.5 and widths {100, 80}, column 0 spans left+3 to
// left+150 and column 1 spans left+153 to left+270. PtInRect leaves out the right edge, so x =
// left+150 to left+152 is a gap and returns -1.
std::int32_t WinMfcColumnView::cellColumnAt(std::int32_t row, CPoint point) const {
    RECT bounds{};
    if (view_ == nullptr || !GetItemRect(row, &bounds, LVIR_BOUNDS)) return -1;
    const double s = view_->uiScale(view_->window());
    const std::vector<double> widths = view_->columnWidths();
    double x = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        RECT cell{};
        cell.left = bounds.left + rounded(2 * s + x);
        cell.top = bounds.top + rounded(s);
        cell.right = cell.left + rounded((widths[c] - 2) * s);
        cell.bottom = bounds.bottom + rounded(s) - 1;
        if (PtInRect(&cell, point)) return static_cast<std::int32_t>(c);
        x += s * widths[c];
    }
    return -1;
}

// At scale 1.5 a panel row is rounded(21) = 21 pixels and a dialog row is rounded(25.5) = 26.
void WinMfcColumnView::MeasureItem(LPMEASUREITEMSTRUCT measure) {
    if (view_ == nullptr || measure == nullptr) return;
    Window* window = view_->window();
    const double points = isDialogWindow(window) ? kDialogRowHeight : kPanelRowHeight;
    measure->itemHeight = static_cast<UINT>(rounded(points * view_->uiScale(window)));
}

// Only an item turning selected reports a change. Deselection and other state changes do not, and
// nothing is reported while suppressValueChange is set.
void WinMfcColumnView::onItemChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    PluginGlobals* globals = controlGlobals();
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    if (view_ == nullptr || globals == nullptr || globals->suppressValueChange) return;
    if (!(change->uOldState & LVIS_SELECTED) && (change->uNewState & LVIS_SELECTED)) view_->valueChanged();
}

void WinMfcColumnView::onSetFocus(NMHDR*, LRESULT* result) {
    *result = 0;
    if (view_ != nullptr) view_->focused();
}

void WinMfcColumnView::onKillFocus(NMHDR*, LRESULT* result) {
    *result = 0;
    if (view_ != nullptr) view_->blurred();
}

// Every press re-arms drag detection with its row, and a press off a row stores -1, which disarms
// it. Only a press inside a cell records pressRow_ and pressColumn_ and runs the click; the gaps
// run nothing.
void WinMfcColumnView::OnLButtonDown(UINT flags, CPoint point) {
    if (controlGlobals() == nullptr || view_ == nullptr || view_->window() == nullptr) {
        Default();
        return;
    }
    // Not passed on: the list itself neither selects, focuses nor edits on a press.
    view_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    const std::int32_t row = rowAt(point);
    armedRow_ = row;
    armedPoint_ = point;
    if (row < 0) return;
    const std::int32_t column = cellColumnAt(row, point);
    if (column < 0) return;
    pressRow_ = row;
    pressColumn_ = column;
    view_->runClick(rowRecord(row), column);
}

// Disarms the drag before the default processing. Only a release on an existing item selects and
// focuses that item, and then focuses the view.
void WinMfcColumnView::OnLButtonUp(UINT flags, CPoint point) {
    if (view_ == nullptr) {
        Default();
        return;
    }
    armedRow_ = -1;
    view_->mouseUp(mouseModifiers(flags));
    Default();
    if (view_ == nullptr) return;
    const int row = HitTest(point);
    if (row >= 0 && row < GetItemCount()) {
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (view_ != nullptr) view_->focus();
    }
    if (dragging_) endDrag(point);
}

// editingAllowed_ is true only inside this handler, so onBeginLabelEdit refuses every label edit
// that EditLabel does not start from here.
void WinMfcColumnView::OnLButtonDblClk(UINT, CPoint point) {
    if (view_ == nullptr) {
        Default();
        return;
    }
    // Not passed on.
    editingAllowed_ = true;
    const std::int32_t row = rowAt(point);
    const std::int32_t column = row >= 0 ? cellColumnAt(row, point) : -1;
    if (column >= 0) {
        BaseColumnEntryData* record = rowRecord(row);
        // An editable cell starts the in-place edit and fixes pressColumn_ for onBeginLabelEdit;
        // any other cell runs the double-click.
        const ColumnEditable editable = record->editable();
        if (static_cast<std::size_t>(column) < editable.size() && editable[static_cast<std::size_t>(column)]) {
            pressRow_ = row;
            pressColumn_ = column;
            EditLabel(row);
        } else {
            view_->runDoubleClick(record, column);
        }
    }
    editingAllowed_ = false;
}

void WinMfcColumnView::OnMouseMove(UINT flags, CPoint point) {
    if (view_ == nullptr || view_->window() == nullptr || !trackMouseMove(*view_, *view_, m_hWnd, flags, point)) {
        Default();
        return;
    }
    Default();
    if (view_ == nullptr) return;
    // The drag starts once: the armed row is cleared first, and beginDrag gets the original press
    // point. With SM_CXDRAG at 4 and a press at x = 10, a move to 15 starts the drag and a move to
    // 14 does not.
    if (armedRow_ >= 0 && (flags & MK_LBUTTON) != 0 && !dragging_ &&
        (std::abs(point.x - armedPoint_.x) > GetSystemMetrics(SM_CXDRAG) ||
         std::abs(point.y - armedPoint_.y) > GetSystemMetrics(SM_CYDRAG))) {
        const std::int32_t row = armedRow_;
        armedRow_ = -1;
        beginDrag(row, armedPoint_);
    }
    if (dragging_) followDrag(point);
}

void WinMfcColumnView::OnMouseLeave() {
    if (view_ != nullptr) trackMouseLeave(*view_, *view_);
    Default();
}

void WinMfcColumnView::OnRButtonDown(UINT flags, CPoint point) {
    if (view_ != nullptr) view_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

void WinMfcColumnView::OnRButtonUp(UINT flags, CPoint) {
    if (view_ != nullptr) view_->mouseUp(mouseModifiers(flags));
    Default();
}

// A result of 1 refuses the edit. It turns to 0 only after every check passes: editing allowed, a
// record, a column within the texts, no image or SVG in the cell, the column editable, and an edit
// control present.
void WinMfcColumnView::onBeginLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 1;
    const auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
    const std::int32_t item = info->item.iItem;
    BaseColumnEntryData* record = rowRecord(item);
    if (!editingAllowed_ || controlGlobals() == nullptr || record == nullptr) return;
    const std::int32_t column = pressColumn_;
    const ColumnTexts texts = record->texts();
    if (column < 0 || static_cast<std::size_t>(column) >= texts.size()) return;
    const auto c = static_cast<std::size_t>(column);
    const ColumnImageIDs images = record->imageIDs();
    if (c < images.size() && images[c][0] != 0) return;
    const ColumnSVGIDs svgs = record->svgIDs();
    if (c < svgs.size() && svgs[c][0] != 0) return;
    const ColumnEditable editable = record->editable();
    if (c >= editable.size() || !editable[c]) return;
    CEdit* labelEditor = GetEditControl();
    if (labelEditor == nullptr) return;
    // The editor's left edge is s for the first column. For a later column it is the preceding
    // widths plus 5 points, times the scale: with s = 2, widths {100, 60} and column 1, x = 200 +
    // 10 = 210.
    const double s = view_->uiScale(view_->window());
    double x = s;
    if (column > 0) {
        const std::vector<double> widths = view_->columnWidths();
        double sum = 0;
        for (std::size_t i = 0; i < c && i < widths.size(); ++i) sum += widths[i];
        x = s * sum + 5 * s;
    }
    const HWND editorWindow = labelEditor->GetSafeHwnd();
    // Any earlier editor object is replaced. The new one records the cell, so presses during the
    // edit cannot move it.
    delete editor_;
    editor_ = new __WinMfcCVEdit(rounded(x), item, column);
    editor_->SubclassWindow(editorWindow);
    ::SetWindowTextW(editorWindow, zel::aip::utf8ToWide(texts[c]).c_str());
    *result = 0;
}

// The cell is taken from the editor before it is released, and editor_ is cleared on every end,
// even a cancelled one. A null pszText means the edit was cancelled. A row that no longer matches
// the editor's row writes nothing.
void WinMfcColumnView::onEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    // The edited cell is the one fixed when the edit started, whatever was pressed since.
    const std::int32_t row = editor_ != nullptr ? editor_->row() : -1;
    const std::int32_t column = editor_ != nullptr ? editor_->column() : -1;
    if (editor_ != nullptr) {
        editor_->DeleteAfterDispatch();
        editor_ = nullptr;
    }
    const auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
    BaseColumnEntryData* record = rowRecord(info->item.iItem);
    if (controlGlobals() == nullptr || info->item.pszText == nullptr || record == nullptr || row != info->item.iItem ||
        column < 0)
        return;
    ColumnTexts texts = record->texts();
    const std::string edited = zel::aip::wideToUtf8(info->item.pszText);
    // Unchanged text neither updates the record nor runs the edit.
    if (static_cast<std::size_t>(column) >= texts.size() || texts[static_cast<std::size_t>(column)] == edited) return;
    texts[static_cast<std::size_t>(column)] = edited;
    record->setTexts(texts);
    view_->runEdit(record, column);
}

bool WinMfcColumnView::editedCell(std::int32_t row, std::int32_t column) const {
    return editor_ != nullptr && editor_->row() == row && editor_->column() == column;
}

BEGIN_MESSAGE_MAP(__WinMfcCVHeader, CHeaderCtrl)
    ON_NOTIFY_REFLECT(HDN_BEGINTRACKA, __WinMfcCVHeader::onBeginTrack)
    ON_NOTIFY_REFLECT(HDN_BEGINTRACKW, __WinMfcCVHeader::onBeginTrack)
    ON_MESSAGE(WM_LBUTTONDBLCLK, __WinMfcCVHeader::OnLButtonDblClk)
    ON_MESSAGE(WM_SETCURSOR, __WinMfcCVHeader::OnSetCursor)
END_MESSAGE_MAP()

bool __WinMfcCVHeader::locked() const { return view_ != nullptr && view_->columnWidthsLocked(); }

// A result of 1 stops the header from tracking a divider while the widths are locked. Both the
// ANSI and the wide notification arrive here.
void __WinMfcCVHeader::onBeginTrack(NMHDR*, LRESULT* result) { *result = locked() ? 1 : 0; }

LRESULT __WinMfcCVHeader::OnLButtonDblClk(WPARAM, LPARAM) {
    // Locked: no automatic sizing on a divider.
    return locked() ? 0 : Default();
}

LRESULT __WinMfcCVHeader::OnSetCursor(WPARAM, LPARAM) {
    // Locked: the cursor never turns into the sizing arrow.
    return locked() ? TRUE : Default();
}

BEGIN_MESSAGE_MAP(__WinMfcCVEdit, CEdit)
    ON_MESSAGE(WM_WINDOWPOSCHANGING, __WinMfcCVEdit::OnWindowPosChanging)
END_MESSAGE_MAP()

LRESULT __WinMfcCVEdit::OnWindowPosChanging(WPARAM, LPARAM lParam) {
    // Only x is replaced; the list's y, size and flags stand, so every placement keeps the
    // editor's left edge at the cell's.
    if (auto* pos = reinterpret_cast<WINDOWPOS*>(lParam)) pos->x = x_;
    return Default();
}

}  // namespace zel::pui
