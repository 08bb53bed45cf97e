/*
 * Runs the native side of the hierarchical column view: a tree control, a header control made as a
 * sibling above it, and an edit control subclassed for in-place cell edits. cellColumnAt and
 * editorX both turn the view's column widths, scaled by the UI scale, into client pixels. A double
 * click on an editable cell stores editEntry_ and editColumn_ and calls EditLabel.
 * OnBeginLabelEdit accepts only that cell, and only while doubleClickRunning_ is set;
 * OnEndLabelEdit writes the new text back and runs the edit callback. Presses and double clicks
 * report the clicked cell only for the duration of the view's callbacks.
 */
#include "zel_pui/Sources/widgets/WinMfcHierColumnView.h"

#include <cstdlib>

#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"

namespace zel::pui {

namespace {

constexpr DWORD kHeaderStyle = WS_CHILD | WS_VISIBLE | HDS_FULLDRAG;
static_assert(kHeaderStyle == 0x50000080);

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int rounded(double value) { return static_cast<int>(geo::roundHalfAwayFromZero(value)); }

int depthOf(const BaseTreeColumnEntryData& record) {
    int depth = 0;
    // Counts ancestors: a top-level record has depth 0 and its child has depth 1.
    for (const BaseTreeColumnEntryData* up = record.parent(); up != nullptr; up = up->parent()) ++depth;
    return depth;
}

// Whether the cell may be edited in place: a text cell without PNG or SVG picture whose
// editable flag is set.
bool editableCell(const BaseTreeColumnEntryData& record, std::int32_t column) {
    const auto c = static_cast<std::size_t>(column);
    if (column < 0 || c >= record.texts().size()) return false;
    const ColumnImageIDs images = record.imageIDs();
    const ColumnSVGIDs svgs = record.svgIDs();
    const ColumnEditable editable = record.editable();
    // A nonzero first id in the column's picture ids marks a picture cell, and a picture cell is
    // never edited.
    if (c < images.size() && images[c][0] != 0) return false;
    if (c < svgs.size() && svgs[c][0] != 0) return false;
    // A column beyond the editable list is not editable.
    return c < editable.size() && editable[c];
}

}  // namespace

// ---- header ----

BEGIN_MESSAGE_MAP(__WinMfcHCVHeader, CHeaderCtrl)
    ON_NOTIFY_REFLECT_EX(HDN_BEGINTRACKA, __WinMfcHCVHeader::OnBeginTrack)
    ON_NOTIFY_REFLECT_EX(HDN_BEGINTRACKW, __WinMfcHCVHeader::OnBeginTrack)
    ON_NOTIFY_REFLECT_EX(HDN_ITEMCHANGEDA, __WinMfcHCVHeader::OnItemChanged)
    ON_NOTIFY_REFLECT_EX(HDN_ITEMCHANGEDW, __WinMfcHCVHeader::OnItemChanged)
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SETCURSOR, __WinMfcHCVHeader::OnSetCursor)
END_MESSAGE_MAP()

bool __WinMfcHCVHeader::locked() const {
    return tree_ != nullptr && tree_->view() != nullptr && tree_->view()->columnWidthsLocked();
}

// Returning TRUE keeps the reflected notification to the header; a *result of TRUE cancels the
// column drag while the widths are locked.
BOOL __WinMfcHCVHeader::OnBeginTrack(NMHDR*, LRESULT* result) {
    *result = locked() ? TRUE : FALSE;
    return TRUE;
}

BOOL __WinMfcHCVHeader::OnItemChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    // The tree paints its cells from the header's widths, so a width change repaints the tree,
    // without erasing first.
    if (tree_ != nullptr && tree_->view() != nullptr && tree_->GetSafeHwnd() != nullptr)
        ::InvalidateRect(tree_->GetSafeHwnd(), nullptr, FALSE);
    return TRUE;
}

void __WinMfcHCVHeader::OnLButtonDblClk(UINT, CPoint) {
    // While the widths are locked, the double click is swallowed so the control's default handling
    // cannot change a width.
    if (!locked()) Default();
}

// While locked, answering TRUE without default handling keeps the control from setting its own
// cursor.
LRESULT __WinMfcHCVHeader::OnSetCursor(WPARAM, LPARAM) { return locked() ? TRUE : Default(); }

// ---- editor ----

BEGIN_MESSAGE_MAP(__WinMfcHCVEdit, CEdit)
    ON_MESSAGE(WM_WINDOWPOSCHANGING, __WinMfcHCVEdit::OnWindowPosChanging)
END_MESSAGE_MAP()

LRESULT __WinMfcHCVEdit::OnWindowPosChanging(WPARAM, LPARAM lp) {
    // Every move or resize of the editor, whoever asks for it, keeps x at the cell's left edge as
    // computed by editorX.
    if (auto* pos = reinterpret_cast<WINDOWPOS*>(lp)) pos->x = x_;
    return Default();
}

