#include "core/events/Notification.h"

#include <cstring>

#include "core/events/detail/__IntNotifData.h"
#include "zel_plat/Sources/text/TextConversion.h"

namespace zel::core {

namespace {

template <class T>
T fieldAt(const void* record, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
    return value;
}

// The host's art-objects record: three (64-bit count, pointer to 16-byte UUIDs) pairs.
constexpr std::size_t kUUIDListStride = 16;
constexpr std::size_t kUUIDSize = 16;

// The host's symbol-set record: count at +8, symbol handles at +16, change codes at +24.
constexpr std::size_t kSymbolCountOffset = 8;
constexpr std::size_t kSymbolHandlesOffset = 16;
constexpr std::size_t kSymbolCodesOffset = 24;

}  // namespace

Notification::Notification(__IntNotifData* data) : data_(data) {}

Notification::~Notification() { delete data_; }

NotifierType Notification::type() const { return data_->valid ? data_->type : NoNotifierType; }

ArtObjectsChangedNotification::ArtObjectsChangedNotification(NotifierType type, const void* notifyData)
    : Notification(new __IntArtChgNotifData(type)) {
    if (type != ArtObjectsChangedNotifierType || notifyData == nullptr) return;
    auto& data = own<__IntArtChgNotifData>();
    for (std::size_t list = 0; list < 3; ++list) {
        const auto count = fieldAt<std::uint64_t>(notifyData, list * kUUIDListStride);
        const auto* uuids = fieldAt<const std::uint8_t*>(notifyData, list * kUUIDListStride + 8);
        if (uuids == nullptr) continue;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint8_t* bytes = uuids + i * kUUIDSize;
            data.lists[list].push_back(zel::plat::uuidToString(std::vector<std::uint8_t>(bytes, bytes + kUUIDSize)));
        }
    }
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
    auto& data = own<__IntSymChgNotifData>();
    const auto count = fieldAt<std::int64_t>(notifyData, kSymbolCountOffset);
    auto* const* symbols = fieldAt<void* const*>(notifyData, kSymbolHandlesOffset);
    const auto* codes = fieldAt<const std::int32_t*>(notifyData, kSymbolCodesOffset);
    if (symbols != nullptr && codes != nullptr) {
        for (std::int64_t i = 0; i < count; ++i) {
            data.codes.push_back(codes[i]);
            data.symbols.push_back(symbols[i]);
        }
    }
    data.valid = true;
}

const std::vector<std::int32_t>& ArtSymbolSetChangedNotification::changeCodes() const {
    return own<__IntSymChgNotifData>().codes;
}
const std::vector<void*>& ArtSymbolSetChangedNotification::symbols() const {
    return own<__IntSymChgNotifData>().symbols;
}

}  // namespace zel::core
