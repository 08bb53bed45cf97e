// The art-change notifications: the notify-data records as a subscriber reads them, and
// the setting that keeps the host from sending art changes.
#include <gtest/gtest.h>

#include <cstring>

#include <sdk/ai_art_notifiers.h>
#include <sdk/ai_notifier.h>

#include "support/fixtures/started_plugins.h"

namespace {

using hosttest::testPlugin;

class ArtNotificationsTest : public hosttest::StartedPlugins {
protected:
    // This subscribes to the art-objects-changed notifier under "art" and the detailed symbol-set
    // notifier under "symbols", so each fire below reaches testPlugin().behaviour.
    ArtNotificationsTest() {
        const auto& suite = hosttest::suiteTable<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion);
        AINotifierHandle h = nullptr;
        EXPECT_EQ(suite.AddNotifier(a, "art", kAIArtObjectsChangedNotifier, &h), kNoErr);
        EXPECT_EQ(suite.AddNotifier(a, "symbols", kAIArtSymbolSetDetailedChangeNotifier, &h), kNoErr);
    }
    // As in ArtFixture, every test must leave the ledger clean.
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }
};

// The ids are all zero except the last byte, so the behaviour tells them apart by byte 15.
std::array<std::uint8_t, 16> uuid(std::uint8_t last) {
    std::array<std::uint8_t, 16> id{};
    id[15] = last;
    return id;
}

TEST_F(ArtNotificationsTest, ArtObjectsChangedCarriesThreeListsOfUuids) {
    std::vector<std::uint64_t> counts;
    std::vector<std::uint8_t> lastBytes;
    testPlugin().behaviour = [&](const char*, const char*, void* message, SPBasicSuite*) -> SPErr {
        // The notify data is reached through a pointer stored 48 bytes into the message.
        const auto* data = *reinterpret_cast<AIArtObjectsChangedNotifyData* const*>(
            static_cast<const char*>(message) + 48);
        // The lists are read in the order inserted, removed, modified, so counts and lastBytes
        // come out in that order.
        const std::pair<std::uint64_t, const AIChangedArtUUID*> lists[] = {
            {data->insertedCount, data->inserted}, {data->removedCount, data->removed},
            {data->modifiedCount, data->modified}};
        for (const auto& [count, ids] : lists) {
            counts.push_back(count);
            for (std::uint64_t i = 0; i < count; ++i) lastBytes.push_back(ids[i][15]);
        }
        return kNoErr;
    };
    // Two inserted ids, none removed and one modified give counts {2, 0, 1} and last bytes 1, 2,
    // 3.
    EXPECT_EQ(app.fireArtObjectsChanged({{uuid(1), uuid(2)}, {}, {uuid(3)}}), kNoErr);
    EXPECT_EQ(counts, (std::vector<std::uint64_t>{2, 0, 1}));
    EXPECT_EQ(lastBytes, (std::vector<std::uint8_t>{1, 2, 3}));

    app.settings().notifyArtChanges = false;
    // With notifyArtChanges off, the fire still returns kNoErr but the behaviour is not called, so
    // counts keeps its three entries.
    EXPECT_EQ(app.fireArtObjectsChanged({{uuid(4)}, {}, {}}), kNoErr);
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(ArtNotificationsTest, SymbolSetChangeCarriesSymbolsAndCodes) {
    std::int64_t count = -1;
    std::vector<std::pair<void*, ASInt32>> seen;
    testPlugin().behaviour = [&](const char*, const char*, void* message, SPBasicSuite*) -> SPErr {
        const auto* data = *reinterpret_cast<AIArtSymbolSetChangeNotifyData* const*>(
            static_cast<const char*>(message) + 48);
        count = data->count;
        for (std::int64_t i = 0; i < count; ++i) seen.emplace_back(data->symbols[i], data->changes[i]);
        return kNoErr;
    };
    int one = 0, two = 0;
    app.settings().notifyArtChanges = false;  // art changes only
    // Turning art-change notices off does not stop the symbol-set notifier, which still delivers
    // both entries in order.
    EXPECT_EQ(app.fireSymbolSetChanged({{&one, 1}, {&two, 4}}), kNoErr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(seen, (std::vector<std::pair<void*, ASInt32>>{{&one, 1}, {&two, 4}}));
    // An empty set still notifies, with a count of 0.
    EXPECT_EQ(app.fireSymbolSetChanged({}), kNoErr);
    EXPECT_EQ(count, 0);
}

}  // namespace
