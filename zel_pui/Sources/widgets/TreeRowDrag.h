// What the reorder drags of both tree controls (the tree view's and the hierarchical
// column view's) share: the place under the pointer and the row that carries the drop
// line. The controls pass themselves; each has `recordOf` (the live record of an item, or
// null) and the tree control's `HitTest`.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "core/utils/Vector.h"

namespace zel::pui::rowdrag {

using IdPath = std::vector<std::string>;

// Hit tests this far above and below the pointer tell the top of a row from the rest.
constexpr int kRowEdge = 7;

// The after path of the place under a client point: after the row under it, or, in the
// top 7 pixels of a row, after the row above (the first child of the row above when that
// row is the parent); empty when there is no place.
template <class Control>
IdPath dropTargetPath(const Control& tree, int x, int y) {
    const HTREEITEM above = tree.HitTest(CPoint(x, y - kRowEdge));
    const HTREEITEM at = tree.HitTest(CPoint(x, y));
    const HTREEITEM below = tree.HitTest(CPoint(x, y + kRowEdge));
    if (above == nullptr && at == nullptr && below == nullptr) return {};
    const auto* aboveRecord = tree.recordOf(above);
    const auto* atRecord = tree.recordOf(at);
    IdPath abovePath = aboveRecord != nullptr ? aboveRecord->idPath() : IdPath();
    const IdPath atPath = atRecord != nullptr ? atRecord->idPath() : IdPath();
    // Lower part of a row: after that row.
    if (above == at) return abovePath;
    // Top of a row, or just below the last one: after the row above, or first under it
    // when the row above is the parent of the row under the point.
    if (at == below) {
        if (abovePath.size() + 1 == atPath.size()) abovePath.emplace_back();
        return abovePath;
    }
    return {};
}

// Whether a sibling with `previousId` is directly followed by one with `id`.
template <class Record>
bool followsSibling(const utils::Vector<Record*>& siblings, const std::string& previousId, const std::string& id) {
    for (std::size_t i = 0; i + 1 < siblings.size(); ++i) {
        if (siblings[i] == nullptr || siblings[i + 1] == nullptr) continue;
        if (siblings[i + 1]->id() == id && siblings[i]->id() == previousId) return true;
    }
    return false;
}

// Whether the drop line of the place belongs on top of this record's row.
template <class Record>
bool dropLineAbove(const utils::Vector<Record*>& roots, const Record& record, const IdPath& place) {
    const std::size_t n = place.size();
    const IdPath parentPath(place.begin(), place.end() - 1);
    const Record* parent = record.parent();
    if (place.back().empty()) {
        if (n == 1) return !roots.isEmpty() && roots[0] != nullptr && roots[0]->id() == record.id();
        return parent != nullptr && parent->idPath() == parentPath && !parent->children.isEmpty() &&
               parent->children[0] != nullptr && parent->children[0]->id() == record.id();
    }
    if (record.idPath().size() != n) return false;
    if (n == 1) return followsSibling(roots, place[0], record.id());
    return parent != nullptr && parent->idPath() == parentPath &&
           followsSibling(parent->children, place.back(), record.id());
}

}  // namespace zel::pui::rowdrag
