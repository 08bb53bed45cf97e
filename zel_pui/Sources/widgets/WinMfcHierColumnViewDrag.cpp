// Reordering entries by dragging (WinMfcTreeControl.h and TreeRowDrag.h run the drag and
// paint the drop line): the place under the pointer.
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/TreeRowDrag.h"
#include "zel_pui/Sources/widgets/WinMfcHierColumnView.h"

namespace zel::pui {

WinMfcHierColumnView::IdPath WinMfcHierColumnView::dropTargetPath(int x, int y) const {
    if (view_ == nullptr || view_->window() == nullptr) return {};
    return rowdrag::dropTargetPath(*this, x, y);
}

}  // namespace zel::pui
