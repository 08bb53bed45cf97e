// The set of tree records that exist. A native tree item keeps a plain pointer to its
// record, and a record can be deleted by its last public entry while an item still names
// it; the views ask here before they read an item's record, and skip it when it has gone.
#pragma once

namespace zel::pui {

// Called by the records' constructors and destructors only.
void enterLiveTreeRecord(const void* record);
void leaveLiveTreeRecord(const void* record);

// Whether the pointer names a tree record (of a tree view or a hierarchical column view)
// that has not been deleted. Null is never live.
bool isLiveTreeRecord(const void* record);

}  // namespace zel::pui
