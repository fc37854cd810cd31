// The collecting wingman: it draws in the dropped props of its goods that nobody collected
// yet, counts those that arrive, and after its count plays "attack_2", whose frame events drop
// props at its centre.
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanPickup.h"

#include <gtest/gtest.h>

#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/Wingman/DecoratorBattle.h"
#include "Model/Data/DropElementVO.h"
#include "Service/DataBase/SqlStatement.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using engine::RefPtr;
using wingman_test::kFrame;

// Drops real props into the battle and follows one from claim to reward. `AI` claims a prop of the
// wanted goods and leaves a handler on it; `onActionEnd`, called here in place of the prop's
// flight, runs that handler, which counts the prop and plays the pick-up movement. Once the count
// is full, the next `AI` starts the drop movement, and its frame event makes the new props. The
// pick-up movement must be finished between steps, and the battle's list of props is emptied
// before the battle is taken down.
constexpr int kPickupRow = 908;
// The drop rows of goods 1 (gold) and goods 4 (a blood bag).
constexpr int kGoldRow = 1;
constexpr int kBloodBagRow = 2;

class WingmanPickupTest : public wingman_test::DecoratorBattleTest {
 protected:
  void SetUp() override {
    DecoratorBattleTest::SetUp();
    Prop::loadParameters();
    // The row asks for goods 1, a vertical offset of 20, a count of 3 and drop type 1. It has to
    // be there before `wrap` reads it below.
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT INTO WingmanPickupInfo (id, animationName, goodsId, gxResources, offsetX, "
        "offsetY, pickupNum, dropPropInfo_id, pickupSound, dropPropSound) VALUES (?1, 'pickup', "
        "1, 'gx_magnet', 0, 20, 3, 1, 'wingman_pickup', 'wingman_drop')",
        {SqlValue{std::int64_t{kPickupRow}}}, true, false));
    wingman = standingWingman(150.0f, 150.0f);
    ASSERT_TRUE(wingman);
    pickup = wrap<WingmanPickup>(wingman.get(), kPickupRow);
    ASSERT_TRUE(pickup);
  }
  void TearDown() override {
    game()->getProps().clear();
    DecoratorBattleTest::TearDown();
  }
  // The returned pointer is borrowed, and it is null when the drop is not a `Prop`, so callers
  // check it first.
  Prop* drop(int rowId, float x) {
    const DropElementVO description(Prop::getClassNameById(rowId), x, 70.0f, 0, 0, 0, 0, 0, 0.0f,
                                    "");
    return dynamic_cast<Prop*>(DropElementSprite::getDropForPool(description));
  }

  RefPtr<WingmanBase> wingman;
  RefPtr<WingmanPickup> pickup;
};

TEST_F(WingmanPickupTest, ItDrawsInOnlyItsGoodsNotCollectedYet) {
  Prop* gold = drop(kGoldRow, 300.0f);
  Prop* bloodBag = drop(kBloodBagRow, 320.0f);
  Prop* taken = drop(kGoldRow, 340.0f);
  ASSERT_TRUE(gold && bloodBag && taken);
  taken->geted();  // the character took it first
  pickup->AI(kFrame);
  EXPECT_TRUE(gold->getAbsorbed());
  // A claimed prop counts as got while it is still on its way, so it is no longer free for others
  // to collect.
  EXPECT_TRUE(gold->isGot());
  EXPECT_EQ(gold->getAbsorbedOffsetY(), 20);
  EXPECT_FALSE(bloodBag->getAbsorbed());
  EXPECT_FALSE(bloodBag->isGot());
  EXPECT_FALSE(taken->getAbsorbed()) << "a collected prop keeps its own way";
  // No arrival handler was left on it, so its arrival cannot raise the wingman's count.
  EXPECT_FALSE(taken->getOnMoveEnd());
}

TEST_F(WingmanPickupTest, AfterItsThirdPropItPlaysItsDropMovementAndDropsOnItsEvents) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Prop* gold = drop(kGoldRow, 300.0f + 20.0f * static_cast<float>(i));
    ASSERT_TRUE(gold);
    pickup->AI(kFrame);
    ASSERT_TRUE(gold->getAbsorbed());
    gold->onActionEnd();  // it arrives
    EXPECT_EQ(pickup->getPickedCount(), i + 1);
    EXPECT_EQ(playing(*wingman), "pickup");
    EXPECT_TRUE(pickup->getEffect()->isVisible());
    // Lets the pick-up movement end, so that the next arrival, or the drop movement after the
    // third, can start its own.
    finishMovement(*wingman);
  }
  EXPECT_EQ(timesPlayed("wingman_pickup"), 3);
  EXPECT_EQ(timesPlayed("wingman_drop"), 0) << "the pick-up movement's events drop nothing";
  // Taken after the third arrival, so the props already in the list are not mistaken for dropped
  // ones.
  const std::ptrdiff_t before = game()->getProps().size();
  pickup->AI(kFrame);
  // The count stands at 3 after the last arrival; it is this `AI` call that sets it back to 0.
  EXPECT_EQ(pickup->getPickedCount(), 0);
  EXPECT_FALSE(pickup->getEffect()->isVisible());
  EXPECT_EQ(playing(*wingman), WingmanPickup::kDropMovement);
  EXPECT_EQ(game()->getProps().size(), before) << "the drop waits for the frame event";
  finishMovement(*wingman);
  EXPECT_EQ(timesPlayed("wingman_drop"), 1);
  // Compared with "at least", because the number of props dropped varies from run to run of the
  // random draw.
  EXPECT_GE(game()->getProps().size(), before + 3) << "3 to 5 props of drop type 1";
}

TEST_F(WingmanPickupTest, APropArrivingAfterItsWingmanWentCountsNothing) {
  Prop* gold = drop(kGoldRow, 300.0f);
  ASSERT_TRUE(gold);
  pickup->AI(kFrame);
  pickup->destroy();
  pickup = nullptr;
  // Together with the reset above this releases the decorator, while the prop still carries the
  // handler it left. When the prop arrives, that handler must not reach into the object that is
  // gone.
  engine::AutoreleasePool::getInstance()->clear();
  gold->onActionEnd();
  EXPECT_EQ(timesPlayed("wingman_pickup"), 0);
}

}  // namespace
