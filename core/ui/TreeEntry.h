// The public handle of one node of a tree view: an id, one cell value (a text, a PNG or an
// SVG picture), user data, enabled, expanded and editable flags, and an ordered list of
// child nodes. A cheap value: copies and assignments share one counted record, which owns
// the platform record the view draws, so an edit through any handle shows through every
// holder. An entry made with an empty id, a value of another kind, or without the
// framework's globals, is empty: its getters answer empty values, its setters do nothing.
//
// The children listed here and the child records of the platform record are two lists:
// the tree view joins them (HierarchicalView::setEntries and update). Taking a child out
// here also takes its record out of this node's record.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/CellValue.h"

namespace zel::pui {
template <class UserData>
class TreeEntryData;
}

namespace zel::core {

struct __IntTreeEntryContainer;
template <class Entry>
struct TreeNodes;

class TreeEntry {
public:
    using Container = __IntTreeEntryContainer;

    // An empty entry, for the out arguments of popChild and removeChild.
    TreeEntry();
    // The user data is the client's; the entry never frees it. A picture node is never
    // editable, whatever `editable` says.
    TreeEntry(const std::string& id, const CellValue& value, void* userData, bool enabled, bool expanded,
              bool editable);
    TreeEntry(const TreeEntry& other);
    virtual ~TreeEntry();

    virtual TreeEntry& operator=(const TreeEntry& other);
    virtual bool isEmpty() const;
    // The ids from the topmost ancestor the view linked down to this node.
    virtual std::vector<std::string> idPath() const;
    virtual std::string id() const;
    // No check against the siblings.
    virtual void setID(const std::string& id);
    // An SVG picture when either SVG id is set, else a PNG picture when its light or dark
    // 1x id is set, else the text.
    virtual CellValue value() const;
    // Replaces only the part of the value's kind: a text written over a picture shows once
    // the picture's ids are zero.
    virtual void setValue(const CellValue& value);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual void* userData() const;
    virtual void setUserData(void* userData);

    virtual bool hasChild(const std::string& id) const;
    // New handles owned by the caller, sharing the child; null when there is none.
    virtual TreeEntry* childWithID(const std::string& id) const;
    virtual std::uint32_t childCount() const;
    virtual TreeEntry* childAt(std::uint32_t index) const;
    // Appends the entry (ids may repeat). False for an empty entry on either side, and for
    // an entry that is this node or one of its ancestors.
    virtual bool pushChild(const TreeEntry& entry);
    // The last child goes to `entry`; false when there is none.
    virtual bool popChild(TreeEntry& entry);
    // After the first child with `afterID`, or first for ""; false when no child has
    // `afterID`, a child already has the entry's id, or pushChild would refuse it.
    virtual bool insertChild(const std::string& afterID, const TreeEntry& entry);
    // The first child with the id goes to `entry`; false when none has it.
    virtual bool removeChild(const std::string& id, TreeEntry& entry);

    // The same node: all empty entries are equal, and a live entry equals exactly the
    // handles that share it.
    virtual bool operator==(const TreeEntry& other) const;
    virtual bool operator!=(const TreeEntry& other) const;

    // The platform record, or null for an empty entry.
    zel::pui::TreeEntryData<void*>* typedImpl() const;
    // The platform record behind a handle, for the view handles; null for a null or empty
    // handle.
    static zel::pui::TreeEntryData<void*>* impl(const TreeEntry* entry);

protected:
    Container* container_;

private:
    friend struct TreeNodes<TreeEntry>;
};

}  // namespace zel::core
