// The column view handle's own state beside its widget: copies of the entries it shows, in
// display order (empty entries included), which keep their row records alive.
#pragma once
#include "core/ui/ColumnEntry.h"
#include "core/ui/detail/__IntTreeViewData.h"

namespace zel::core {

using __IntColumnViewData = __IntEntryListData<ColumnEntry>;

}  // namespace zel::core
