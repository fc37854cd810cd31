// Coins: the flight to the gold counter and the payout on arrival, 1 to 51 gold on a stage of
// coefficient 100, into the player's gold and the battle's count, with the coefficient and the
// VIP bonus applied.
#include "GameUI/Sprite/Effect/GoldEffect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Dao/VipDao.h"
#include "EffectFixture.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/PlayerService.h"

namespace {

// Runs coins through a battle to see when and how much they pay, then checks the payout sum by
// itself. The fixture puts a stage of coefficient 100 into the battle, so that a coin pays its
// base unscaled as long as there is no VIP bonus. The tests run frames past the longest flight and
// compare what the coins say they paid with the player's gold and the battle's count.
class GoldEffectTest : public effects_testing::EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    stage = static_cast<CrossInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        CrossInfo::CLAZZ, "id", 11, nullptr, true));
    ASSERT_NE(stage, nullptr);
    // The limits of 1 and 51 hold for this coefficient; other stage data ends the test here.
    ASSERT_EQ(stage->getGoldCoefficient(), 100);
    battle->setCrossInfo(stage.get());
  }
  void TearDown() override {
    // The battle is shared between tests, so the stage is taken out again.
    battle->setCrossInfo(nullptr);
    EffectFixture::TearDown();
  }

  engine::RefPtr<CrossInfo> stage;
};

TEST_F(GoldEffectTest, ACoinFliesToTheCounterAndLeavesWhenItHasPaid) {
  const int goldBefore = PlayerService::getInstance()->getMoney();
  // The reference keeps the coin readable after it has left the scene.
  engine::RefPtr<GoldEffect> coin = show(GoldEffect::create(500.0f, 100.0f));
  ASSERT_NE(coin, nullptr);
  run(0.3f);
  ASSERT_EQ(coin->getParent(), scene);
  EXPECT_NE(coin->getPosition(), engine::Vec2(500.0f, 100.0f));
  EXPECT_EQ(coin->getPaid(), 0);
  run(0.55f);  // the longest flight is 0.8 s
  EXPECT_EQ(coin->getParent(), nullptr);
  EXPECT_EQ(coin->getPosition(), engine::Vec2(GoldEffect::kTargetX, GoldEffect::kTargetY));
  EXPECT_GE(coin->getPaid(), 1);
  EXPECT_LE(coin->getPaid(), 51);
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), goldBefore + coin->getPaid());
  EXPECT_EQ(battle->getGetMoney(), coin->getPaid());
}

TEST_F(GoldEffectTest, CoinsOfAStageAtOneHundredPayOneToFiftyOne) {
  // A bonus would lift the largest sums above 51.
  ASSERT_EQ(VipDao::getInstance()->findAttributeById(GoldEffect::kVipGoldBonus), 0);
  const int goldBefore = PlayerService::getInstance()->getMoney();
  std::vector<engine::RefPtr<GoldEffect>> coins;
  for (int i = 0; i < 300; ++i) coins.emplace_back(show(GoldEffect::create(400.0f, 50.0f)));
  run(0.85f);
  int paid = 0;
  // Both starting values lie outside 1 to 51, so the first coin replaces them.
  int smallest = 100;
  int largest = 0;
  for (const auto& coin : coins) {
    EXPECT_EQ(coin->getParent(), nullptr);
    paid += coin->getPaid();
    smallest = std::min(smallest, coin->getPaid());
    largest = std::max(largest, coin->getPaid());
  }
  EXPECT_GE(smallest, 1);
  EXPECT_LE(largest, 51);
  EXPECT_LT(smallest, 5);  // small sums are the likely ones
  EXPECT_LT(largest - smallest, 51);
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), goldBefore + paid);
  EXPECT_EQ(battle->getGetMoney(), paid);
}

TEST(GoldEffectPayout, TheCoefficientAndTheVipBonusScaleTheBase) {
  struct Case {
    int base, coefficient, vipBonus, gold;
  };
  // Fractions are cut off, not rounded: 51 at 150 is 76.5 and pays 76, 3 with a bonus of 50 is 4.5
  // and pays 4, and 1 at 99 pays nothing.
  const Case cases[] = {
      {1, 100, 0, 1},    {51, 100, 0, 51}, {51, 150, 0, 76}, {51, 50, 0, 25},
      {10, 100, 20, 12}, {3, 100, 50, 4},  {51, 0, 30, 0},   {1, 99, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GoldEffect::payout(c.base, c.coefficient, c.vipBonus), c.gold)
        << c.base << " " << c.coefficient << " " << c.vipBonus;
  }
}

}  // namespace