// ---- tree ----

ZEL_TREE_CONTROL_MESSAGE_MAP(WinMfcHierColumnView)

WinMfcHierColumnView::~WinMfcHierColumnView() {
    // The header is a separate sibling window, so it is destroyed and deleted explicitly here.
    dropEditor();
    if (header_ != nullptr) {
        header_->DestroyWindow();
        delete header_;
    }
}

BOOL WinMfcHierColumnView::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, style, rect, parent, id);
}

BOOL WinMfcHierColumnView::CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CWnd::CreateEx(exStyle, WC_TREEVIEWW, nullptr, style, rect, parent, id)) return FALSE;
    header_ = new __WinMfcHCVHeader(this);
    // For example, a rect with top 30 and a header height of 20 places the header from 9 to 29,
    // one pixel inside the rect on the left and right.
    const RECT above{rect.left + 1, rect.top - headerHeight_ - 1, rect.right - 1, rect.top - 1};
    // The header is created as a child of the tree's parent, so it sits outside the tree's client
    // area.
    header_->Create(kHeaderStyle, above, parent, id + 1);
    return TRUE;
}

void WinMfcHierColumnView::dropEditor() {
    __WinMfcHCVEdit* editor = editor_;
    if (editor == nullptr) return;
    editor_ = nullptr;
    // The end of an edit is reported from inside the editor's own messages: its object
    // goes once they return, and the tree destroys the window itself.
    if (editor->GetSafeHwnd() != nullptr) editor->UnsubclassWindow();
    editor->DeleteAfterDispatch();
}

int WinMfcHierColumnView::cellColumnAt(HTREEITEM item, CPoint point) const {
    if (view_ == nullptr || view_->window() == nullptr) return -1;
    const double s = view_->uiScale(view_->window());
    RECT r{-1, -1, -1, -1};
    // When the item has no rect, r stays all -1, so the y test below fails for every point.
    if (!GetItemRect(item, &r, TRUE)) r = RECT{-1, -1, -1, -1};
    const std::vector<double> w = view_->columnWidths();
    if (point.y < r.top + 1 || point.y >= r.bottom) return -1;
    double x = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // A negative width counts by its magnitude.
        const double width = std::abs(w[i]);
        // Example at scale 1 with widths 100 and 80 and a label left edge of 40: column 0 spans 42
        // to 98, and column 1 spans 106 to 180.
        const int left = i == 0 ? r.left + rounded(2 * s) : rounded(6 * s + x);
        const int right = i == 0 ? rounded((width - 2) * s) : left + rounded((width - 6) * s);
        if (point.x >= left && point.x < right) return static_cast<int>(i);
        x += s * width;
    }
    return -1;
}

bool WinMfcHierColumnView::editing(const BaseTreeColumnEntryData* record, std::int32_t column) const {
    return editor_ != nullptr && editor_->record() == record && editor_->column() == column;
}

int WinMfcHierColumnView::editorX(const BaseTreeColumnEntryData& record, std::int32_t column) const {
    const double s = view_->uiScale(view_->window());
    if (column > 0) {
        const std::vector<double> w = view_->columnWidths();
        double before = 0;
        // Columns past the end of the width list add nothing.
        for (std::int32_t i = 0; i < column && static_cast<std::size_t>(i) < w.size(); ++i) before += std::abs(w[i]);
        // Example: at scale 2 with widths 100 and 80, column 2's editor goes at 2*180+2 = 362.
        return rounded(s * before + s);
    }
    const int depth = depthOf(record);
    // Column 0 follows the indentation: depth 0 gives 10 points and depth 2 gives 40 points.
    return depth == 0 ? rounded(10 * s) : rounded(20 * s * depth);
}

void WinMfcHierColumnView::OnSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    PluginGlobals* globals = treeControlGlobals();
    // While suppressValueChange is set, selection changes are neither stored nor reported.
    if (view_ == nullptr || globals == nullptr || globals->suppressValueChange) return;
    const auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
    BaseTreeColumnEntryData* record = recordOf(change->itemNew.hItem);
    // The path is cleared first, so a selection without a record leaves it empty.
    view_->storeSelectedIndexPath({});
    if (record == nullptr) return;
    view_->storeSelectedIndexPath(treepaths::indexPathOf(*view_->entries(), static_cast<const BaseTreeColumnEntryData*>(record)));
    view_->valueChanged();
}

