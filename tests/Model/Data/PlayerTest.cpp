// The player row's own operations: the two weapon slots reached by index, and the currency and
// item adders with and without their floor.
#include "Model/Data/Player.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(PlayerTest, WeaponSlotsAreReachedByIndexZeroAndOneOnly) {
  Player player;
  player.setWeaponId(0, 110);
  player.setWeaponId(1, 10);
  // The wrong indexes are written after both slots are filled, so a stray write would show in the
  // reads below. INT_MIN is among them because an index that far below zero can overflow when it
  // is adjusted.
  for (int index : {2, -1, 5, INT_MIN}) player.setWeaponId(index, 999);

  EXPECT_EQ(player.getWeaponId(0), 110);
  EXPECT_EQ(player.getWeaponId(1), 10);
  for (int index : {2, -1, 5, INT_MIN}) EXPECT_EQ(player.getWeaponId(index), 0) << index;
  // Index 0 is the column weaponId1, so the column names count from 1. The property is read as
  // IntEnc, the type it is registered with.
  EXPECT_EQ(player.getPropertyValue<IntEnc>("weaponId1"), 110) << "the slot is the column";
  EXPECT_TRUE(player.isExistWeapon(10));
  EXPECT_FALSE(player.isExistWeapon(999));
}

TEST(PlayerTest, WeaponNumCountsTheFilledSlots) {
  struct Case {
    int first;
    int second;
    int count;
  };
  // An id of 0 marks an empty slot, and either slot may be the filled one.
  const Case cases[] = {{0, 0, 0}, {110, 0, 1}, {0, 10, 1}, {110, 10, 2}};
  for (const Case& c : cases) {
    Player player;
    player.setWeaponId(0, c.first);
    player.setWeaponId(1, c.second);
    EXPECT_EQ(player.getWeaponNum(), c.count) << c.first << ", " << c.second;
  }
}

// Currencies are held between 0 and INT_MAX: 1000 + INT_MAX would overflow and stays at INT_MAX,
// and 1000 - 5000 ends at 0. Items start at 0, so even INT_MAX and INT_MIN fit without overflow,
// and a loss leaves them negative.
TEST(PlayerTest, GoldAndDiamondsNeverGoBelowZeroWhileItemsMay) {
  struct Case {
    const char* name;
    int delta;
    int money;
    int medal;
    int grenade;
  };
  // Every case starts from a fresh record: 1000 gold, 1000 diamonds, 0 grenades.
  const Case cases[] = {
      {"gain", 250, 1250, 1250, 250},
      {"spend part", -400, 600, 600, -400},
      {"spend more than held", -5000, 0, 0, -5000},
      {"huge gain stays in range", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {"huge loss", INT_MIN, 0, 0, INT_MIN},
  };
  for (const Case& c : cases) {
    Player player;
    player.setMoneyValue(c.delta);
    player.setMedalValue(c.delta);
    player.setGrenadeNumber(c.delta);
    player.setBloodBagNumber(c.delta);
    EXPECT_EQ(player.getMoney(), c.money) << c.name;
    EXPECT_EQ(player.getMedal(), c.medal) << c.name;
    EXPECT_EQ(player.getGrenade(), c.grenade) << c.name;
    // Blood bags start at 0 and follow the same rule as grenades, so they share the expected
    // column.
    EXPECT_EQ(player.getBloodBag(), c.grenade) << c.name;
  }
}

}  // namespace
