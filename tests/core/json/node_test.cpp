// The JSON node tree: values and their conversions, reference counts, containers and the
// rules that keep a tree a tree (one container per node, no cycles, unique keys).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/json/json_test_support.h"

using json_test::compact;
using json_test::countHeld;
using json_test::HeldNode;
using zel::json::Node;

namespace {

// The largest finite double, which setReal stores in place of positive infinity.
constexpr double kLargest = 1.7976931348623157e308;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each helper's HeldNode takes the reference the create call returns, so a node no container
// accepted has a count of 1.
HeldNode object(const std::string& key = {}) { return HeldNode(Node::create(zel::json::Object, key)); }
HeldNode array(const std::string& key = {}) { return HeldNode(Node::create(zel::json::Array, key)); }
HeldNode integer(const std::string& key, std::int64_t value) { return HeldNode(Node::createInteger(key, value)); }

// Keys in the order members() iterates them, which is the order the object keeps.
std::vector<std::string> memberKeys(const Node& node) {
    std::vector<std::string> keys;
    for (const auto& [key, member] : *node.members()) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(JsonNode, IntegerValueRoundsRealsHalfAwayFromZeroAndSaturates) {
    struct Case {
        HeldNode node;
        std::int64_t expected;
    };
    // 2.5 and -2.5 round away from zero to 3 and -3, 1e300 and -1e300 clamp to the int64 limits,
    // NaN gives 0, true gives 1, and a string or a container gives 0 even when its text reads as a
    // number.
    Case cases[] = {
        {HeldNode(Node::createReal("", 2.5)), 3},
        {HeldNode(Node::createReal("", -2.5)), -3},
        {HeldNode(Node::createReal("", -0.4)), 0},
        {HeldNode(Node::createReal("", 1e300)), std::numeric_limits<std::int64_t>::max()},
        {HeldNode(Node::createReal("", -1e300)), std::numeric_limits<std::int64_t>::min()},
        {HeldNode(Node::createReal("", std::nan(""))), 0},
        {HeldNode(Node::createBool("", true)), 1},
        {HeldNode(Node::createInteger("", -7)), -7},
        {HeldNode(Node::createString("", "12")), 0},
        {array(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.node->integerValue(), c.expected) << compact(c.node.get());
}

TEST(JsonNode, SetRealCleansNanAndInfinitiesWhileCreateRealKeepsThem) {
    // Each pair is the value given to setReal and the value it must store: NaN becomes 0, and each
    // infinity becomes the largest finite double of its sign.
    const std::pair<double, double> cases[] = {
        {std::nan(""), 0.0}, {kInfinity, kLargest}, {-kInfinity, -kLargest}, {0.25, 0.25}, {-kLargest, -kLargest}};
    for (const auto& [given, stored] : cases) {
        // A fresh integer node per case, so each one starts as not real and setReal must switch
        // it.
        const HeldNode number(Node::createInteger("", 1));
        EXPECT_TRUE(number->setReal(given));
        EXPECT_TRUE(number->isReal());
        EXPECT_EQ(number->doubleValue(), stored) << given;
    }
    EXPECT_EQ(HeldNode(Node::createReal("", kInfinity))->doubleValue(), kInfinity);
}

TEST(JsonNode, SettersRefuseOtherTypesAndLeaveTheNode) {
    const HeldNode number(Node::createReal("n", 1.5));
    EXPECT_FALSE(number->setString("x"));
    EXPECT_FALSE(number->setBool(true));
    EXPECT_EQ(number->doubleValue(), 1.5);
    // setInteger on a real node succeeds and makes it an integer again: isReal turns false, and
    // doubleValue reads 4.0.
    EXPECT_TRUE(number->setInteger(4));
    EXPECT_FALSE(number->isReal());
    EXPECT_EQ(number->doubleValue(), 4.0);

    const HeldNode text(Node::createString("s", "a"));
    EXPECT_FALSE(text->setReal(1.0));
    EXPECT_FALSE(text->setInteger(1));
    EXPECT_EQ(text->valueAsString(), "a");
    // An object refuses appendElement, and an array refuses addMember.
    EXPECT_FALSE(object()->appendElement(text.get()));
    EXPECT_FALSE(array()->addMember(text.get()));
}

TEST(JsonNode, ValueAsStringGivesScalarsTextAndNothingForContainers) {
    // Reals come out with six significant digits, so 1234567.0 reads "1.23457e+06"; an integer
    // keeps all its digits, and null and containers give empty text.
    const std::pair<HeldNode, std::string> cases[] = {
        {HeldNode(Node::createBool("", true)), "true"},
        {HeldNode(Node::createBool("", false)), "false"},
        {HeldNode(Node::createReal("", 0.1)), "0.1"},
        {HeldNode(Node::createReal("", 100.0)), "100"},
        {HeldNode(Node::createReal("", 1234567.0)), "1.23457e+06"},
        {HeldNode(Node::createInteger("", -9007199254740993)), "-9007199254740993"},
        {HeldNode(Node::createString("", "caf\xC3\xA9")), "caf\xC3\xA9"},
        {HeldNode(Node::create(zel::json::Null, "")), ""},
        {object(), ""},
    };
    for (const auto& [node, text] : cases) EXPECT_EQ(node->valueAsString(), text);
}

TEST(JsonNode, ARepeatedKeyKeepsTheFirstMember) {
    const HeldNode root = object();
    const HeldNode first = integer("a", 1);
    const HeldNode second = integer("a", 2);
    EXPECT_TRUE(root->addMember(first.get()));
    // The second "a" is refused: the root keeps only its first reference, the refused node's count
    // stays at the HeldNode's 1, and its parent stays null.
    EXPECT_FALSE(root->addMember(second.get()));
    EXPECT_EQ(compact(root.get()), "{\"a\":1}");
    EXPECT_EQ(second->referenceCount(), 1);
    // countHeld of a null parent is 0.
    EXPECT_EQ(countHeld(second->parent()), 0);
}

TEST(JsonNode, AContainerRefusesItselfAndItsAncestors) {
    const HeldNode grandparent = array();
    const HeldNode parent = object("p");
    const HeldNode child = array("c");
    ASSERT_TRUE(grandparent->appendElement(parent.get()));
    ASSERT_TRUE(parent->addMember(child.get()));
    // A child refuses itself, its parent and its grandparent.
    for (Node* candidate : {child.get(), parent.get(), grandparent.get()}) {
        EXPECT_FALSE(child->appendElement(candidate));
    }
    EXPECT_FALSE(parent->addMember(parent.get()));
    EXPECT_FALSE(child->appendElement(nullptr));
    // The refused calls left the tree exactly as it was built.
    EXPECT_EQ(compact(grandparent.get()), "[{\"c\":[]}]");
}

// A node sits in one container at a time: adding it a second time, here or elsewhere,
// would list it twice or leave a slot behind that its parent link no longer names.
TEST(JsonNode, ANodeThatHasAParentIsNotAddedAgain) {
    const HeldNode list = array();
    const HeldNode other = array();
    const HeldNode map = object();
    const HeldNode value = integer("v", 5);
    ASSERT_TRUE(list->appendElement(value.get()));
    EXPECT_FALSE(list->appendElement(value.get()));
    EXPECT_FALSE(other->appendElement(value.get()));
    EXPECT_FALSE(map->addMember(value.get()));
    // Two references, the HeldNode's and the list's; the refused adds took none.
    EXPECT_EQ(value->referenceCount(), 2);

    // A, B and C: B in A, then C in B; putting A into C would close a circle.
    const HeldNode a = array();
    const HeldNode b = array();
    const HeldNode c = array();
    ASSERT_TRUE(a->appendElement(b.get()));
    ASSERT_TRUE(b->appendElement(c.get()));
    EXPECT_FALSE(c->appendElement(a.get()));

    // Taken out first, it may go elsewhere.
    ASSERT_TRUE(list->removeElement(0));
    EXPECT_TRUE(map->addMember(value.get()));
    EXPECT_EQ(compact(list.get()), "[]");
    EXPECT_EQ(compact(map.get()), "{\"v\":5}");
}

TEST(JsonNode, IndexesAtTheCountAreRefused) {
    const HeldNode list = array();
    const HeldNode value = integer("", 1);
    ASSERT_TRUE(list->appendElement(value.get()));
    // element(1) on a one-element list returns null.
    EXPECT_EQ(countHeld(list->element(1)), 0);
    EXPECT_FALSE(list->removeElement(1));
    // The retained result, less countHeld's own reference, leaves the HeldNode's and the list's.
    EXPECT_EQ(countHeld(list->element(0)), 2);
    EXPECT_TRUE(list->removeElement(0));
    EXPECT_EQ(value->referenceCount(), 1);
    EXPECT_EQ(countHeld(value->parent()), 0);
}

// removeMember matches the node itself: a different node with the same key and value is refused.
TEST(JsonNode, RemoveMemberTakesOnlyTheNodeFiledUnderItsKey) {
    const HeldNode root = object();
    const HeldNode member = integer("k", 1);
    const HeldNode lookalike = integer("k", 1);
    ASSERT_TRUE(root->addMember(member.get()));
    EXPECT_FALSE(root->removeMember(lookalike.get()));
    EXPECT_FALSE(root->removeMember(nullptr));
    EXPECT_TRUE(root->removeMember(member.get()));
    // Once removed, the member is no longer there to remove.
    EXPECT_FALSE(root->removeMember(member.get()));
    EXPECT_EQ(member->referenceCount(), 1);
}

TEST(JsonNode, MembersGoInByteOrderOfTheirKeys) {
    const HeldNode root = object();
    // The order is bytewise: uppercase letters come before '_', '_' before lowercase, and a UTF-8
    // lead byte above 0x7F comes last; "Pref" precedes "Prefs" as its prefix.
    for (const char* key : {"k", "\xC3\xA9t\xC3\xA9", "__vs", "SaveCount", "Prefs", "__vn", "Z", "Pref"}) {
        // The temporary HeldNode dies at the end of this statement, leaving the root's reference
        // as the only one.
        EXPECT_TRUE(root->addMember(integer(key, 0).get()));
    }
    EXPECT_EQ(memberKeys(*root.get()),
              (std::vector<std::string>{"Pref", "Prefs", "SaveCount", "Z", "__vn", "__vs", "k", "\xC3\xA9t\xC3\xA9"}));
}

// A renamed member is found, removed and written under its new name; a name another
// member has is refused, so an object never holds two members under one key.
TEST(JsonNode, SetKeyFilesAMemberUnderItsNewKey) {
    const HeldNode root = object();
    const HeldNode a = integer("a", 1);
    const HeldNode b = integer("b", 2);
    ASSERT_TRUE(root->addMember(a.get()));
    ASSERT_TRUE(root->addMember(b.get()));

    EXPECT_TRUE(a->setKey("c"));
    EXPECT_EQ(countHeld(root->member("a")), 0);
    EXPECT_EQ(countHeld(root->member("c")), 2);
    // The renamed member moves to its new key's place, after "b".
    EXPECT_EQ(compact(root.get()), "{\"b\":2,\"c\":1}");

    EXPECT_FALSE(a->setKey("b"));
    EXPECT_EQ(a->key(), "c");
    // Setting the key a member already has is allowed.
    EXPECT_TRUE(a->setKey("c"));
    EXPECT_TRUE(root->removeMember(a.get()));
    EXPECT_EQ(compact(root.get()), "{\"b\":2}");

    // Once removed, the node has no siblings, so the key "b" no longer clashes.
    EXPECT_TRUE(a->setKey("b"));  // a root may take any key
    EXPECT_EQ(a->key(), "b");
}

// The children that outlive their container are roots again: their parent link does not
// name freed memory.
TEST(JsonNode, ADyingContainerLetsGoOfItsSurvivingChildren) {
    HeldNode root = object();
    const HeldNode list = array("list");
    const HeldNode element = integer("", 3);
    ASSERT_TRUE(root->addMember(list.get()));
    ASSERT_TRUE(list->appendElement(element.get()));
    // Assigning an empty HeldNode releases the root's last reference, so the root dies.
    root = HeldNode();

    EXPECT_EQ(list->referenceCount(), 1);
    EXPECT_EQ(countHeld(list->parent()), 0);
    // The element's parent is still the list, whose count is 1.
    EXPECT_EQ(countHeld(element->parent()), 1);
    const HeldNode elsewhere = object();
    // The list's parent was cleared when the root died, so another object may take it.
    EXPECT_TRUE(elsewhere->addMember(list.get()));
    EXPECT_EQ(compact(elsewhere.get()), "{\"list\":[3]}");
}
