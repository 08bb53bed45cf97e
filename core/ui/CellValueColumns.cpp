/*
 * Converts lists of cell values to and from three parallel columns of texts, PNG id records and
 * SVG id pairs, the shape the platform column record stores. Splitting pads the unused columns of
 * each value with blanks. Joining reads each row's kind back from whichever column holds nonzero
 * ids.
 */
#include "core/ui/detail/CellValueColumns.h"

#include <algorithm>

namespace zel::core {

// Light ids fill the record from slot 0 and dark ids from slot 5; untouched slots stay zero.
zel::pui::EntryImageIDs imageIDsRecord(const ImageIDs& ids) {
    zel::pui::EntryImageIDs record{};
    std::copy(ids.light.begin(), ids.light.end(), record.begin());
    std::copy(ids.dark.begin(), ids.dark.end(), record.begin() + 5);
    return record;
}

ImageIDs imageIDsFromRecord(const zel::pui::EntryImageIDs& record) {
    ImageIDs ids;
    std::copy(record.begin(), record.begin() + 5, ids.light.begin());
    std::copy(record.begin() + 5, record.end(), ids.dark.begin());
    return ids;
}

// Every known value adds one entry to each column, so the three columns stay the same length; a
// value of unknown type adds nothing.
CellColumns splitCellValues(const std::vector<CellValue>& values) {
    CellColumns columns;
    for (const CellValue& value : values) {
        switch (value.type()) {
            case CellValue::TextType:
                columns.texts.push_back(value.text());
                columns.imageIDs.push_back({});
                columns.svgIDs.push_back({});
                break;
            case CellValue::ImageIDsType:
                columns.texts.emplace_back();
                columns.imageIDs.push_back(imageIDsRecord(value.imageIDs()));
                columns.svgIDs.push_back({});
                break;
            case CellValue::SVGIDsType:
                columns.texts.emplace_back();
                columns.imageIDs.push_back({});
                columns.svgIDs.push_back({value.svgIDs().first, value.svgIDs().second});
                break;
            default:
                break;
        }
    }
    return columns;
}

std::vector<CellValue> joinCellValues(const CellColumns& columns) {
    const std::size_t count =
        std::max({columns.texts.size(), columns.imageIDs.size(), columns.svgIDs.size()});
    std::vector<CellValue> values;
    for (std::size_t i = 0; i < count; ++i) {
        // SVG ids win over PNG ids, which win over text. Only the first light and first dark PNG
        // ids (slots 0 and 5) are tested. A split text row has zero ids in both columns, so it
        // reads back as its text.
        if (i < columns.svgIDs.size() && (columns.svgIDs[i][0] != 0 || columns.svgIDs[i][1] != 0)) {
            values.emplace_back(SVGIDs(columns.svgIDs[i][0], columns.svgIDs[i][1]));
        } else if (i < columns.imageIDs.size() && (columns.imageIDs[i][0] != 0 || columns.imageIDs[i][5] != 0)) {
            values.emplace_back(imageIDsFromRecord(columns.imageIDs[i]));
        } else if (i < columns.texts.size()) {
            values.emplace_back(columns.texts[i]);
        }
    }
    return values;
}

void storeCellValues(zel::pui::ColumnCells& record, const std::vector<CellValue>& values) {
    const CellColumns columns = splitCellValues(values);
    record.setTexts(columns.texts);
    record.setImageIDs(columns.imageIDs);
    record.setSVGIDs(columns.svgIDs);
}

}  // namespace zel::core
