/*
 * Checks the reference counting that Suite does on top of the host's basic suite, with a fake host
 * that grants every suite except a named one and records each acquire and release. Counts live per
 * name-and-version pair in PluginGlobals::instance()->suiteCounts, so every Suite object naming a
 * pair shares one count, and acquired objects are listed in heldSuites. The tests show that only
 * the first acquisition of a pair reaches the host and only the last release does, and that
 * releaseAll releases newest first. They also show that nothing is acquired unless sSPBasic and
 * the globals chain are set. SetUp builds that chain for each test, and TearDown releases
 * everything and destroys the globals, so no count carries into the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "core/detail/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"

using zel::aip::PluginGlobals;
using zel::aip::Suite;

namespace {

// A basic suite that grants every suite but the refused one and records each call.
struct FakeHost {
    // Each host call in arrival order, as "acquire NAME VERSION" or "release NAME VERSION"; tests
    // compare the whole list, so its order and duplicates matter.
    static inline std::vector<std::string> calls;
    // Cleared in SetUp; a test sets it to one suite name, and acquire then answers
    // kSPSuiteNotFoundError for that name alone.
    static inline std::string refused;
    // Tests compare a filled suite pointer against this address to see that the host's answer
    // reached it.
    static inline int table = 0;  // what a granted suite pointer points at

    // The call is recorded before the refusal check, so a refused acquisition still appears in
    // calls and the refusal test sees "acquire A 1" twice.
    static SPErr acquire(const char* name, std::int32_t version, const void** suite) {
        calls.push_back("acquire " + std::string(name) + " " + std::to_string(version));
        if (refused == name) return kSPSuiteNotFoundError;
        *suite = &table;
        return kNoErr;
    }
    // Records the call and always succeeds, so any failure a test sees comes from Suite's own
    // bookkeeping.
    static SPErr release(const char* name, std::int32_t version) {
        calls.push_back("release " + std::string(name) + " " + std::to_string(version));
        return kNoErr;
    }
};

// Only the acquire and release entries are filled in; they are the two that Suite goes through in
// these tests.
SPBasicSuite fakeBasic = {&FakeHost::acquire, &FakeHost::release, nullptr, nullptr, nullptr, nullptr, nullptr};

// Targets that Suite fills on acquisition; SetUp nulls them so each test can check that a final
// release nulls them again.
void* suiteA = nullptr;
void* suiteB = nullptr;
void* suiteC = nullptr;

// The framework's globals chain as the plug-in layers build it.
class SuiteTest : public ::testing::Test {
protected:
    // Clears the fake host's state first, then links sSPBasic and the uiRecord-to-core chain; the
    // last test shows that ensure gives up when either link is missing.
    void SetUp() override {
        FakeHost::calls.clear();
        FakeHost::refused.clear();
        suiteA = suiteB = suiteC = nullptr;
        sSPBasic = &fakeBasic;
        PluginGlobals::instance()->uiRecord = &uiRecord;
        uiRecord.core = &coreBlock;
    }
    // releaseAll runs while sSPBasic still points at the fake, so held suites go back through it;
    // the globals are destroyed only afterwards, which drops every count before the next test.
    void TearDown() override {
        Suite::releaseAll();
        PluginGlobals::instance()->uiRecord = nullptr;
        PluginGlobals::destroy();
        sSPBasic = nullptr;
    }

    // Answers -1 when the pair is absent from suiteCounts, since find leaves count untouched on a
    // miss; tests use this to tell "not counted" from a count of zero.
    std::int32_t countOf(const char* name, int version) {
        int count = -1;
        PluginGlobals::instance()->suiteCounts.find({name, version}, count);
        return count;
    }

    // Linked to coreBlock in SetUp and installed as the globals' uiRecord; one test unlinks core
    // to show that ensure then refuses.
    zel::pui::PluginGlobals uiRecord;
    zel::core::PluginGlobals coreBlock;
};

}  // namespace

TEST_F(SuiteTest, FirstAcquisitionAsksTheHostLaterOnesOnlyCount) {
    auto* first = new Suite("A", 1, &suiteA);
    ASSERT_TRUE(first->acquire());
    EXPECT_EQ(suiteA, &FakeHost::table);
    // The count belongs to the pair, not the object: a fresh Suite for "A" 1 already reads 1, and
    // its acquire raises the shared count to 2 without a host call.
    Suite second("A", 1, &suiteA);  // a second object keeps the existing count
    EXPECT_EQ(second.refCount(), 1);
    EXPECT_TRUE(second.acquire());
    EXPECT_EQ(second.refCount(), 2);
    EXPECT_EQ(FakeHost::calls, (std::vector<std::string>{"acquire A 1"}));
    // matches compares against another Suite; a null argument gives false.
    EXPECT_TRUE(second.matches(first));
    EXPECT_FALSE(second.matches(nullptr));
}

TEST_F(SuiteTest, ARefusedAcquisitionLeavesNothingBehindAndIsAskedAgainLater) {
    FakeHost::refused = "A";
    // The refused acquisition returns false, leaves suiteA null and lists nothing in heldSuites,
    // so the next ensure asks the host again rather than trusting a stale entry.
    EXPECT_FALSE(Suite::ensure("A", 1, &suiteA));
    EXPECT_EQ(suiteA, nullptr);
    EXPECT_TRUE(PluginGlobals::instance()->heldSuites.isEmpty());
    FakeHost::refused.clear();
    EXPECT_TRUE(Suite::ensure("A", 1, &suiteA));
    EXPECT_EQ(countOf("A", 1), 1);
    EXPECT_EQ(FakeHost::calls, (std::vector<std::string>{"acquire A 1", "acquire A 1"}));
}

TEST_F(SuiteTest, EnsureMakesNoHostCallForAHeldSuite) {
    ASSERT_TRUE(Suite::ensure("A", 1, &suiteA));
    // The second ensure finds the pair held and answers true with no host call.
    ASSERT_TRUE(Suite::ensure("A", 1, &suiteA));
    EXPECT_EQ(FakeHost::calls.size(), 1u);
}

TEST_F(SuiteTest, ReleaseCountsDownAndOnlyTheLastOneGoesToTheHost) {
    auto* suite = new Suite("A", 1, &suiteA);
    ASSERT_TRUE(suite->acquire());
    ASSERT_TRUE(suite->acquire());
    // With a count of 2 the first release only counts down; the host sees nothing until the count
    // would reach zero.
    EXPECT_TRUE(suite->release());
    EXPECT_EQ(FakeHost::calls.size(), 1u);
    EXPECT_TRUE(suite->release());
    EXPECT_EQ(FakeHost::calls.back(), "release A 1");
    EXPECT_EQ(suiteA, nullptr);
    // Not held any more: a further release fails and leaves the count alone.
    EXPECT_FALSE(suite->release());
    EXPECT_EQ(suite->refCount(), 0);
    delete suite;
}

TEST_F(SuiteTest, DestroyingAnObjectWhosePairCountsTwoReleasesOnceAndUnregisters) {
    // After `other`'s destructor the pair is gone from suiteCounts and the host saw no release;
    // held is then removed from heldSuites by hand before delete, so TearDown's releaseAll finds
    // no pointer to the deleted object.
    auto* held = new Suite("A", 1, &suiteA);
    ASSERT_TRUE(held->acquire());
    {
        Suite other("A", 1, &suiteA);
        ASSERT_TRUE(other.acquire());
    }
    EXPECT_EQ(countOf("A", 1), -1);  // the pair left the map
    EXPECT_EQ(FakeHost::calls, (std::vector<std::string>{"acquire A 1"}));
    PluginGlobals::instance()->heldSuites.removeAll(held);
    delete held;
}

TEST_F(SuiteTest, ReleaseAllGoesNewestFirstAndNullsEveryPointer) {
    for (void** pointer : {&suiteA, &suiteB, &suiteC}) {
        // Gives each pointer its own name, so the pairs are A, B and C, all at version 2, acquired
        // in that order.
        const char* name = pointer == &suiteA ? "A" : pointer == &suiteB ? "B" : "C";
        ASSERT_TRUE(Suite::ensure(name, 2, pointer));
    }
    // An extra counted acquisition must not keep a suite alive past shutdown.
    Suite extra("B", 2, &suiteB);
    ASSERT_TRUE(extra.acquire());
    FakeHost::calls.clear();
    // Even with B counted twice, each pair is released once, in the reverse order of acquisition,
    // and every target pointer is nulled.
    Suite::releaseAll();
    EXPECT_EQ(FakeHost::calls, (std::vector<std::string>{"release C 2", "release B 2", "release A 2"}));
    EXPECT_EQ(suiteA, nullptr);
    EXPECT_EQ(suiteB, nullptr);
    EXPECT_EQ(suiteC, nullptr);
    EXPECT_TRUE(PluginGlobals::instance()->heldSuites.isEmpty());
    Suite::releaseAll();  // nothing left: nothing happens
    EXPECT_EQ(FakeHost::calls.size(), 3u);
}

TEST_F(SuiteTest, TheBasicSuiteIsNeverCounted) {
    SPBasicSuite* pointer = nullptr;
    // The basic suite is not acquired from the host: acquire succeeds only when the pointer
    // already holds sSPBasic, and no count is kept for it.
    Suite unbound("SP Basic Suite", 4, &pointer);
    EXPECT_FALSE(unbound.acquire());
    pointer = sSPBasic;
    Suite bound("SP Basic Suite", 4, &pointer);
    EXPECT_TRUE(bound.acquire());
    EXPECT_TRUE(bound.release());
    EXPECT_FALSE(PluginGlobals::instance()->suiteCounts.contains({"SP Basic Suite", 4}));
    EXPECT_TRUE(FakeHost::calls.empty());
}

TEST_F(SuiteTest, NothingIsAcquiredWithoutTheGlobalsOrBeforeAnyHostCall) {
    // With sSPBasic null, and then with the core link null, ensure fails before any host call;
    // core is restored at the end so TearDown finds the full chain.
    sSPBasic = nullptr;
    EXPECT_FALSE(Suite::ensure("A", 1, &suiteA));
    sSPBasic = &fakeBasic;
    uiRecord.core = nullptr;
    EXPECT_FALSE(Suite::ensure("A", 1, &suiteA));
    EXPECT_TRUE(FakeHost::calls.empty());
    uiRecord.core = &coreBlock;
}
