// The character's wingmen: made at its first placement from the equipped wingman (none on a PVP
// stage, two with buff 54), shown on the battle's map at z order 190, driven every frame
// (thinking only while the battle runs), placed again with the character and torn down with
// the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameUI/Sprite/Wingman/ProbeDecorator.h"
#include "GameUI/Sprite/Wingman/WingmanBattle.h"
#include "Service/Game/PlayerService.h"

namespace {

using wingman_test::calls;

class UserRoleWingmenTest : public wingman_test::WingmanBattleTest {
 protected:
  void SetUp() override {
    WingmanBattleTest::SetUp();
    PlayerService::getInstance()->setEquipmentWingmanid(wingman_test::kPlainWingman);
  }
  void TearDown() override {
    calls().clear();
    WingmanBattleTest::TearDown();
  }
  void place() { role->initPoint(engine::Vec2(100.0f, 63.0f)); }
  const std::vector<engine::RefPtr<WingmanBase>>& wingmen() const {
    return role->getWingmen().all();
  }
};

TEST_F(UserRoleWingmenTest, TheFirstPlacementShowsTheEquippedWingman) {
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  WingmanBase* node = wingmen()[0]->getWingman();
  EXPECT_EQ(node->getParent(), map.get());
  EXPECT_EQ(node->getLocalZOrder(), WingmanBase::kBattleZOrder);
  EXPECT_EQ(node->getUserRole(), role.get());
  EXPECT_EQ(node->getWingmanInfo()->getId(), wingman_test::kPlainWingman);
  node->setPosition(250.0f, 120.0f);
  EXPECT_EQ(role->getWingmanPoint(), engine::Vec2(250.0f, 120.0f));
}

TEST_F(UserRoleWingmenTest, HowManyWingmenFlyAlong) {
  struct Case {
    const char* what;
    int equipped;
    int crossType;
    int buff54;
    std::size_t count;
  };
  const Case cases[] = {{"none equipped", 0, CROSS_TYPE_STORY, 0, 0},
                        {"one equipped", wingman_test::kPlainWingman, CROSS_TYPE_STORY, 0, 1},
                        {"buff 54", wingman_test::kPlainWingman, CROSS_TYPE_STORY, 1, 2},
                        {"a PVP stage", wingman_test::kPlainWingman, CROSS_TYPE_PVP, 1, 0}};
  for (const Case& c : cases) {
    engine::RefPtr<UserRole> character = UserRole::create();
    ASSERT_TRUE(character);
    PlayerService::getInstance()->setEquipmentWingmanid(c.equipped);
    stage->setCrossType(c.crossType);
    if (c.buff54 > 0)
      character->getBuffHelper()->addBuff(UserRole::kSecondWingmanBuff, c.buff54);
    character->initPoint(engine::Vec2(100.0f, 63.0f));
    EXPECT_EQ(character->getWingmen().all().size(), c.count) << c.what;
    character->destroy(true);
    EXPECT_TRUE(character->getWingmen().empty()) << c.what;
  }
  EXPECT_EQ(role->getWingmanPoint(), engine::Vec2());
}

TEST_F(UserRoleWingmenTest, EveryFrameTheWingmenMoveAndThinkUnlessPaused) {
  addRow(9001, "ProbeDecorator", 1);
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  role->moveWingmen(wingman_test::kFrame);
  EXPECT_EQ(calls(), (std::vector<std::string>{"move 1", "AI 1"}));
  calls().clear();
  game()->setPause(true, false);
  role->moveWingmen(wingman_test::kFrame);
  EXPECT_EQ(calls(), (std::vector<std::string>{"move 1"}));
}

TEST_F(UserRoleWingmenTest, APlacementOnTheNextSectionPlacesTheSameWingmenAgain) {
  addRow(9001, "ProbeDecorator", 1);
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  const WingmanBase* first = wingmen()[0].get();
  role->destroy(false);
  EXPECT_FALSE(wingmen()[0]->getWingman()->getParent());
  EXPECT_EQ(calls(), std::vector<std::string>{});
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  EXPECT_EQ(wingmen()[0].get(), first);
  EXPECT_EQ(wingmen()[0]->getWingman()->getParent(), map.get());
  EXPECT_EQ(calls(), std::vector<std::string>{"initPoint 1"});
}

TEST_F(UserRoleWingmenTest, TheEndOfTheBattleTearsTheWingmenDown) {
  addRow(9001, "ProbeDecorator", 1);
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  engine::RefPtr<WingmanBase> node = wingmen()[0]->getWingman();
  role->destroy(true);
  EXPECT_TRUE(role->getWingmen().empty());
  EXPECT_FALSE(node->getParent());
  EXPECT_EQ(calls(), std::vector<std::string>{"destroy 1"});
}

TEST_F(UserRoleWingmenTest, TheWinDestroysOnlyTheWingmenShown) {
  addRow(9001, "ProbeDecorator", 1);
  place();
  role->win();
  EXPECT_EQ(calls(), std::vector<std::string>{"destroy 1"});
  EXPECT_FALSE(wingmen()[0]->getWingman()->getParent());
  role->destroyWingman();
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(UserRoleWingmenTest, TheTeleportTakesTheWingmenAlongUndestroyed) {
  addRow(9001, "ProbeDecorator", 1);
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  {
    testing_support::LogCapture quiet;  // the sample package has no teleport effect
    role->onTranscriptAnimation();
  }
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "destroy 1"), 0);
  ASSERT_EQ(wingmen().size(), 1u);
  place();
  EXPECT_EQ(wingmen()[0]->getWingman()->getParent(), map.get());
}

}  // namespace
