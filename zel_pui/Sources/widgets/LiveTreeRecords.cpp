/*
 * The live records are kept as a process-wide set of addresses, created on first use. Entering the
 * same address twice and leaving once leaves it absent.
 */
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

#include <unordered_set>

namespace zel::pui {

namespace {

std::unordered_set<const void*>& liveRecords() {
    static std::unordered_set<const void*> records;
    return records;
}

}  // namespace

void enterLiveTreeRecord(const void* record) { liveRecords().insert(record); }

void leaveLiveTreeRecord(const void* record) { liveRecords().erase(record); }

bool isLiveTreeRecord(const void* record) { return record != nullptr && liveRecords().count(record) != 0; }

}  // namespace zel::pui
