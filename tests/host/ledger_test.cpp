// The ledger on its own: kinds are told apart by name wherever their names are kept, and a
// removal answers the references left.
#include <gtest/gtest.h>

#include <aihost/ledger.h>

#include <optional>
#include <string>

namespace {

TEST(LedgerTest, KindsNamedFromOneBufferStayApart) {
    aihost::Ledger ledger;
    std::string name = "kind a";
    ledger.add(name, "key#1");
    name = "kind b";  // the same buffer, another kind
    ledger.add(name, "key#1");
    ledger.add(name, "key#2");
    EXPECT_EQ(ledger.count("kind a"), 1);
    EXPECT_EQ(ledger.count("kind b"), 2);
    EXPECT_TRUE(ledger.remove(std::string("kind a"), "key#1"));
    EXPECT_FALSE(ledger.remove(name, "key#3"));
    EXPECT_EQ(ledger.report(), "ledger: 2 outstanding\n  kind b key#1 x1\n  kind b key#2 x1\n");
    name = "kind c";
    EXPECT_EQ(ledger.count(name), 0);
    EXPECT_FALSE(ledger.remove(name, "key#1"));
}

TEST(LedgerTest, RemovingOneAnswersTheReferencesLeft) {
    aihost::Ledger ledger;
    ledger.add("kind", "key#1");
    ledger.add("kind", "key#1");
    EXPECT_EQ(ledger.removeOne("kind", "key#1"), std::optional<std::int64_t>(1));
    EXPECT_EQ(ledger.removeOne("kind", "key#1"), std::optional<std::int64_t>(0));
    EXPECT_EQ(ledger.removeOne("kind", "key#1"), std::nullopt);
    EXPECT_EQ(ledger.removeOne("other", "key#1"), std::nullopt);
    EXPECT_TRUE(ledger.clean());
    EXPECT_EQ(ledger.added("kind", "key#1"), 0);  // a handle's entry goes with its last reference
}

}  // namespace
