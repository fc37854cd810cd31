// The character's wingmen: made at its first placement from the equipped wingman (none on a PVP
// stage, two with buff 54), shown on the battle's map at z order 190, driven every frame
// (thinking only while the battle runs), placed again with the character and torn down with
// the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/Wingman/ProbeDecorator.h"
#include "GameUI/Sprite/Wingman/WingmanBattle.h"
#include "Model/Data/DropElementVO.h"
#include "Service/Game/PlayerService.h"
#include "engine/armature/Armature.h"
#include "engine/base/Scheduler.h"

namespace {

using wingman_test::calls;

class UserRoleWingmenTest : public wingman_test::WingmanBattleTest {
 protected:
  void SetUp() override {
    WingmanBattleTest::SetUp();
    // The first placement reads the equipped id, so it has to be set before a test calls place().
    PlayerService::getInstance()->setEquipmentWingmanid(wingman_test::kPlainWingman);
  }
  void TearDown() override {
    // The list of calls is static and would otherwise carry this test's notes into the next one.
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
  // The position is moved away from where the placement put it, so the point read back can only
  // come from the node itself.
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
  // The last row keeps buff 54 on while the stage is PVP: the stage rule wins, and no wingman is
  // made.
  const Case cases[] = {{"none equipped", 0, CROSS_TYPE_STORY, 0, 0},
                        {"one equipped", wingman_test::kPlainWingman, CROSS_TYPE_STORY, 0, 1},
                        {"buff 54", wingman_test::kPlainWingman, CROSS_TYPE_STORY, 1, 2},
                        {"a PVP stage", wingman_test::kPlainWingman, CROSS_TYPE_PVP, 1, 0}};
  for (const Case& c : cases) {
    engine::RefPtr<UserRole> character = UserRole::create();
    ASSERT_TRUE(character);
    PlayerService::getInstance()->setEquipmentWingmanid(c.equipped);
    stage->setCrossType(c.crossType);
    // The buff must be there before initPoint, because the number of wingmen is settled at the
    // first placement.
    if (c.buff54 > 0)
      character->getBuffHelper()->addBuff(UserRole::kSecondWingmanBuff, c.buff54);
    character->initPoint(engine::Vec2(100.0f, 63.0f));
    EXPECT_EQ(character->getWingmen().all().size(), c.count) << c.what;
    character->destroy(true);
    EXPECT_TRUE(character->getWingmen().empty()) << c.what;
  }
  // The fixture's own role was never placed in this test, so it has no wingman and reports the
  // zero point.
  EXPECT_EQ(role->getWingmanPoint(), engine::Vec2());
}

// The battle's full stop pauses the character: its wingmen's pictures stop with it and go on
// with it.
TEST_F(UserRoleWingmenTest, TheWingmenStopAndGoOnWithTheCharacter) {
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  // The picture and the node that carries it are separate scheduler targets, so both are checked
  // for the pause and for the resume.
  engine::Armature* picture = wingmen()[0]->getMain();
  ASSERT_NE(picture, nullptr);
  const engine::Scheduler* scheduler = picture->getScheduler();
  role->pause();
  EXPECT_TRUE(scheduler->isTargetPaused(picture));
  EXPECT_TRUE(scheduler->isTargetPaused(wingmen()[0]->getWingman()));
  role->resume();
  EXPECT_FALSE(scheduler->isTargetPaused(picture));
  EXPECT_FALSE(scheduler->isTargetPaused(wingmen()[0]->getWingman()));
}

// A prop a wingman draws in flies to the character's last wingman, offset as the wingman says;
// once no wingman flies it goes to the character.
TEST_F(UserRoleWingmenTest, APropDrawnInFliesToTheLastWingman) {
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  wingmen()[0]->getWingman()->setPosition(250.0f, 120.0f);
  Prop::loadParameters();
  const DropElementVO gold(Prop::getClassNameById(1), 300.0f, 70.0f, 0, 0, 0, 0, 0, 0.0f, "");
  engine::RefPtr<Prop> prop(dynamic_cast<Prop*>(DropElementSprite::getDropForPool(gold)));
  ASSERT_TRUE(prop);
  // The offset is added to the target's height: 120 + 20 = 140 with the wingman, and the middle of
  // the character's box + 20 without it.
  prop->setAbsorbedOffsetY(20);
  prop->setAbsorbed(true);
  prop->geted();
  prop->move(wingman_test::kFrame);
  EXPECT_FLOAT_EQ(prop->getTargetX(), 250.0f);
  EXPECT_FLOAT_EQ(prop->getTargetY(), 140.0f);
  // Ending the battle empties the list of wingmen, so the prop's next move has to pick a new
  // target instead of keeping the old one.
  role->destroy(true);
  prop->move(wingman_test::kFrame);
  const engine::Rect box = role->getBoundingBox();
  EXPECT_FLOAT_EQ(prop->getTargetX(), box.getMidX());
  EXPECT_FLOAT_EQ(prop->getTargetY(), box.getMidY() + 20.0f);
  game()->getProps().clear();
}

TEST_F(UserRoleWingmenTest, EveryFrameTheWingmenMoveAndThinkUnlessPaused) {
  // The row must exist before place(), which builds the decorators; the 1 in each note is this
  // decorator's id.
  addRow(9001, "ProbeDecorator", 1);
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  role->moveWingmen(wingman_test::kFrame);
  EXPECT_EQ(calls(), (std::vector<std::string>{"move 1", "AI 1"}));
  calls().clear();
  // While the battle is paused the wingmen still move, but their AI is left out.
  game()->setPause(true, false);
  role->moveWingmen(wingman_test::kFrame);
  EXPECT_EQ(calls(), (std::vector<std::string>{"move 1"}));
}

TEST_F(UserRoleWingmenTest, APlacementOnTheNextSectionPlacesTheSameWingmenAgain) {
  addRow(9001, "ProbeDecorator", 1);
  place();
  ASSERT_EQ(wingmen().size(), 1u);
  const WingmanBase* first = wingmen()[0].get();
  // With false the wingmen only leave the map: they stay in the list, and their decorators are not
  // destroyed.
  role->destroy(false);
  EXPECT_FALSE(wingmen()[0]->getWingman()->getParent());
  // The list was not cleared since the first placement, so this also shows that the first
  // placement does not call initPoint on the decorators.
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
  // This reference keeps the node alive after the role drops its wingmen, so its parent can still
  // be read.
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
  // The win destroys the decorators and takes the node off the map, yet the wingman stays in the
  // list, which is why it can still be indexed below.
  EXPECT_EQ(calls(), std::vector<std::string>{"destroy 1"});
  EXPECT_FALSE(wingmen()[0]->getWingman()->getParent());
  // The wingman is no longer shown, so a second teardown must not reach the decorator again.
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
  // Only "destroy 1" is ruled out; other calls may be noted during the teleport.
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "destroy 1"), 0);
  ASSERT_EQ(wingmen().size(), 1u);
  place();
  EXPECT_EQ(wingmen()[0]->getWingman()->getParent(), map.get());
}

}  // namespace
