// The flat pointer set answers as a standard set does through random runs of adding and removing
// (growth, removed marks and their rebuilds included), and refuses null.
#include "engine/base/PointerSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

using engine::PointerSet;

TEST(PointerSetTest, RandomRunsAnswerAsAStandardSet) {
  // Addresses of one array: neighbours that differ only in their low bits, as nodes do.
  static long objects[3000];
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    PointerSet flat;
    std::set<const void*> reference;
    // Few distinct pointers churn through removed marks; many make the table grow.
    const std::size_t spread = seed == 1 ? 40 : 3000;
    for (int step = 0; step < 20000; ++step) {
      const void* pointer = &objects[random() % spread];
      if (random() % 2 == 0) {
        EXPECT_EQ(flat.insert(pointer), reference.insert(pointer).second) << "seed " << seed;
      } else {
        EXPECT_EQ(flat.erase(pointer), reference.erase(pointer) == 1) << "seed " << seed;
      }
      ASSERT_EQ(flat.size(), reference.size()) << "seed " << seed << ", step " << step;
    }
    for (std::size_t i = 0; i < spread; ++i)
      EXPECT_EQ(flat.contains(&objects[i]), reference.count(&objects[i]) == 1) << i;
  }
}

TEST(PointerSetTest, NullIsNeverHeldAndAnEmptySetFindsNothing) {
  PointerSet set;
  int object = 0;
  EXPECT_FALSE(set.contains(&object));
  EXPECT_FALSE(set.erase(&object));
  EXPECT_FALSE(set.insert(nullptr));
  EXPECT_FALSE(set.contains(nullptr));
  EXPECT_TRUE(set.insert(&object));
  EXPECT_FALSE(set.insert(&object));
  EXPECT_TRUE(set.erase(&object));
  EXPECT_TRUE(set.empty());
  EXPECT_FALSE(set.contains(&object));
}

}  // namespace
