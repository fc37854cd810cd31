/*
 * Checks that a map holds one reference for each entry and gives it back when the entry is
 * replaced, erased, cleared or destroyed with the map. The fixture owns one reference to each of
 * its two items, so a count of 1 means that no map holds the item. The last test covers a value
 * whose destructor changes the map while an erase is running.
 */
#include "engine/base/Map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/WatchedItem.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Map;
using Item = engine_testing::WatchedItem;

class MapTest : public ::testing::Test {
 protected:
  void TearDown() override {
    first_->release();
    second_->release();
  }

  Item* first_ = new Item();
  Item* second_ = new Item();
};

TEST_F(MapTest, InsertRetainsAndReplacingReleasesTheOldValue) {
  Map<std::string, Item*> map;
  map.insert("a", first_);
  EXPECT_EQ(first_->getReferenceCount(), 2u);
  map.insert("a", second_);
  EXPECT_EQ(first_->getReferenceCount(), 1u);
  EXPECT_EQ(second_->getReferenceCount(), 2u);
  EXPECT_EQ(map.at("a"), second_);
  EXPECT_EQ(map.size(), 1);
}

TEST_F(MapTest, ReinsertingTheOnlyReferenceUnderItsKeyKeepsItAlive) {
  Map<std::string, Item*> map;
  bool destroyed = false;
  auto* only = new Item([&] { destroyed = true; });
  map.insert("k", only);
  // The map now holds the only reference. If insert released the old value before retaining the
  // new one, it would destroy the item it is about to store.
  only->release();
  map.insert("k", only);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(only->getReferenceCount(), 1u);
}

TEST_F(MapTest, EraseClearAndDestructionRelease) {
  {
    Map<int, Item*> map;
    map.insert(1, first_);
    map.insert(2, second_);
    EXPECT_EQ(map.erase(1), 1u);
    EXPECT_EQ(map.erase(1), 0u) << "a missing key removes nothing";
    EXPECT_EQ(first_->getReferenceCount(), 1u);
    EXPECT_EQ(map.at(1), nullptr);
    map.clear();
    EXPECT_EQ(second_->getReferenceCount(), 1u);
    // Left in the map so that the destructor has something to release.
    map.insert(3, first_);
  }
  EXPECT_EQ(first_->getReferenceCount(), 1u);
}

TEST_F(MapTest, CopiesHoldTheirOwnReferencesAndKeysComeInOrder) {
  Map<int, Item*> map;
  map.insert(30, first_);
  map.insert(-4, second_);
  map.insert(7, first_);
  {
    Map<int, Item*> copy(map);
    Map<int, Item*> assigned;
    assigned = map;
    // The fixture's reference plus two entries in each of three maps: 1 + 2 * 3 = 7. Without the
    // two copies, 1 + 2 = 3 remain.
    EXPECT_EQ(first_->getReferenceCount(), 7u);
    EXPECT_EQ(copy.keys(), (std::vector<int>{-4, 7, 30}));
  }
  EXPECT_EQ(first_->getReferenceCount(), 3u);
  auto position = map.find(7);
  ASSERT_NE(position, map.end());
  // erase answers the position after the removed key, here 30 after 7.
  EXPECT_EQ(map.erase(position)->first, 30);
}

TEST_F(MapTest, NullValuesAreLoggedAndIgnored) {
  Map<std::string, Item*> map;
  testing_support::LogCapture log;
  map.insert("a", nullptr);
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(log.contains("Map::insert"));
}

TEST(MapReentrancyTest, AValueWhoseDestructorErasesAnotherKeyLeavesTheMapConsistent) {
  Map<std::string, Item*> map;
  auto* other = new Item();
  auto* eraser = new Item([&] { map.erase("c"); });
  map.insert("a", eraser);
  map.insert("b", other);
  map.insert("c", other);
  eraser->release();
  other->release();
  // The map holds the last reference to the eraser, so its destructor runs within this call and
  // removes "c". The returned position must still point to "b".
  auto next = map.erase(map.find("a"));
  ASSERT_NE(next, map.end());
  EXPECT_EQ(next->first, "b");
  EXPECT_EQ(map.keys(), (std::vector<std::string>{"b"}));
  map.clear();
  EXPECT_TRUE(map.empty());
}

}  // namespace
