// Reordering rows by dragging (WinMfcTreeControl.h and TreeRowDrag.h run the drag and
// paint the drop line): the place under the pointer. Nothing here moves a record; the
// client's reorder callback does.
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/TreeRowDrag.h"
#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

namespace zel::pui {

WinMfcHierarchicalView::IdPath WinMfcHierarchicalView::dropTargetPath(int x, int y) const {
    return rowdrag::dropTargetPath(*this, x, y);
}

}  // namespace zel::pui
