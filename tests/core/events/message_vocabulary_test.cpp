/*
 * Checks the two-way mapping between MessageType codes and caller/selector string pairs.
 * callerSelectorForCode turns a code into its pair, and messageCodeFor turns a pair back into a
 * code. Both report success with a bool and leave their outputs untouched when they fail. The
 * pair-to-code direction uses a table kept in the core globals, reached through GlobalsChain. That
 * table is built by the first lookup that finds the globals complete, and a lookup against
 * incomplete globals leaves it unbuilt.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/events/MessageType.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "support/fixtures/globals_chain.h"

using zel::core::MessageType;
using zel::core::__IntDispatcherData;

namespace {

// Casts any int, including values with no enumerator, to MessageType so the tests can probe codes
// outside the vocabulary; it returns false when the code has no pair.
bool pairOf(int code, std::string& caller, std::string& selector) {
    return __IntDispatcherData::callerSelectorForCode(static_cast<MessageType>(code), caller, selector);
}

}  // namespace

TEST(MessageVocabulary, EveryCodeLeadsToAPairThatLeadsBackToIt) {
    zel_test::GlobalsChain globals;
    // 97 codes in all: each multiple of 10 from 10 to 960 (96 codes) plus 81, which sits between
    // 80 and 90.
    std::set<int> expectedCodes = {81};
    for (int code = 10; code <= 960; code += 10) expectedCodes.insert(code);

    std::set<int> codes;
    std::set<std::pair<std::string, std::string>> pairs;
    // The scan runs well past both ends of the expected range, so a stray code below 10 or above
    // 960 would land in codes and fail the comparison below.
    for (int code = -100; code <= 2000; ++code) {
        std::string caller, selector;
        if (!pairOf(code, caller, selector)) continue;
        codes.insert(code);
        pairs.insert({caller, selector});
        MessageType back = zel::core::InvalidMessageType;
        EXPECT_TRUE(zel::core::messageCodeFor(caller, selector, back)) << caller << " / " << selector;
        // Round trip: the pair found for a code must lead back to that same code.
        EXPECT_EQ(back, code) << caller << " / " << selector;
    }
    EXPECT_EQ(codes, expectedCodes);
    // 97 distinct pairs for 97 codes means no two codes share a pair.
    EXPECT_EQ(pairs.size(), 97u);
    // The lookups in the loop built the table, and it holds exactly one entry per pair.
    EXPECT_EQ(globals.core().messageTable.size(), 97u);
}

TEST(MessageVocabulary, TellingPairsHaveTheirCodes) {
    zel_test::GlobalsChain globals;
    // The same selector appears under several callers (AI Go under four of them) with different
    // codes, so a lookup has to match both strings.
    const struct {
        const char* caller;
        const char* selector;
        int code;
    } rows[] = {
        {"Action Manager", "Do Action", 10},
        {"AI File Format", "AI Get Parameters", 80},
        {"AI File Format", "AI Set Parameters", 81},  // slotted in without taking a position
        {"AI File Format", "AI Go", 90},
        {"AI File Format", "AI Update AI140", 110},
        {"AI Filter", "AI Get Parameters", 120},
        {"AI Menu", "AI Go", 270},
        {"AI Menu", "AI Update", 280},
        {"AI Notifier", "AI Notify", 290},
        {"AI Plugin Group", "AI Update", 400},
        {"AI Plugin Group", "AI Show Contents", 410},
        {"AI Plugin Group", "AI Plugin Group Show Contents", 490},
        {"AI Preference", "Preference Dialog Upadate", 530},  // the host's spelling
        {"AI Timer", "AI Go", 540},
        {"AI Tool", "AI Alternate Selection Tool DeActivate", 670},
        {"AI Transform Again", "AI Go", 800},
        {"SP Access", "Reload", 840},
        {"SP Cache", "Plug-in Purge", 850},
        {"SP Access", "Unload", 860},
        {"SP Adapters", "Release plugin", 930},
        {"SP Properties", "Release", 960},
    };
    for (const auto& row : rows) {
        MessageType code = zel::core::InvalidMessageType;
        EXPECT_TRUE(zel::core::messageCodeFor(row.caller, row.selector, code)) << row.caller << " / " << row.selector;
        EXPECT_EQ(code, row.code) << row.caller << " / " << row.selector;
        std::string caller, selector;
        // ASSERT rather than EXPECT, because the string comparisons that follow mean nothing when
        // no pair came back.
        ASSERT_TRUE(pairOf(row.code, caller, selector)) << row.code;
        EXPECT_EQ(caller, row.caller);
        EXPECT_EQ(selector, row.selector);
    }
}

TEST(MessageVocabulary, PairsOutsideTheVocabularyAreNotFoundAndLeaveTheCodeAlone) {
    zel_test::GlobalsChain globals;
    // Matching is exact: a change of case, a trailing space, empty strings, a swapped caller and
    // selector, a selector taken from another caller and a selector spelled otherwise than in the
    // table all miss.
    const std::pair<const char*, const char*> outside[] = {
        {"ai menu", "AI Go"},      {"AI Menu", "AI Go "},          {"AI Menu", ""},
        {"", ""},                  {"AI Go", "AI Menu"},           {"SP Interface", "Startup"},
        {"SP Interface", "Shutdown"}, {"AI Preference", "Preference Dialog Update"}, {"AI Menu", "AI Notify"},
    };
    for (const auto& [caller, selector] : outside) {
        // Starts at CustomMessageType rather than InvalidMessageType, so any write made on
        // failure, even a reset to the invalid value, would show.
        MessageType code = zel::core::CustomMessageType;
        EXPECT_FALSE(zel::core::messageCodeFor(caller, selector, code)) << caller << " / " << selector;
        EXPECT_EQ(code, zel::core::CustomMessageType);
    }
}

TEST(MessageVocabulary, CodesOutsideTheVocabularyGiveNoPairAndLeaveTheStringsAlone) {
    // 85 and 955 fall between listed codes, 970 lies just past the last one, and 0, 1 and -10 lie
    // below the first; this test sets up no GlobalsChain.
    for (int code : {0, -10, 85, 970, 1, 955}) {
        std::string caller = "kept", selector = "kept too";
        EXPECT_FALSE(pairOf(code, caller, selector)) << code;
        EXPECT_EQ(caller, "kept");
        EXPECT_EQ(selector, "kept too");
    }
}

TEST(MessageVocabulary, TheTableIsBuiltAtTheFirstLookupThatReachesTheGlobals) {
    zel_test::GlobalsChain globals;
    // With the globals incomplete the lookup fails, and the table stays empty and is not marked
    // built, so a later lookup can still build it.
    globals.setComplete(false);
    MessageType code = zel::core::InvalidMessageType;
    EXPECT_FALSE(zel::core::messageCodeFor("AI Menu", "AI Go", code));
    EXPECT_EQ(code, zel::core::InvalidMessageType);
    EXPECT_FALSE(globals.core().messageTableBuilt);
    EXPECT_TRUE(globals.core().messageTable.isEmpty());

    // Once the globals are complete, the same call builds the table and finds the pair.
    globals.setComplete(true);
    EXPECT_TRUE(zel::core::messageCodeFor("AI Menu", "AI Go", code));
    EXPECT_EQ(code, zel::core::MenuGoMessageType);
    EXPECT_TRUE(globals.core().messageTableBuilt);
}
