// The art-change notifications: their notify-data records built from a user action's lists.
#include <sdk/ai_art_notifiers.h>

#include <aihost/application.h>

namespace aihost {

namespace {
// The cast in uuids reads each 16-byte array as one AIChangedArtUUID, which depends on the two
// having the same size.
static_assert(sizeof(std::array<std::uint8_t, 16>) == sizeof(AIChangedArtUUID));

const AIChangedArtUUID* uuids(const std::vector<std::array<std::uint8_t, 16>>& list) {
    // An empty list passes a null pointer alongside its count of 0.
    return list.empty() ? nullptr : reinterpret_cast<const AIChangedArtUUID*>(list.data());
}
}  // namespace

SPErr Application::fireArtObjectsChanged(const ArtChangeLists& lists) {
    // With the setting off, nothing fires and the call still succeeds.
    if (!settings().notifyArtChanges) return kNoErr;
    AIArtObjectsChangedNotifyData data{lists.inserted.size(), uuids(lists.inserted),
                                             lists.removed.size(),  uuids(lists.removed),
                                             lists.modified.size(), uuids(lists.modified)};
    return fireNotifier(kAIArtObjectsChangedNotifier, &data);
}

SPErr Application::fireSymbolSetChanged(const std::vector<SymbolChange>& entries) {
    std::vector<AIPatternHandle> symbols;
    std::vector<ASInt32> codes;
    for (const SymbolChange& entry : entries) {
        symbols.push_back(entry.symbol);
        codes.push_back(entry.code);
    }
    // symbols and codes are parallel arrays that share one index per entry. Both are locals, so
    // their pointers are valid only during fireNotifier.
    AIArtSymbolSetChangeNotifyData data{nullptr, static_cast<std::int64_t>(entries.size()), symbols.data(),
                                        codes.data()};
    return fireNotifier(kAIArtSymbolSetDetailedChangeNotifier, &data);
}

}  // namespace aihost