// Starts refused (a result of TRUE cancels the label edit). The edit is allowed only for the cell
// the running double click picked, and only while that cell is still an editable text cell. The
// tree's own edit control is then subclassed and given the cell's text in place of the label.
void WinMfcHierColumnView::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    *result = TRUE;
    const auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
    if (!doubleClickRunning_ || view_ == nullptr || treeControlGlobals() == nullptr || view_->entries() == nullptr) return;
    BaseTreeColumnEntryData* record = recordOf(info->item.hItem);
    if (record == nullptr || record != editEntry_ || !editableCell(*record, editColumn_)) return;
    const HWND edit = reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL));
    if (edit == nullptr) return;
    // Any earlier editor object is let go before a new one takes the field.
    dropEditor();
    editor_ = new __WinMfcHCVEdit(editorX(*record, editColumn_), record, editColumn_);
    // If subclassing fails, the new object is dropped and the edit stays refused.
    if (!editor_->SubclassWindow(edit)) {
        dropEditor();
        return;
    }
    const std::wstring text = zel::aip::utf8ToWide(record->texts()[static_cast<std::size_t>(editColumn_)]);
    ::SetWindowTextW(edit, text.c_str());
    *result = FALSE;
}

// Reads the edited cell from the editor before dropping it. The text is applied only when the item
// is that same record, the text pointer is not null (null means the edit was cancelled) and the
// text differs. A result of 0 leaves the tree's own label unchanged.
void WinMfcHierColumnView::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    // The edited cell is the one fixed when the edit started.
    BaseTreeColumnEntryData* edited = editor_ != nullptr ? editor_->record() : nullptr;
    const std::int32_t column = editor_ != nullptr ? editor_->column() : -1;
    dropEditor();
    PluginGlobals* globals = treeControlGlobals();
    const auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
    if (view_ == nullptr || globals == nullptr || view_->entries() == nullptr || info->item.pszText == nullptr) return;
    BaseTreeColumnEntryData* record = recordOf(info->item.hItem);
    if (record == nullptr || record != edited || column < 0) return;
    ColumnTexts texts = record->texts();
    const auto c = static_cast<std::size_t>(column);
    const std::string text = zel::aip::wideToUtf8(info->item.pszText);
    if (c >= texts.size() || texts[c] == text) return;
    texts[c] = text;
    record->setTexts(texts);
    // The edited cell is set on the view only while the callback runs, and cleared afterwards.
    Widget::EventScope scope(view_);
    view_->setEditedCell(record, column);
    if (zel::core::Callback* callback = view_->editCallback()) {
        globals->lastEdited = view_;
        runCallback(callback);
    }
    if (view_ != nullptr) view_->setEditedCell(nullptr, -1);
}

void WinMfcHierColumnView::OnLButtonDblClk(UINT, CPoint point) {
    if (view_ == nullptr) {
        Default();
        return;
    }
    // Not passed on: a double click never opens or closes a node.
    doubleClickRunning_ = true;
    HTREEITEM item = HitTest(point);
    BaseTreeColumnEntryData* record = recordOf(item);
    const int column = record != nullptr ? cellColumnAt(item, point) : -1;
    if (column >= 0) {
        const ColumnEditable editable = record->editable();
        // An editable column starts an edit instead of running the double-click callback; the
        // begin notification arrives inside EditLabel, while doubleClickRunning_ is still true.
        if (static_cast<std::size_t>(column) < editable.size() && editable[static_cast<std::size_t>(column)]) {
            editEntry_ = record;
            editColumn_ = column;
            EditLabel(item);
        } else if (zel::core::Callback* callback = view_->doubleClickCallback()) {
            PluginGlobals* globals = treeControlGlobals();
            if (globals != nullptr) globals->lastCellEvent = view_;
            Widget::EventScope scope(view_);
            view_->setClickedCell(record, column);
            runCallback(callback);
            view_->setClickedCell(nullptr, -1);
        }
    }
    doubleClickRunning_ = false;
}

void WinMfcHierColumnView::OnLButtonDown(UINT flags, CPoint point) {
    if (view_ == nullptr) {
        Default();
        return;
    }
    // The view hears every press, even one that lands outside any cell.
    view_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    UINT where = 0;
    HTREEITEM item = HitTest(point, &where);
    BaseTreeColumnEntryData* record = recordOf(item);
    drag_.arm(record != nullptr ? item : nullptr, point);
    const int column = record != nullptr ? cellColumnAt(item, point) : -1;
    if (column < 0) return;
    PluginGlobals* globals = treeControlGlobals();
    // lastCellEvent is set even when there is no click callback to run.
    if (globals != nullptr) globals->lastCellEvent = view_;
    zel::core::Callback* callback = view_->clickCallback();
    if (callback == nullptr) return;
    Widget::EventScope scope(view_);
    view_->setClickedCell(record, column);
    runCallback(callback);
    view_->setClickedCell(nullptr, -1);
}

}  // namespace zel::pui
