// The platform record of one node of a hierarchical column view: the cells of a column
// row plus its child records, its parent and its expanded flag. The concrete record with
// user data is the tree column entry's; the view keeps plain pointers to the records.
#pragma once
#include <string>
#include <vector>

#include "core/utils/Vector.h"
#include "zel_pui/Sources/widgets/ColumnCells.h"

namespace zel::pui {

class BaseTreeColumnEntryData : public ColumnCells {
public:
    // The picture ids of the other kind stay empty; no children, no parent.
    BaseTreeColumnEntryData(const std::string& id, const ColumnTexts& texts, const ColumnImageIDs& imageIDs,
                            const ColumnEditable& editable, bool enabled, bool expanded);
    BaseTreeColumnEntryData(const std::string& id, const ColumnTexts& texts, const ColumnSVGIDs& svgIDs,
                            const ColumnEditable& editable, bool enabled, bool expanded);
    // The node's own fields; no children and no parent.
    BaseTreeColumnEntryData(const BaseTreeColumnEntryData& other);
    // Deletes the records still in the child list, so a whole subtree goes. An owner that
    // keeps the children elsewhere empties the list first.
    ~BaseTreeColumnEntryData() override;

    // Null for a root, and until the view has linked the record.
    virtual BaseTreeColumnEntryData* parent() const { return parent_; }
    // The ids from the root down to this record; only as good as the parent pointers.
    virtual std::vector<std::string> idPath() const;
    // The view expands the node when it builds its item.
    virtual bool expanded() const { return expanded_; }
    virtual void setExpanded(bool expanded) { expanded_ = expanded; }
    // A new record of the same class, without children or parent; the caller owns it.
    virtual BaseTreeColumnEntryData* clone() const = 0;

    // The child records in display order, changed through the vector's own operations.
    utils::Vector<BaseTreeColumnEntryData*> children;

protected:
    // The view links each record to its parent when it takes the records.
    void linkParent(BaseTreeColumnEntryData* parent) { parent_ = parent; }

private:
    friend class HierColumnEntriesWidget;

    bool expanded_;
    BaseTreeColumnEntryData* parent_ = nullptr;  // not owned
};

// A tree column record with the client's user data, one pointer per column, never
// dereferenced or owned: a clone shares the pointees.
class TreeColumnEntryData : public BaseTreeColumnEntryData {
public:
    using BaseTreeColumnEntryData::BaseTreeColumnEntryData;
    TreeColumnEntryData(const TreeColumnEntryData& other) = default;
    ~TreeColumnEntryData() override;

    BaseTreeColumnEntryData* clone() const override { return new TreeColumnEntryData(*this); }
    virtual std::vector<void*>& userData() { return userData_; }
    virtual void setUserData(const std::vector<void*>& userData) { userData_ = userData; }

private:
    std::vector<void*> userData_;
};

}  // namespace zel::pui
