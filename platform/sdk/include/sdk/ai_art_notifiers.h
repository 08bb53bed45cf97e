// The art-change notifications and the notify-data records they carry.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIArtObjectsChangedNotifier = "AI Art Objects Changed Notifier";
constexpr const char* kAIArtSymbolSetDetailedChangeNotifier = "AI Art Symbol Set Detailed Change Notifier";

// One UUID of an art object: 16 bytes.
typedef std::uint8_t AIChangedArtUUID[16];

// Notify data of "AI Art Objects Changed Notifier": the UUIDs of the art inserted,
// removed and modified by one user action.
struct AIArtObjectsChangedNotifyData {
    std::uint64_t insertedCount;
    const AIChangedArtUUID* inserted;
    std::uint64_t removedCount;
    const AIChangedArtUUID* removed;
    std::uint64_t modifiedCount;
    const AIChangedArtUUID* modified;
};
static_assert(offsetof(AIArtObjectsChangedNotifyData, insertedCount) == 0);
static_assert(offsetof(AIArtObjectsChangedNotifyData, inserted) == 8);
static_assert(offsetof(AIArtObjectsChangedNotifyData, removedCount) == 16);
static_assert(offsetof(AIArtObjectsChangedNotifyData, removed) == 24);
static_assert(offsetof(AIArtObjectsChangedNotifyData, modifiedCount) == 32);
static_assert(offsetof(AIArtObjectsChangedNotifyData, modified) == 40);

// Notify data of "AI Art Symbol Set Detailed Change Notifier": count symbols (pattern
// handles) with a change code each.
struct AIArtSymbolSetChangeNotifyData {
    void* reserved;  // 0: a host field the system does not read
    std::int64_t count;
    const AIPatternHandle* symbols;
    const ASInt32* changes;
};
static_assert(offsetof(AIArtSymbolSetChangeNotifyData, count) == 8);
static_assert(offsetof(AIArtSymbolSetChangeNotifyData, symbols) == 16);
static_assert(offsetof(AIArtSymbolSetChangeNotifyData, changes) == 24);
