// The private records behind the tree entry and tree column entry handles: the counted
// container every handle of one node shares, registered in the core registry under its
// number, and the record that owns the node's platform record and holds the handles of
// its children. The two kinds are alike but count and register apart.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "zel_pui/Sources/widgets/TreeColumnEntryData.h"
#include "zel_pui/Sources/widgets/TreeEntryData.h"

namespace zel::core {

class TreeEntry;
class TreeColumnEntry;

template <class Entry, class Record>
struct __IntTreeNodeData {
    using Children = std::vector<std::shared_ptr<Entry>>;

    explicit __IntTreeNodeData(Record* record) : record(record), children(new Children) {}
    // The children's handles go first; then the record's own child list is emptied without
    // deleting its elements, because those records belong to the children's entries.
    virtual ~__IntTreeNodeData() {
        delete children;
        children = nullptr;
        record->children.clear();
        delete record;
    }
    __IntTreeNodeData(const __IntTreeNodeData&) = delete;
    __IntTreeNodeData& operator=(const __IntTreeNodeData&) = delete;

    Record* record;      // owned
    Children* children;  // owned; the direct children in display order
};

template <class Data>
struct __IntTreeNodeContainer {
    __IntTreeNodeContainer() : id(++lastId) {}
    virtual ~__IntTreeNodeContainer() { delete data; }
    __IntTreeNodeContainer(const __IntTreeNodeContainer&) = delete;
    __IntTreeNodeContainer& operator=(const __IntTreeNodeContainer&) = delete;

    std::uint32_t id;  // tells nodes apart; the registry key
    std::int32_t useCount = 0;
    Data* data = nullptr;  // owned; null for an empty entry

private:
    // Numbers are never reused; every container takes one, even one a copy drops at once.
    static inline std::uint32_t lastId = 0;
};

struct __IntTreeEntryData : __IntTreeNodeData<TreeEntry, zel::pui::TreeEntryData<void*>> {
    using __IntTreeNodeData::__IntTreeNodeData;
};

struct __IntTreeEntryContainer : __IntTreeNodeContainer<__IntTreeEntryData> {};

struct __IntTreeColumnEntryData : __IntTreeNodeData<TreeColumnEntry, zel::pui::TreeColumnEntryData> {
    using __IntTreeNodeData::__IntTreeNodeData;
};

struct __IntTreeColumnEntryContainer : __IntTreeNodeContainer<__IntTreeColumnEntryData> {};

}  // namespace zel::core
