/*
 * Holds the cells as plain values and compares them field by field.
 */
#include "zel_pui/Sources/widgets/ColumnCells.h"

namespace zel::pui {

// The initializers follow the member order, in which editable comes before the picture ids, not
// the parameter order.
ColumnCells::ColumnCells(const std::string& id, const ColumnTexts& texts, const ColumnImageIDs& imageIDs,
                         const ColumnSVGIDs& svgIDs, const ColumnEditable& editable, bool enabled)
    : id_(id), texts_(texts), editable_(editable), imageIDs_(imageIDs), svgIDs_(svgIDs), enabled_(enabled) {}

ColumnCells::~ColumnCells() = default;

bool ColumnCells::sameCells(const ColumnCells& other) const {
    return id_ == other.id_ && texts_ == other.texts_ && editable_ == other.editable_ &&
           imageIDs_ == other.imageIDs_ && svgIDs_ == other.svgIDs_ && enabled_ == other.enabled_;
}

}  // namespace zel::pui
