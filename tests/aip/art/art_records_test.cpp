// The art and layer handles share one record per host object through the core registry.
// No host here: the handles are built over stand-in host handles, which the framework
// only stores and compares.
#include <gtest/gtest.h>

#include "aip/art/Art.h"
#include "core/art/Art.h"
#include "core/detail/Bridge.h"
#include "core/document/Layer.h"
#include "tests/support/fixtures/globals_chain.h"

namespace {

AIArtHandle fakeArt(std::uintptr_t n) { return reinterpret_cast<AIArtHandle>(n * 16); }

class ArtRecords : public ::testing::Test {
protected:
    zel_test::GlobalsChain chain;
    std::size_t registered() {
        std::size_t count = 0;
        for (auto it = chain.core().arts.begin(); it != chain.core().arts.end(); ++it) ++count;
        return count;
    }
};

TEST_F(ArtRecords, TwoImplementationObjectsOfOneArtShareOneRecord) {
    auto* first = new zel::aip::Art(fakeArt(1));
    auto* second = new zel::aip::Art(fakeArt(1));
    zel::core::Art a(&first);
    ASSERT_NE(first, nullptr);  // the record took it
    zel::core::Art b(&second);
    EXPECT_EQ(second, nullptr);  // deleted: the record already holds one
    EXPECT_EQ(a.impl(), b.impl());
    EXPECT_EQ(a.impl(), first);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(registered(), 1u);
}

TEST_F(ArtRecords, TheRecordsOwnObjectIsKept) {
    auto* impl = new zel::aip::Art(fakeArt(2));
    zel::core::Art a(&impl);
    zel::aip::Art* again = impl;
    zel::core::Art b = zel::core::wrapArt(&again);
    EXPECT_EQ(again, impl);
    EXPECT_EQ(b.impl(), impl);
}

TEST_F(ArtRecords, TheLastHandleRemovesTheEntry) {
    {
        zel::core::Art a(fakeArt(3));
        zel::core::Art copy(a);
        zel::core::Art assigned;
        assigned = a;
        assigned = assigned;  // itself: nothing changes
        EXPECT_EQ(registered(), 1u);
    }
    EXPECT_EQ(registered(), 0u);
    zel::core::Art later(fakeArt(3));
    EXPECT_EQ(registered(), 1u);
    EXPECT_FALSE(later.isEmpty());
}

TEST_F(ArtRecords, EmptyHandlesAreNeverRegistered) {
    zel::aip::Art* noHandle = new zel::aip::Art(nullptr);
    struct Case { const char* name; zel::core::Art art; };
    Case cases[] = {{"default", zel::core::Art()}, {"null host handle", zel::core::Art(AIArtHandle(nullptr))},
                    {"implementation without handle", zel::core::Art(&noHandle)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.art.isEmpty());
        EXPECT_EQ(c.art.artType(), 0);
        EXPECT_TRUE(c.art.bounds() == zel::core::ArtboardRect());
    }
    EXPECT_EQ(noHandle, nullptr);  // of no use to an empty handle: deleted
    EXPECT_EQ(registered(), 0u);
    EXPECT_TRUE(cases[0].art == cases[1].art);
}

TEST_F(ArtRecords, WithoutCoreGlobalsAHandleIsUnregistered) {
    chain.setComplete(false);
    auto* impl = new zel::aip::Art(fakeArt(4));
    {
        zel::core::Art a(&impl);
        EXPECT_TRUE(a.isEmpty());
        EXPECT_EQ(impl, nullptr);
        chain.setComplete(true);
    }
    EXPECT_EQ(registered(), 0u);
}

TEST_F(ArtRecords, LayerHandlesWithoutHostAreEmpty) {
    zel::core::Layer empty;
    zel::core::Layer other;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty == other);
    empty.setVisible(false);  // nothing to do, nothing happens
    EXPECT_EQ(empty.title(), "");
    EXPECT_FALSE(empty.convertToGroup());
}

}  // namespace
