/*
 * Each of the two base constructors fills one kind of picture ids and leaves the other empty. The
 * destructors have nothing of their own to free: the user-data pointers are not deleted.
 */
#include "zel_pui/Sources/widgets/ColumnEntryData.h"

namespace zel::pui {

BaseColumnEntryData::BaseColumnEntryData(const std::string& id, const ColumnTexts& texts,
                                         const ColumnImageIDs& imageIDs, const ColumnEditable& editable, bool enabled)
    : ColumnCells(id, texts, imageIDs, ColumnSVGIDs(), editable, enabled) {}

BaseColumnEntryData::BaseColumnEntryData(const std::string& id, const ColumnTexts& texts, const ColumnSVGIDs& svgIDs,
                                         const ColumnEditable& editable, bool enabled)
    : ColumnCells(id, texts, ColumnImageIDs(), svgIDs, editable, enabled) {}

BaseColumnEntryData::~BaseColumnEntryData() = default;

ColumnEntryData::~ColumnEntryData() = default;

}  // namespace zel::pui
