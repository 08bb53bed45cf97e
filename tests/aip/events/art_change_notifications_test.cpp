/*
 * Tests how art-change notifications decode the host's records. ArtObjectsChangedNotification
 * turns the inserted, removed and modified UUID arrays into lists of lowercase, hyphenated text in
 * the host's order, and ArtSymbolSetChangedNotification pairs each change code with its symbol
 * pointer. A notification built with the wrong notifier type or without a record reports type zero
 * and empty lists. The last test fires real host notifiers and reads each notification back
 * through the dispatcher's current NotifyMessage. The byte buffers built by the helpers hold
 * consecutive 16-byte UUIDs.
 */
#include <sdk/ai_art_notifiers.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aip/action_callback.h"
#include "core/events/Message.h"
#include "core/events/Notification.h"
#include "core/events/Notifier.h"
#include "core/events/NotifierType.h"
#include "support/fixtures/running_plugin.h"

using zel::core::ArtObjectsChangedNotification;
using zel::core::ArtSymbolSetChangedNotification;
using zel::core::NotifierType;

namespace {

using ArtObjectsRecord = AIArtObjectsChangedNotifyData;
using SymbolSetRecord = AIArtSymbolSetChangeNotifyData;

// Views of a byte buffer as the host's arrays of UUIDs.
const AIChangedArtUUID* asUUIDs(const std::vector<std::uint8_t>& bytes, std::size_t first = 0) {
    // Points at the UUID with index first, 16 bytes each, so first=2 starts at byte 32. There is
    // no bounds check: the caller keeps the buffer alive and large enough.
    return reinterpret_cast<const AIChangedArtUUID*>(bytes.data() + 16 * first);
}

std::vector<std::uint8_t> uuidBytes(std::uint8_t first, std::size_t count) {
    // Fills count UUIDs with byte values rising from first and wrapping mod 256. For example,
    // (0x80, 3) gives bytes 0x80 to 0xaf.
    std::vector<std::uint8_t> bytes(16 * count);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

class ArtChangeNotifications : public RunningPlugin {
protected:
    // The ledger must be clean after shutdown, so notifications and notifiers leave nothing held.
    void TearDown() override {
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }
};

}  // namespace

TEST_F(ArtChangeNotifications, ArtObjectListsKeepTheHostsCountsOrderAndUUIDText) {
    const auto inserted = uuidBytes(0x00, 2);
    const std::vector<std::uint8_t> zero(16, 0);
    // Fields come in count-then-array pairs: two inserted, none removed (count 0, null array) and
    // one all-zero modified UUID.
    const ArtObjectsRecord record{2, asUUIDs(inserted), 0, nullptr, 1, asUUIDs(zero)};

    ArtObjectsChangedNotification notification(zel::core::ArtObjectsChangedNotifierType, &record);
    // type() reports the notifier type's number, 11 for objects changed.
    EXPECT_EQ(notification.type(), 11);
    // Bytes read in order as lowercase hex grouped 4-2-2-2-6 bytes, so bytes 0x00 to 0x0f give the
    // first string.
    EXPECT_EQ(notification.insertedUUIDs(),
              (std::vector<std::string>{"00010203-0405-0607-0809-0a0b0c0d0e0f", "10111213-1415-1617-1819-1a1b1c1d1e1f"}));
    EXPECT_TRUE(notification.removedUUIDs().empty());
    // An all-zero UUID still appears as text rather than being dropped.
    EXPECT_EQ(notification.modifiedUUIDs(), (std::vector<std::string>{"00000000-0000-0000-0000-000000000000"}));
}

TEST_F(ArtChangeNotifications, SymbolChangesPairEachCodeWithItsSymbol) {
    // Arbitrary pointer values; the test only compares them.
    void* const symbols[] = {reinterpret_cast<void*>(0x10), reinterpret_cast<void*>(0x20)};
    // The codes are not sorted, so the result shows the host's order is kept.
    const std::int32_t codes[] = {3, 1};
    // The first field is left null; the count of 2 covers both arrays.
    const SymbolSetRecord record{nullptr, 2, symbols, codes};

    ArtSymbolSetChangedNotification notification(zel::core::ArtSymbolSetDetailedChangeNotifierType, &record);
    EXPECT_EQ(notification.type(), 90);
    EXPECT_EQ(notification.changeCodes(), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(notification.symbols(), (std::vector<void*>{symbols[0], symbols[1]}));
}

TEST_F(ArtChangeNotifications, WrongTypeOrNoDataGivesAnEmptyNotificationOfTypeZeroAndAnEmptySymbolRecordIsValid) {
    const auto uuids = uuidBytes(0x40, 1);
    const ArtObjectsRecord artRecord{1, asUUIDs(uuids), 1, asUUIDs(uuids), 1, asUUIDs(uuids)};
    const SymbolSetRecord emptySymbols{nullptr, 0, nullptr, nullptr};
    struct Case {
        const char* name;
        std::unique_ptr<zel::core::Notification> notification;
        std::int32_t type;
    };
    Case cases[] = {
        {"art without data", std::make_unique<ArtObjectsChangedNotification>(zel::core::ArtObjectsChangedNotifierType, nullptr), 0},
        {"art of another type", std::make_unique<ArtObjectsChangedNotification>(zel::core::ArtSymbolSetDetailedChangeNotifierType, &artRecord), 0},
        {"symbols without data", std::make_unique<ArtSymbolSetChangedNotification>(zel::core::ArtSymbolSetDetailedChangeNotifierType, nullptr), 0},
        {"symbols of another type", std::make_unique<ArtSymbolSetChangedNotification>(zel::core::ArtObjectsChangedNotifierType, &emptySymbols), 0},
        {"no symbols", std::make_unique<ArtSymbolSetChangedNotification>(zel::core::ArtSymbolSetDetailedChangeNotifierType, &emptySymbols), 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.notification->type(), c.type);
        // The dynamic_cast selects which lists each case checks.
        if (auto* art = dynamic_cast<const ArtObjectsChangedNotification*>(c.notification.get())) {
            EXPECT_TRUE(art->insertedUUIDs().empty() && art->removedUUIDs().empty() && art->modifiedUUIDs().empty());
        }
        if (auto* symbols = dynamic_cast<const ArtSymbolSetChangedNotification*>(c.notification.get())) {
            EXPECT_TRUE(symbols->changeCodes().empty() && symbols->symbols().empty());
        }
    }
}

// A client notifier of either type reads the notification from its message, and the
// notification outlives the host's record.
TEST_F(ArtChangeNotifications, ClientNotifiersReadTheirNotificationFromTheMessage) {
    // A document is open while the notifiers fire.
    host.newDocument();
    std::vector<std::size_t> artCounts;
    std::vector<std::int32_t> symbolCodes;
    std::vector<zel::core::NotifierType> otherTypes;
    // Null when the current message is not a NotifyMessage or carries no notification.
    auto notificationOf = [&] {
        auto* message = dynamic_cast<const zel::core::NotifyMessage*>(dispatcher().currentMessage());
        return message != nullptr ? message->notification() : nullptr;
    };
    zel::core::Notifier art(zel::core::ArtObjectsChangedNotifierType, Action([&] {
        auto* n = dynamic_cast<const ArtObjectsChangedNotification*>(notificationOf());
        ASSERT_NE(n, nullptr);
        artCounts = {n->insertedUUIDs().size(), n->removedUUIDs().size(), n->modifiedUUIDs().size()};
    }));
    zel::core::Notifier symbols(zel::core::ArtSymbolSetDetailedChangeNotifierType, Action([&] {
        auto* n = dynamic_cast<const ArtSymbolSetChangedNotification*>(notificationOf());
        ASSERT_NE(n, nullptr);
        symbolCodes = n->changeCodes();
    }));
    zel::core::Notifier selection(zel::core::ArtSelectionChangedNotifierType, Action([&] {
        // Records 1 when the message carries a notification object and 0 when it carries none.
        // Selection changes are expected to carry none.
        otherTypes.push_back(notificationOf() != nullptr ? NotifierType(1) : NotifierType(0));
    }));
    dispatcher().registerNotifier(art);
    dispatcher().registerNotifier(symbols);
    dispatcher().registerNotifier(selection);

    const auto uuids = uuidBytes(0x80, 3);
    // Inserted uses the first two UUIDs and modified the third (index 2), giving counts {2, 0, 1}.
    const ArtObjectsRecord artRecord{2, asUUIDs(uuids), 0, nullptr, 1, asUUIDs(uuids, 2)};
    // The const_cast only strips const for the host's call signature.
    EXPECT_EQ(host.fireNotifier(kAIArtObjectsChangedNotifier, const_cast<ArtObjectsRecord*>(&artRecord)), 0);
    EXPECT_EQ(artCounts, (std::vector<std::size_t>{2, 0, 1}));

    void* const handles[] = {reinterpret_cast<void*>(0x30)};
    const std::int32_t codes[] = {7};
    const SymbolSetRecord symbolRecord{nullptr, 1, handles, codes};
    EXPECT_EQ(host.fireNotifier(kAIArtSymbolSetDetailedChangeNotifier, const_cast<SymbolSetRecord*>(&symbolRecord)), 0);
    EXPECT_EQ(symbolCodes, (std::vector<std::int32_t>{7}));

    // Fired by name alone, with no record.
    EXPECT_EQ(host.fireNotifier("AI Art Selection Changed Notifier"), 0);
    EXPECT_EQ(otherTypes, (std::vector<zel::core::NotifierType>{NotifierType(0)}));
}
