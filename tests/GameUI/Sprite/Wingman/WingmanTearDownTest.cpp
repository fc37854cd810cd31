// What the sample wingmen leave on the battle and the character while they fly along (the
// orbiter's bullet test, the guards' hooks, the strengthening buff), and that the battle's end
// takes all of it away with them.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/DecoratorBattle.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanSurround.h"
#include "Service/Game/PlayerService.h"

namespace {

// The sample wingmen: 302 strikes, orbits and strengthens; 331 heals, shields, slows and guards
// against slowing and poison; 301 shoots and catches falls.
constexpr int kOrbiter = 302;
constexpr int kHealer = 331;
constexpr int kShooter = 301;

class WingmanTearDownTest : public wingman_test::DecoratorBattleTest {
 protected:
  void equipAndPlace(int wingmanId) {
    PlayerService::getInstance()->setEquipmentWingmanid(wingmanId);
    role->initPoint(engine::Vec2(100.0f, 63.0f));
  }
  bool anyHook() const {
    return role->getOnDroping() || role->getOnDropEnd() || role->getOnDecelerationing() ||
           role->getOnPoisoning();
  }
};

TEST_F(WingmanTearDownTest, TheBattlesEndTakesTheWingmensTestsAndHooksAway) {
  const struct {
    int wingman;
    bool resists;
    bool hooks;
  } cases[] = {{kOrbiter, true, false}, {kHealer, false, true}, {kShooter, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wingman);
    equipAndPlace(c.wingman);
    ASSERT_EQ(role->getWingmen().all().size(), 1u);
    for (int i = 0; i < 30; ++i) role->moveWingmen(wingman_test::kFrame);
    EXPECT_EQ(WingmanSurround::resisting() != nullptr, c.resists);
    EXPECT_EQ(anyHook(), c.hooks);
    role->destroy(true);
    EXPECT_EQ(WingmanSurround::resisting(), nullptr);
    EXPECT_FALSE(anyHook());
  }
}

TEST_F(WingmanTearDownTest, TheOrbiterRaisesItsBuffOnceForTheBattle) {
  // Its strengthening row is the skin table's row 4: buff 3 by int(50 + level x 10).
  const int before = role->getBuffHelper()->getBuffValue(3);
  equipAndPlace(kOrbiter);
  ASSERT_EQ(role->getWingmen().all().size(), 1u);
  const int level = role->getWingmen().all()[0]->getWingman()->getLevel();
  role->initPoint(engine::Vec2(300.0f, 63.0f));  // placed again: no second buff
  EXPECT_EQ(role->getBuffHelper()->getBuffValue(3), before + 50 + level * 10);
}

}  // namespace
