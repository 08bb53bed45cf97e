/*
 * Checks the utility containers where they differ from the standard ones. Map and Set report
 * insert, find and remove as bool and hand positions back through out-parameters; front and back
 * give the smallest and largest key, or end() when empty. List and Vector return positions from
 * insert and remove, and Vector checks bounds on both at and operator[].
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/utils/List.h"
#include "core/utils/Map.h"
#include "core/utils/Set.h"
#include "core/utils/Vector.h"

using zel::utils::List;
using zel::utils::Map;
using zel::utils::Set;
using zel::utils::Vector;

TEST(Map, InsertingAPresentKeyKeepsTheOldValueAndNamesTheExistingEntry) {
    Map<std::string, int> map;
    EXPECT_TRUE(map.insert("a", 1));
    Map<std::string, int>::iterator position;
    // A second insert of the same key returns false, keeps the value 1, and points position at the
    // existing entry.
    EXPECT_FALSE(map.insert("a", 2, position));
    EXPECT_EQ(position->second, 1);
    EXPECT_EQ(map.size(), 1u);
}

TEST(Map, FindOnAnAbsentKeyLeavesTheOutputAlone) {
    Map<int, int> map;
    map.insert(1, 10);
    int value = 77;
    // A failed find leaves the output untouched, so the caller's 77 survives; the iterator form
    // sets end() instead.
    EXPECT_FALSE(map.find(2, value));
    EXPECT_EQ(value, 77);
    EXPECT_TRUE(map.find(1, value));
    EXPECT_EQ(value, 10);
    Map<int, int>::iterator position;
    EXPECT_FALSE(map.find(2, position));
    EXPECT_EQ(position, map.end());
    EXPECT_TRUE(map.contains(1));
    EXPECT_FALSE(map.contains(2));
}

TEST(Map, RemoveByKeyAndByPosition) {
    Map<int, int> map;
    map.insert(1, 10);
    map.insert(2, 20);
    EXPECT_FALSE(map.remove(3));
    // Removing by position returns true; removing an absent key returns false.
    EXPECT_TRUE(map.remove(map.begin()));
    EXPECT_FALSE(map.contains(1));
    EXPECT_TRUE(map.remove(2));
    EXPECT_TRUE(map.isEmpty());
}

TEST(Map, FrontAndBackAreTheSmallestAndLargestKeysOrEndWhenEmpty) {
    Map<int, int> map;
    // An empty map reports end() for front and back; with one entry both name that entry.
    EXPECT_EQ(map.front(), map.end());
    EXPECT_EQ(map.back(), map.end());
    map.insert(5, 0);
    EXPECT_EQ(map.front(), map.back());
    map.insert(-3, 0);
    map.insert(9, 0);
    EXPECT_EQ(map.front()->first, -3);
    EXPECT_EQ(map.back()->first, 9);
}

TEST(Map, PairKeysOrderByFirstThenSecond) {
    Map<std::pair<std::string, int>, int> map;
    map.insert({"b", 1}, 0);
    map.insert({"a", 2}, 0);
    map.insert({"a", 1}, 0);
    auto it = map.begin();
    EXPECT_EQ(it->first, std::make_pair(std::string("a"), 1));
    EXPECT_EQ((++it)->first, std::make_pair(std::string("a"), 2));
    EXPECT_EQ((++it)->first, std::make_pair(std::string("b"), 1));
}

// Destroying the map leaves the shared count alone, so the pointee stays alive.
TEST(Map, DestroyingAMapOfPointersLeavesThePointeesAlive) {
    auto owned = std::make_shared<int>(42);
    std::weak_ptr<int> watch = owned;
    {
        Map<int, std::shared_ptr<int>*> map;
        map.insert(1, &owned);
    }
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(*owned, 42);
}

TEST(Set, InsertFindRemove) {
    Set<int> set;
    EXPECT_TRUE(set.insert(3));
    Set<int>::iterator position;
    EXPECT_FALSE(set.insert(3, position));
    EXPECT_EQ(*position, 3);
    EXPECT_TRUE(set.contains(3));
    EXPECT_FALSE(set.find(4));
    EXPECT_EQ(set.back(), set.front());
    EXPECT_FALSE(set.remove(4));
    EXPECT_TRUE(set.remove(3));
    EXPECT_EQ(set.front(), set.end());
}

TEST(List, RemoveAllTakesEveryEqualElementAndKeepsTheRestInOrder) {
    List<int> list;
    for (int value : {7, 1, 7, 2, 7, 3}) list.pushBack(value);
    // removeAll drops all three 7s and keeps 1, 2, 3 in their order.
    list.removeAll(7);
    std::vector<int> rest(list.begin(), list.end());
    EXPECT_EQ(rest, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(list.contains(7));
}

TEST(List, InsertAndRemoveReturnTheirPositions) {
    List<int> list;
    list.pushBack(1);
    list.pushBack(3);
    list.pushFront(0);
    // After pushBack 1 and 3 and pushFront 0 the list is 0, 1, 3; inserting at the third place
    // gives 0, 1, 2, 3 and returns the new 2's position.
    auto inserted = list.insert(std::next(list.begin(), 2), 2);
    EXPECT_EQ(*inserted, 2);
    // remove returns the position after the removed element.
    auto next = list.remove(inserted);
    EXPECT_EQ(*next, 3);
    // The half-open range takes away 0 and 1 and returns the position of 3.
    auto last = list.remove(list.begin(), std::next(list.begin(), 2));
    EXPECT_EQ(*last, 3);
    EXPECT_EQ(list.size(), 1u);
    list.popBack();
    EXPECT_TRUE(list.isEmpty());
}

TEST(Vector, AtChecksBoundsAndRemoveAtRefusesAnIndexPastTheEnd) {
    Vector<std::string> vector;
    vector.pushBack("a");
    vector.pushBack("b");
    EXPECT_EQ(vector.at(1), "b");
    EXPECT_EQ(vector[0], "a");
    EXPECT_THROW(vector.at(2), std::out_of_range);
    // operator[] checks bounds too and throws past the end.
    EXPECT_THROW(vector[2], std::out_of_range);
    // removeAt with an index past the end returns false and leaves the size.
    EXPECT_FALSE(vector.removeAt(2));
    EXPECT_EQ(vector.size(), 2u);
    EXPECT_TRUE(vector.removeAt(0));
    EXPECT_EQ(vector.front(), "b");
    EXPECT_TRUE(vector.contains("b"));
}

TEST(Vector, RemoveKeepsThePositionNowHoldingTheFollower) {
    Vector<int> vector;
    for (int value : {1, 2, 3}) vector.pushBack(value);
    // remove returns the position now holding what followed, here 2; insert at end() returns the
    // new element's position.
    auto position = vector.remove(vector.begin());
    EXPECT_EQ(*position, 2);
    position = vector.insert(vector.end(), 4);
    EXPECT_EQ(*position, 4);
    EXPECT_EQ(vector.back(), 4);
}
