// The public handle of one node of a hierarchical column view: an id, one cell value per
// column, one user data pointer and one editable flag per column, enabled and expanded
// flags, and an ordered list of child nodes. It shares, empties and joins like TreeEntry;
// only the cells differ: PNG and SVG cells are kept side by side, as in a column entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/CellValue.h"

namespace zel::pui {
class TreeColumnEntryData;
}

namespace zel::core {

struct __IntTreeColumnEntryContainer;
template <class Entry>
struct TreeNodes;

class TreeColumnEntry {
public:
    using Container = __IntTreeColumnEntryContainer;

    // An empty entry, for the out arguments of popChild and removeChild.
    TreeColumnEntry();
    // The user data are the client's; the entry never frees them. A value of another kind
    // makes no column, so the following values move one column left.
    TreeColumnEntry(const std::string& id, const std::vector<CellValue>& values, const std::vector<void*>& userData,
                    bool enabled, bool expanded, const std::vector<bool>& editable);
    TreeColumnEntry(const TreeColumnEntry& other);
    virtual ~TreeColumnEntry();

    virtual TreeColumnEntry& operator=(const TreeColumnEntry& other);
    virtual bool isEmpty() const;
    virtual std::vector<std::string> idPath() const;
    virtual std::string id() const;
    virtual void setID(const std::string& id);
    virtual std::vector<CellValue> values() const;
    virtual void setValues(const std::vector<CellValue>& values);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual std::vector<bool> editable() const;
    virtual void setEditable(const std::vector<bool>& editable);
    virtual std::vector<void*> userData() const;
    virtual void setUserData(const std::vector<void*>& userData);

    // The child operations follow TreeEntry's rules.
    virtual bool hasChild(const std::string& id) const;
    virtual TreeColumnEntry* childWithID(const std::string& id) const;
    virtual std::uint32_t childCount() const;
    virtual TreeColumnEntry* childAt(std::uint32_t index) const;
    virtual bool pushChild(const TreeColumnEntry& entry);
    virtual bool popChild(TreeColumnEntry& entry);
    virtual bool insertChild(const std::string& afterID, const TreeColumnEntry& entry);
    virtual bool removeChild(const std::string& id, TreeColumnEntry& entry);

    virtual bool operator==(const TreeColumnEntry& other) const;
    virtual bool operator!=(const TreeColumnEntry& other) const;

    // The platform record, or null for an empty entry.
    zel::pui::TreeColumnEntryData* typedImpl() const;
    static zel::pui::TreeColumnEntryData* impl(const TreeColumnEntry* entry);

protected:
    Container* container_;

private:
    friend struct TreeNodes<TreeColumnEntry>;
};

}  // namespace zel::core
