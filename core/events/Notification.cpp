/*
 * Builds notification objects from the host's raw notify records. Each constructor copies the
 * payload into a private data record that the base class owns and deletes. The record is marked
 * valid only after a successful copy, so a wrong notifier type or missing notify data leaves a
 * notification whose type() reports NoNotifierType and whose lists are empty. The accessors return
 * references into that owned record.
 */
#include "core/events/Notification.h"

#include <sdk/ai_art_notifiers.h>
#include <sdk/ai_uuid.h>

#include "aip/Suite.h"
#include "core/events/detail/__IntNotifData.h"
#include "zel_plat/Sources/text/TextConversion.h"

namespace zel::core {

namespace {

// Turns count host UUIDs into text, one string per UUID, in the host's order. A null array gives
// an empty list whatever the count says, and a count of 0 gives an empty list too.
std::vector<std::string> uuidTexts(std::uint64_t count, const AIChangedArtUUID* uuids) {
    std::vector<std::string> texts;
    if (uuids == nullptr) return texts;
    for (std::uint64_t i = 0; i < count; ++i) {
        // Each UUID's raw bytes, sizeof one array element long, are copied into a byte vector
        // before conversion.
        texts.push_back(zel::plat::uuidToString(std::vector<std::uint8_t>(uuids[i], uuids[i] + sizeof uuids[i])));
    }
    return texts;
}

}  // namespace

Notification::Notification(__IntNotifData* data) : data_(data) {}

Notification::~Notification() { delete data_; }

// An invalid notification reports NoNotifierType even though its data record holds the type it was
// built with.
NotifierType Notification::type() const { return data_->valid ? data_->type : NoNotifierType; }

ArtObjectsChangedNotification::ArtObjectsChangedNotification(NotifierType type, const void* notifyData)
    : Notification(new __IntArtChgNotifData(type)) {
    // The UUID suite is requested before the type and data checks, so it is requested even for
    // notifications that end up invalid.
    zel::aip::Suite::ensure(kAIUUIDSuite, kAIUUIDSuiteVersion, &sAIUUID);
    if (type != ArtObjectsChangedNotifierType || notifyData == nullptr) return;
    const auto& record = *static_cast<const AIArtObjectsChangedNotifyData*>(notifyData);
    auto& data = own<__IntArtChgNotifData>();
    // Slots 0, 1 and 2 hold the inserted, removed and modified lists, matching the three accessors
    // below.
    data.lists[0] = uuidTexts(record.insertedCount, record.inserted);
    data.lists[1] = uuidTexts(record.removedCount, record.removed);
    data.lists[2] = uuidTexts(record.modifiedCount, record.modified);
    data.valid = true;
}

const std::vector<std::string>& ArtObjectsChangedNotification::insertedUUIDs() const {
    return own<__IntArtChgNotifData>().lists[0];
}
const std::vector<std::string>& ArtObjectsChangedNotification::removedUUIDs() const {
    return own<__IntArtChgNotifData>().lists[1];
}
const std::vector<std::string>& ArtObjectsChangedNotification::modifiedUUIDs() const {
    return own<__IntArtChgNotifData>().lists[2];
}

ArtSymbolSetChangedNotification::ArtSymbolSetChangedNotification(NotifierType type, const void* notifyData)
    : Notification(new __IntSymChgNotifData(type)) {
    if (type != ArtSymbolSetDetailedChangeNotifierType || notifyData == nullptr) return;
    const auto& record = *static_cast<const AIArtSymbolSetChangeNotifyData*>(notifyData);
    auto& data = own<__IntSymChgNotifData>();
    // Arrays the host left out count as empty.
    if (record.symbols != nullptr && record.changes != nullptr) {
        // The count is signed, so a zero or negative count adds nothing. Codes and symbols are
        // pushed in step, so both lists keep equal length.
        for (std::int64_t i = 0; i < record.count; ++i) {
            data.codes.push_back(record.changes[i]);
            data.symbols.push_back(record.symbols[i]);
        }
    }
    // Valid even when the host left out the arrays, in which case both lists are empty.
    data.valid = true;
}

const std::vector<std::int32_t>& ArtSymbolSetChangedNotification::changeCodes() const {
    return own<__IntSymChgNotifData>().codes;
}
const std::vector<void*>& ArtSymbolSetChangedNotification::symbols() const {
    return own<__IntSymChgNotifData>().symbols;
}

}  // namespace zel::core
