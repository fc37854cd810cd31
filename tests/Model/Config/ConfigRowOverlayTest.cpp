// The value-map overlay of a trigger action's parameter row: non-zero numbers and non-empty
// texts named "<table>.<column>" replace the copy's columns; the row itself never changes.
#include "Model/Config/ConfigRowOverlay.h"

#include <gtest/gtest.h>

#include "Model/Config/EquipGunInfo.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Lays a value map over a prepared row and checks which entries take effect. The overlay gets the
// row and the map, and answers a copy whose columns come from the map where an entry applies and
// from the row elsewhere. The fixture gives the row non-zero values, so a column that was wrongly
// cleared can be told from one that was kept.
class ConfigRowOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    row_.setId(3);
    row_.setPointOffsetX(40);
    row_.setPointOffsetY(10);
    row_.setAttackAngle(15);
    row_.setFlightSpeed(12.5f);
    row_.setSound("qiang_rifle");
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The downcast relies on apply answering the same class as the row it was given.
  FiredBulletsInfo* overlay(const ValueMap& map) {
    return static_cast<FiredBulletsInfo*>(ConfigRowOverlay::apply(&row_, &map));
  }

  FiredBulletsInfo row_;
};

TEST_F(ConfigRowOverlayTest, NonZeroNumbersAndNonEmptyTextsReplaceTheCopysColumns) {
  // The values come as different kinds on purpose: the number -25 and the text "190" both fill
  // integer columns.
  const ValueMap map = {{"FiredBulletsInfo.pointOffsetX", Value(-25)},
                        {"FiredBulletsInfo.attackAngle", Value("190")},
                        {"FiredBulletsInfo.flightSpeed", Value(3.25f)},
                        {"FiredBulletsInfo.sound", Value("qiang_laser")}};
  FiredBulletsInfo* copy = overlay(map);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &row_);
  EXPECT_EQ(copy->getPointOffsetX(), -25);
  EXPECT_EQ(copy->getAttackAngle(), 190);
  EXPECT_FLOAT_EQ(copy->getFlightSpeed(), 3.25f);
  EXPECT_EQ(copy->getSound(), "qiang_laser");
  EXPECT_EQ(copy->getPointOffsetY(), 10) << "a column the map does not name keeps the row's value";
  EXPECT_EQ(copy->getId(), 3);
  EXPECT_EQ(row_.getPointOffsetX(), 40) << "the row itself is not changed";
  EXPECT_EQ(row_.getSound(), "qiang_rifle");
}

TEST_F(ConfigRowOverlayTest, ZeroOrEmptyEntriesLeaveTheRowsValues) {
  // Zero means "not given", as a number or as the text "0". A map therefore cannot set a column to
  // zero: pointOffsetX stays 40.
  const ValueMap map = {{"FiredBulletsInfo.pointOffsetX", Value(0)},
                        {"FiredBulletsInfo.attackAngle", Value("0")},
                        {"FiredBulletsInfo.flightSpeed", Value(0.0f)},
                        {"FiredBulletsInfo.sound", Value("")}};
  FiredBulletsInfo* copy = overlay(map);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getPointOffsetX(), 40);
  EXPECT_EQ(copy->getAttackAngle(), 15);
  EXPECT_FLOAT_EQ(copy->getFlightSpeed(), 12.5f);
  EXPECT_EQ(copy->getSound(), "qiang_rifle");
}

TEST_F(ConfigRowOverlayTest, OnlyKeysOfTheRowsOwnTableApply) {
  // Three keys that must miss: another table's prefix on a column this row does have, no prefix,
  // and the right prefix with an unknown column.
  const ValueMap map = {{"EquipGunInfo.pointOffsetX", Value(99)},
                        {"pointOffsetX", Value(98)},
                        {"FiredBulletsInfo.unknownColumn", Value(97)}};
  EXPECT_EQ(overlay(map)->getPointOffsetX(), 40);

  // The prefix ignored above applies once the row itself is an EquipGunInfo, so the match follows
  // the row's class.
  EquipGunInfo gun;
  gun.setGunId(10);
  const ValueMap pvp = {{"EquipGunInfo.gunId", Value(110)}};
  auto* opponentGun = static_cast<EquipGunInfo*>(ConfigRowOverlay::apply(&gun, &pvp));
  EXPECT_EQ(opponentGun->getGunId(), 110);
}

// Without a map no copy is made. A caller that writes to the result would then change the original
// row, so the result must not be taken for a private copy.
TEST_F(ConfigRowOverlayTest, WithoutAValueMapTheRowItselfIsUsed) {
  EXPECT_EQ(ConfigRowOverlay::apply(&row_, nullptr), &row_);
  EXPECT_EQ(ConfigRowOverlay::apply(nullptr, nullptr), nullptr);
}

}  // namespace
