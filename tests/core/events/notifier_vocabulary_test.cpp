/*
 * Checks the two-way mapping between NotifierType values and notifier names. notifierNameFor gives
 * the name for a type, or an empty string when the type has none. notifierTypeForName gives the
 * type for a name, or NoNotifierType when there is none. Name lookups use a table kept in the core
 * globals, reached through GlobalsChain and built by the first lookup that finds the globals
 * complete. Types from 1000 up are command notifiers, which mostly come in Before and After pairs.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/events/NotifierType.h"
#include "support/fixtures/globals_chain.h"

using zel::core::NotifierType;

namespace {

// Prefix shared by every command notifier name; the word Before or After follows it.
const std::string kCommand = "AI Command Notifier: ";

// Every type the vocabulary names, by type.
std::map<int, std::string> namedTypes() {
    // Scans a range far wider than 10 to 3180, so a stray type at either end would be caught; an
    // empty name marks a type that has no notifier.
    std::map<int, std::string> named;
    for (int type = -100; type <= 5000; ++type) {
        std::string name = zel::core::notifierNameFor(static_cast<NotifierType>(type));
        if (!name.empty()) named[type] = name;
    }
    return named;
}

// rfind starting at position 0 can only match at the very start, which makes this a prefix test.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

TEST(NotifierVocabulary, EveryNameLeadsToATypeThatLeadsBackToIt) {
    zel_test::GlobalsChain globals;
    const std::map<int, std::string> named = namedTypes();
    // 325 types and 325 distinct names, so the mapping is one to one.
    EXPECT_EQ(named.size(), 325u);
    std::set<std::string> names;
    for (const auto& [type, name] : named) {
        names.insert(name);
        EXPECT_EQ(zel::core::notifierTypeForName(name), type) << name;
    }
    EXPECT_EQ(names.size(), 325u);
    // std::map keeps its keys sorted, so begin and rbegin give the lowest and highest named types.
    EXPECT_EQ(named.begin()->first, 10);
    EXPECT_EQ(named.rbegin()->first, 3180);
    EXPECT_EQ(globals.core().notifierTable.size(), 325u);
}

TEST(NotifierVocabulary, CommandNotifiersStartAtOneThousandAndComeInBeforeAfterPairs) {
    const std::map<int, std::string> named = namedTypes();
    for (const auto& [type, name] : named) {
        // The prefix is present exactly when the type is 1000 or more, in both directions.
        EXPECT_EQ(startsWith(name, kCommand), type >= 1000) << type << " " << name;
        if (!startsWith(name, kCommand + "Before ")) continue;
        // 7 is the length of "Before ", so command is the bare command name that the After partner
        // must repeat.
        const std::string command = name.substr(kCommand.size() + 7);
        // An After partner sits 10 above its Before, except for the two Paste in entries at 1493
        // and 1497, whose partners sit one above, at 1494 and 1498.
        const int after = type == 1493 || type == 1497 ? type + 1 : type + 10;
        ASSERT_TRUE(named.count(after)) << name;
        EXPECT_EQ(named.at(after), kCommand + "After " + command);
    }
    // A bool adds as 0 or 1, so each sum counts the names that match.
    int befores = 0, afters = 0;
    for (const auto& [type, name] : named) {
        befores += startsWith(name, kCommand + "Before ");
        afters += startsWith(name, kCommand + "After ");
    }
    EXPECT_EQ(befores, 111);
    EXPECT_EQ(afters, 112);  // "After Alt/Option Drag Copy" has no Before partner
}

TEST(NotifierVocabulary, TellingNamesHaveTheirTypes) {
    zel_test::GlobalsChain globals;
    // Some names lack the Notifier suffix, and types need not step by 10 (10 and 11, 295 and 296,
    // 1493 and 1494), so the rows sample all of these cases.
    const struct {
        int type;
        const char* name;
    } rows[] = {
        {10, "AI Art Selection Changed Notifier"},
        {11, "AI Art Objects Changed Notifier"},
        {190, "AI Document Changed Notifier"},
        {200, "AI Document About To Close Notifier"},
        {220, "AI Document Opened Notifier"},
        {225, "AI Document Saved Notifier"},
        {295, "AI Document Write On Disk Complete Notifier"},
        {296, "AI Document Write On Disk Failed Notifier"},
        {405, "AI Document View Trim View State Changed Notifier"},
        {413, "AI Document View Edges Visibility Change Notifier"},
        {416, "AI Document View Title Changed Notifier"},
        {450, "AI Font List Changed Notifier"},
        {520, "AI Tool Tooltip Changed Notifier"},
        {540, "AI Tool Changed Notifier"},
        {830, "AI CSXS PlugPlug Setup Complete"},  // the host's names, as they are
        {930, "AI Slicing Changed"},
        {960, "AI Vectorize Update Notifier"},
        {1000, "AI Command Notifier: Before About Illustrator"},
        {1060, "AI Command Notifier: Before Save"},
        {1070, "AI Command Notifier: After Save"},
        {1220, "AI Command Notifier: Before Print"},
        {1493, "AI Command Notifier: Before Paste in Place"},
        {1494, "AI Command Notifier: After Paste in Place"},
        {1497, "AI Command Notifier: Before Paste in All Artboards"},
        {1498, "AI Command Notifier: After Paste in All Artboards"},
        {1540, "AI Command Notifier: After Alt/Option Drag Copy"},
        {1630, "AI Command Notifier: Before Selecte File 1"},
        {3170, "AI Command Notifier: Before Rasterize 8 menu item"},
        {3180, "AI Command Notifier: After Rasterize 8 menu item"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(zel::core::notifierTypeForName(row.name), row.type) << row.name;
        EXPECT_EQ(zel::core::notifierNameFor(static_cast<NotifierType>(row.type)), row.name);
    }
}

TEST(NotifierVocabulary, NamesOutsideTheVocabularyGiveNoType) {
    zel_test::GlobalsChain globals;
    // Lookup is exact: a change of case, a trailing space, an added Notifier suffix and a Before
    // name for the one After without a partner all miss.
    for (const char* name : {"ai document changed notifier", "AI Document Changed Notifier ", "",
                             "AI Application Started Notifier", "AI Application Shutdown Notifier",
                             "AI Command Notifier: Before Alt/Option Drag Copy", "AI Slicing Changed Notifier"}) {
        EXPECT_EQ(zel::core::notifierTypeForName(name), zel::core::NoNotifierType) << name;
    }
}

TEST(NotifierVocabulary, TypesWithoutAHostNotifierGiveNoName) {
    // Gaps inside the range (184 to 187, 530, 970 to 990) have no name, and neither do values past
    // either end; this test sets up no GlobalsChain.
    for (int type : {0, 184, 185, 186, 187, 530, 970, 975, 990, 3190, -10}) {
        EXPECT_EQ(zel::core::notifierNameFor(static_cast<NotifierType>(type)), "") << type;
    }
}

TEST(NotifierVocabulary, TheTableIsBuiltAtTheFirstLookupThatReachesTheGlobals) {
    zel_test::GlobalsChain globals;
    // A lookup against incomplete globals finds nothing, and the table stays empty and is not
    // marked built.
    globals.setComplete(false);
    EXPECT_EQ(zel::core::notifierTypeForName("AI Document Changed Notifier"), zel::core::NoNotifierType);
    EXPECT_FALSE(globals.core().notifierTableBuilt);
    EXPECT_TRUE(globals.core().notifierTable.isEmpty());

    // Completing the globals lets the next lookup build the table and find the type.
    globals.setComplete(true);
    EXPECT_EQ(zel::core::notifierTypeForName("AI Document Changed Notifier"), zel::core::DocumentChangedNotifierType);
    EXPECT_TRUE(globals.core().notifierTableBuilt);
}
