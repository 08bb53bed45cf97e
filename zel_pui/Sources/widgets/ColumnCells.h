// The cells of one row of a column view or node of a hierarchical column view, column by
// column: text, editable flag, PNG ids and SVG ids, with the row's id and enabled flag.
// The four per-column vectors are parallel by column index but their lengths are
// independent: readers check each index against the vector they read.
#pragma once
#include <string>
#include <vector>

#include "zel_pui/Sources/widgets/EntryData.h"

namespace zel::pui {

using ColumnTexts = std::vector<std::string>;
using ColumnEditable = std::vector<bool>;
// One ten-id record per column; all zeros is a cell without PNG picture.
using ColumnImageIDs = std::vector<EntryImageIDs>;
// One (light, dark) pair per column; (0, 0) is a cell without SVG picture.
using ColumnSVGIDs = std::vector<EntrySVGIDs>;

class ColumnCells {
public:
    ColumnCells& operator=(const ColumnCells&) = delete;
    virtual ~ColumnCells();

    // The row's key: views find rows by it.
    virtual std::string id() const { return id_; }
    virtual void setID(const std::string& id) { id_ = id; }
    virtual ColumnTexts texts() const { return texts_; }
    virtual void setTexts(const ColumnTexts& texts) { texts_ = texts; }
    // A column beyond the end of the vector is not editable.
    virtual ColumnEditable editable() const { return editable_; }
    virtual void setEditable(const ColumnEditable& editable) { editable_ = editable; }
    virtual ColumnImageIDs imageIDs() const { return imageIDs_; }
    virtual void setImageIDs(const ColumnImageIDs& ids) { imageIDs_ = ids; }
    virtual ColumnSVGIDs svgIDs() const { return svgIDs_; }
    virtual void setSVGIDs(const ColumnSVGIDs& ids) { svgIDs_ = ids; }
    // Stored and handed through; the column views do not read it.
    virtual bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    // Whether both hold the same id, cells and enabled flag.
    bool sameCells(const ColumnCells& other) const;

protected:
    ColumnCells(const std::string& id, const ColumnTexts& texts, const ColumnImageIDs& imageIDs,
                const ColumnSVGIDs& svgIDs, const ColumnEditable& editable, bool enabled);
    ColumnCells(const ColumnCells& other) = default;

private:
    std::string id_;
    ColumnTexts texts_;
    ColumnEditable editable_;
    ColumnImageIDs imageIDs_;
    ColumnSVGIDs svgIDs_;
    bool enabled_;
};

}  // namespace zel::pui
