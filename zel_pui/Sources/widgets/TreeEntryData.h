// The platform side of one node of a tree view: its id, its text or the ids of its
// picture, three flags, its child records and its parent. The tree model
// (HierarchicalEntriesWidget) keeps the records in a tree of pointers and sets the parent
// pointers; the public tree entries own them.
#pragma once
#include <string>
#include <vector>

#include "core/utils/Vector.h"
#include "zel_pui/Sources/widgets/EntryData.h"

namespace zel::pui {

class BaseTreeEntryData;
using TreeEntryRecords = utils::Vector<BaseTreeEntryData*>;

class BaseTreeEntryData {
public:
    // A text row; no picture ids.
    BaseTreeEntryData(const std::string& id, const std::string& text, bool editable, bool enabled, bool expanded);
    // A PNG picture row: no text, not editable, no SVG ids.
    BaseTreeEntryData(const std::string& id, const EntryImageIDs& imageIDs, bool enabled, bool expanded);
    // An SVG picture row: no text, not editable, no PNG ids.
    BaseTreeEntryData(const std::string& id, const EntrySVGIDs& svgIDs, bool enabled, bool expanded);
    // The node's own fields; no children and no parent (copying a subtree is the caller's work).
    BaseTreeEntryData(const BaseTreeEntryData& other);
    BaseTreeEntryData& operator=(const BaseTreeEntryData&) = delete;
    // Deletes the records still in the child list, so a whole subtree goes. An owner that
    // keeps the children elsewhere empties the list first.
    virtual ~BaseTreeEntryData();

    // Null for a top-level node, and for a record that was taken out of its tree.
    virtual BaseTreeEntryData* parent() const { return parent_; }
    // The ids from the topmost ancestor down to this record; only as good as the parent
    // pointers.
    virtual std::vector<std::string> idPath() const;
    // The key among siblings: paths compare ids byte for byte.
    virtual std::string id() const { return id_; }
    virtual void setID(const std::string& id) { id_ = id; }
    // Empty for a picture row.
    virtual std::string text() const { return text_; }
    virtual void setText(const std::string& text) { text_ = text; }
    virtual bool editable() const { return editable_; }
    virtual void setEditable(bool editable) { editable_ = editable; }
    // Light 1x to 4x, then dark 1x to 4x; 0 is no picture at that step.
    virtual EntryImageIDs imageIDs() const { return imageIDs_; }
    virtual void setImageIDs(const EntryImageIDs& ids) { imageIDs_ = ids; }
    // Light, then dark; stored and handed through (the tree view draws PNG pictures only).
    virtual EntrySVGIDs svgIDs() const { return svgIDs_; }
    virtual void setSVGIDs(const EntrySVGIDs& ids) { svgIDs_ = ids; }
    // Stored and handed through; the tree view does not read it.
    virtual bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    // The children are shown; the view writes it when the user expands or collapses.
    virtual bool expanded() const { return expanded_; }
    virtual void setExpanded(bool expanded) { expanded_ = expanded; }
    // A new record of the same class, without children or parent; the caller owns it.
    virtual BaseTreeEntryData* clone() const = 0;

    // The child records in display order, changed through the vector's own operations.
    TreeEntryRecords children;

private:
    // Only the tree model links records to their parents.
    friend class HierarchicalEntriesWidget;

    BaseTreeEntryData(const std::string& id, const std::string& text, bool editable, const EntryImageIDs& imageIDs,
                      const EntrySVGIDs& svgIDs, bool enabled, bool expanded);

    std::string id_;
    std::string text_;
    bool editable_;
    EntryImageIDs imageIDs_;
    EntrySVGIDs svgIDs_;
    bool enabled_;
    bool expanded_;
    BaseTreeEntryData* parent_ = nullptr;  // not owned
};

template <class UserData>
class TreeEntryData;

// A tree record with the client's user data pointer, which it never owns: a clone shares
// the pointee.
template <>
class TreeEntryData<void*> : public BaseTreeEntryData {
public:
    TreeEntryData(const std::string& id, const std::string& text, bool editable, bool enabled, bool expanded,
                  void* userData = nullptr)
        : BaseTreeEntryData(id, text, editable, enabled, expanded), userData_(userData) {}
    TreeEntryData(const std::string& id, const EntryImageIDs& imageIDs, bool enabled, bool expanded,
                  void* userData = nullptr)
        : BaseTreeEntryData(id, imageIDs, enabled, expanded), userData_(userData) {}
    TreeEntryData(const std::string& id, const EntrySVGIDs& svgIDs, bool enabled, bool expanded,
                  void* userData = nullptr)
        : BaseTreeEntryData(id, svgIDs, enabled, expanded), userData_(userData) {}
    TreeEntryData(const TreeEntryData& other) = default;
    ~TreeEntryData() override;

    BaseTreeEntryData* clone() const override { return new TreeEntryData(*this); }
    virtual void* userData() const { return userData_; }
    virtual void setUserData(void* userData) { userData_ = userData; }

private:
    void* userData_;
};

}  // namespace zel::pui
