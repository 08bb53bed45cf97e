// Cell values and the per-column vectors of the platform row records, both ways. Shared
// by the column entries and the tree column entries, which keep their cells alike.
#pragma once
#include <vector>

#include "core/ui/CellValue.h"
#include "zel_pui/Sources/widgets/ColumnCells.h"

namespace zel::core {

struct CellColumns {
    zel::pui::ColumnTexts texts;
    zel::pui::ColumnImageIDs imageIDs;
    zel::pui::ColumnSVGIDs svgIDs;
};

// One element per value in each vector: the value's own text or ids, "" or zeros for the
// other kinds. A value of any other type makes no column, so the next moves left.
CellColumns splitCellValues(const std::vector<CellValue>& values);

// One value per column while any vector has an element there: the SVG picture when its
// pair is not (0, 0), else the PNG picture when its light or dark 1x id is set, else the
// text (an empty one too).
std::vector<CellValue> joinCellValues(const CellColumns& columns);

// The record's vectors replaced by the values' columns, all three.
void storeCellValues(zel::pui::ColumnCells& record, const std::vector<CellValue>& values);

zel::pui::EntryImageIDs imageIDsRecord(const ImageIDs& ids);
ImageIDs imageIDsFromRecord(const zel::pui::EntryImageIDs& record);

}  // namespace zel::core
