// The tree view, list view and hierarchical column view handles' own state beside their
// widget: the handles of the entries they show, in display order (the roots, for a tree).
#pragma once
#include <memory>
#include <vector>

#include "core/ui/ListEntry.h"
#include "core/ui/TreeColumnEntry.h"
#include "core/ui/TreeEntry.h"
#include "core/ui/detail/__IntWidgetData.h"

namespace zel::core {

template <class Entry>
struct __IntEntryListData : __IntWidgetExtra {
    std::vector<std::shared_ptr<Entry>> entries;
};

using __IntHierarchicalViewData = __IntEntryListData<TreeEntry>;
using __IntListViewData = __IntEntryListData<ListEntry>;
using __IntHierColumnViewData = __IntEntryListData<TreeColumnEntry>;

}  // namespace zel::core
