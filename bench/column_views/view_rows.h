// The rows the column views benchmark shows: row k is "row <k, six digits>", a size and a
// kind, every tenth row with a picture instead of the kind. The same rows as the
// framework's entries, as a tree (100 roots, each with ten middle nodes sharing N/100
// leaves, roots expanded) and as pre-converted UTF-16 texts for the bare controls.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "core/ui/ColumnEntry.h"
#include "core/ui/TreeColumnEntry.h"

namespace colbench {

constexpr std::uint16_t kLightPicture = 101;
constexpr std::uint16_t kDarkPicture = 201;
constexpr int kRoots = 100;
constexpr int kMiddles = 10;

struct RowTexts {
    std::string name, size, kind;
    bool picture = false;
};

inline RowTexts rowTexts(int k) {
    char name[32];
    std::snprintf(name, sizeof name, "row %06d", k);
    static const char* const kinds[] = {"Swatch", "Layer", "Symbol", "Brush", "Graphic style"};
    return {name, std::to_string((k * 7919) % 100000) + " KB", kinds[k % 5], k % 10 == 3};
}

inline std::vector<zel::core::CellValue> cellsOf(const RowTexts& row) {
    std::vector<zel::core::CellValue> cells{zel::core::CellValue(row.name), zel::core::CellValue(row.size)};
    if (row.picture)
        cells.emplace_back(zel::core::ImageIDs(kLightPicture, 0, 0, kDarkPicture, 0, 0));
    else
        cells.emplace_back(row.kind);
    return cells;
}

inline zel::core::ColumnEntry columnEntry(int k) {
    const RowTexts row = rowTexts(k);
    return zel::core::ColumnEntry(row.name, cellsOf(row), {}, true, {false, false, false});
}

inline std::vector<zel::core::ColumnEntry> columnEntries(int count) {
    std::vector<zel::core::ColumnEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) entries.push_back(columnEntry(k));
    return entries;
}

// One row of a bare control: its three texts (a picture cell keeps its kind's text).
struct BareRow {
    std::wstring texts[3];
};

inline std::wstring widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

inline BareRow bareRow(int k) {
    const RowTexts row = rowTexts(k);
    return BareRow{{widened(row.name), widened(row.size), widened(row.kind)}};
}

inline std::vector<BareRow> bareRows(int count) {
    std::vector<BareRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) rows.push_back(bareRow(k));
    return rows;
}

// The tree's node k of the whole numbering: roots 0..99, then middles, then leaves.
struct TreeShape {
    int leaves;
    int leavesUnder(int middle) const {
        const int middles = kRoots * kMiddles;
        return leaves / middles + (middle < leaves % middles ? 1 : 0);
    }
};

inline zel::core::TreeColumnEntry treeEntry(int k, bool expanded) {
    const RowTexts row = rowTexts(k);
    return zel::core::TreeColumnEntry(row.name, cellsOf(row), {}, true, expanded, {false, false, false});
}

// Roots numbered first, then each root's middles, then the leaves in order.
inline std::vector<zel::core::TreeColumnEntry> treeEntries(int leaves) {
    const TreeShape shape{leaves};
    std::vector<zel::core::TreeColumnEntry> roots;
    int next = kRoots + kRoots * kMiddles;
    for (int r = 0; r < kRoots; ++r) {
        zel::core::TreeColumnEntry root = treeEntry(r, true);
        for (int m = 0; m < kMiddles; ++m) {
            const int middleIndex = r * kMiddles + m;
            zel::core::TreeColumnEntry middle = treeEntry(kRoots + middleIndex, false);
            for (int l = shape.leavesUnder(middleIndex); l > 0; --l) middle.pushChild(treeEntry(next++, false));
            root.pushChild(middle);
        }
        roots.push_back(root);
    }
    return roots;
}

}  // namespace colbench
