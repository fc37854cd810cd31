// The actions that change what the player sees and hears: a movement played on a sprite or on
// a named one (never on one that has left the battle), a warning at the target's height for a
// while, a sound, a goal arrow, a minimap pin and a fade; the sound's unregistered twin; and
// what each does without a target.
#include <gtest/gtest.h>

#include <string>

#include "Action/AddWarning.h"
#include "Action/AnimationPlay.h"
#include "Action/ObstDestroy.h"
#include "Action/PlaySoundAction.h"
#include "Action/ScaleMapNode.h"
#include "Action/SetGoalTip.h"
#include "Action/Transparent.h"
#include "ActionBattle.h"
#include "GameUI/Sprite/Effect/GoalTipSprite.h"
#include "Model/Base/ClassFactory.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace {

using action_testing::ActionBattle;

// Fires presentation triggers at obstacles and reads the effect back from the sprite, the battle
// screen layer or the battle. The action id has two uses: for movements, warnings and sounds it is
// the id of a row the test inserts first, while for goal arrows, minimap pins and fades it is the
// value itself, with 0 taking an arrow or pin away. Tests that replace or remove a node hold it in
// a RefPtr, so its state can still be read afterwards.
class PresentationActionsTest : public ActionBattle {
 protected:
  static std::string movementOf(const ObstaclesBase& obstacle) {
    return obstacle.getArmature()->getAnimation()->getCurrentMovementID();
  }
  // The trigger of the action whose row names a sprite by `execTarget`.
  static engine::RefPtr<Trigger> namedTrigger(const std::string& action, int actionId,
                                              const std::string& execTarget) {
    engine::RefPtr<Trigger> made = trigger(action, actionId);
    made->getTriggerInfo()->setExecTarget(execTarget);
    return made;
  }
  // The armature nodes on the battle screen layer.
  std::size_t warningsShown() const {
    // Looks at direct children only. The layer may hold armatures already, so callers compare with
    // a count taken before firing.
    std::size_t count = 0;
    for (engine::Node* child : screenLayer->getChildren())
      count += dynamic_cast<engine::Armature*>(child) != nullptr ? 1 : 0;
    return count;
  }
};

TEST_F(PresentationActionsTest, AMovementPlaysOnTheAddressedSpriteOnly) {
  insertRow("AnimationPlayInfo", {"id", "name"}, {number(9501), SqlValue(std::string("unattack"))});
  struct Case {
    const char* what;
    const char* execTarget;
    bool targetPlays;
    bool namedPlays;
  };
  const Case cases[] = {
      {"no name: the target", "", true, false},
      {"a named object", "door_p", false, true},
      {"a name no sprite answers to", "nobody", false, false},
      {"a named object gone from the battle", "door_gone", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RefPtr<ObstaclesBase> target = crateAt(700.0f, kGround);
    engine::RefPtr<ObstaclesBase> door = crateAt(900.0f, kGround, "door_p");
    engine::RefPtr<ObstaclesBase> gone = crateAt(1100.0f, kGround, "door_gone");
    // Takes "door_gone" out of the battle before the movement is fired at its name. The RefPtr
    // keeps the sprite alive, so its movement can still be read below.
    fire(*trigger(ObstDestroy::CLAZZ, ObstaclesBase::kDestroyFromBattle), gone.get());
    fire(*namedTrigger(AnimationPlay::CLAZZ, 9501, c.execTarget), target.get());
    EXPECT_EQ(movementOf(*target) == "unattack", c.targetPlays);
    EXPECT_EQ(movementOf(*door) == "unattack", c.namedPlays);
    EXPECT_NE(movementOf(*gone), "unattack");
    // The battle and the trigger service last through the loop while the next round makes its own
    // "door_p", so this round's leftovers are cleared first.
    battle->getRemoveArray().clear();
    TriggerService::getInstance()->removeObj(door.get());
  }
}

TEST_F(PresentationActionsTest, AWarningShowsAtTheTargetsHeightForItsTime) {
  insertRow(
      "AddWarningInfo", {"id", "resName", "x", "y", "time"},
      {number(9502), SqlValue(std::string("warning")), SqlValue(-120.5), number(0), SqlValue(1.5)});
  engine::RefPtr<ObstaclesBase> target = crateAt(700.0f, kGround);
  const std::size_t before = warningsShown();
  fire(*trigger(AddWarning::CLAZZ, 9502), target.get());
  ASSERT_EQ(warningsShown(), before + 1);
  // The last child is the new warning as long as the action adds it at the end of the layer's
  // children.
  engine::Node* warning = screenLayer->getChildren().back();
  // Map scale 1 and the view at the map's start: the screen height is the map height.
  EXPECT_FLOAT_EQ(warning->getPositionX(), 679.5f);
  // The row's y is 0, so the middle of the target's box is the whole height.
  EXPECT_FLOAT_EQ(warning->getPositionY(), target->getBoundingBox().getMidY());
  // 1.3 s is still inside the row's 1.5 s; the further 0.4 s makes 1.7 s, past it.
  run(1.3f);
  EXPECT_EQ(warningsShown(), before + 1);
  run(0.4f);
  EXPECT_EQ(warningsShown(), before);

  fire(*trigger(AddWarning::CLAZZ, 9502), nullptr);
  EXPECT_EQ(warningsShown(), before);
}

TEST_F(PresentationActionsTest, ASoundPlaysByTheRowAndItsTwinNameHasNoAction) {
  insertRow("PlaySoundInfo", {"id", "loop", "resName"},
            {number(9503), number(0), SqlValue(std::string("alarm"))});
  fire(*trigger(PlaySoundAction::CLAZZ, 9503), nullptr);
  EXPECT_TRUE(played("alarm"));
  testing_support::LogCapture quiet;
  // A trigger is made even for a name without a registered action; what is null is its action.
  EXPECT_EQ(trigger("PlaySound", 9503)->getAction(), nullptr);
  EXPECT_FALSE(ClassFactory::getInstance()->isRegistered("PlaySound"));
}

TEST_F(PresentationActionsTest, TheGoalArrowIsReplacedOrTakenAway) {
  engine::RefPtr<ObstaclesBase> target = crateAt(2700.0f, kGround);
  fire(*trigger(SetGoalTip::CLAZZ, 1), target.get());
  auto* first = dynamic_cast<GoalTipSprite*>(battle->getGoalSprite());
  ASSERT_NE(first, nullptr);
  // Keeps the first arrow alive after its replacement. Its parent can then be read, and the second
  // arrow cannot be allocated at the same address, which would defeat the comparison.
  const engine::RefPtr<GoalTipSprite> kept(first);
  EXPECT_EQ(first->getTarget(), target.get());
  EXPECT_EQ(first->getParent(), screenLayer);

  fire(*trigger(SetGoalTip::CLAZZ, 2), target.get());
  auto* second = dynamic_cast<GoalTipSprite*>(battle->getGoalSprite());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(first->getParent(), nullptr) << "the replaced arrow leaves the screen";

  // Id 1 would set an arrow, but with no target the action leaves the second one in place instead
  // of clearing it.
  fire(*trigger(SetGoalTip::CLAZZ, 1), nullptr);
  EXPECT_EQ(battle->getGoalSprite(), second) << "no target: the arrow stays";

  const engine::RefPtr<engine::Node> last(second);
  fire(*trigger(SetGoalTip::CLAZZ, 0), target.get());
  EXPECT_EQ(battle->getGoalSprite(), nullptr);
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(PresentationActionsTest, AMinimapPinStandsAtTheTargetScaledDownOrGoes) {
  // Placed at 0 first because the width is needed for the real position: half of it is taken off
  // so that the middle of the box stands at 1200.
  engine::RefPtr<ObstaclesBase> target = crateAt(0.0f, kGround);
  const float width = target->getBoundingBox().size.width;
  target->setPosition(1200.0f - width / 2.0f, kGround);
  fire(*trigger(ScaleMapNode::CLAZZ, 3), target.get());
  auto* pin = dynamic_cast<engine::Sprite*>(target->getScaleMapNode());
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->getTexture()->getName(), "ui/ditu/map_small3.png");
  // 1200 * 0.08333 = 99.996. The tolerance of 0.001 is tight enough to tell this from 1200 / 12 =
  // 100.
  EXPECT_NEAR(pin->getPositionX(), 99.996f, 1e-3f);
  // Half the pin's height is added to the scaled bottom of the target's box, so the pin stands on
  // that point instead of being centred on it.
  EXPECT_NEAR(pin->getPositionY(),
              target->getBoundingBox().getMinY() * 0.09375f + pin->getContentSize().height / 2,
              1e-3f);

  // A second pin replaces the first, which leaves whatever held it.
  engine::RefPtr<engine::Node> holder(engine::Node::create());
  // With a parent given here, the null parent checked after the second pin is an effect of the
  // replacement.
  holder->addChild(pin);
  const engine::RefPtr<engine::Node> first(pin);
  fire(*trigger(ScaleMapNode::CLAZZ, 4), target.get());
  EXPECT_EQ(first->getParent(), nullptr);
  ASSERT_NE(target->getScaleMapNode(), nullptr);
  EXPECT_NE(target->getScaleMapNode(), first.get());

  fire(*trigger(ScaleMapNode::CLAZZ, 0), target.get());
  EXPECT_EQ(target->getScaleMapNode(), nullptr);
  fire(*trigger(ScaleMapNode::CLAZZ, 3), nullptr);  // no target: nothing, no crash
}

TEST_F(PresentationActionsTest, AFadeSetsTheOpacityModulo256AndAnObstacleShowsItOnItsArmature) {
  struct Case {
    int actionId;
    std::uint8_t opacity;
  };
  // 256 + 64 = 320 does not fit in 8 bits and wraps to 64.
  for (const Case& c : {Case{255, 255}, Case{128, 128}, Case{256 + 64, 64}}) {
    SCOPED_TRACE(c.actionId);
    engine::RefPtr<ObstaclesBase> target = crateAt(700.0f, kGround);
    fire(*trigger(Transparent::CLAZZ, c.actionId), target.get(), {role.get()});
    EXPECT_EQ(target->getOpacity(), c.opacity);
    // The obstacle's own opacity is not enough: the armature is what gets drawn, so the value has
    // to reach it too.
    EXPECT_EQ(target->getArmature()->getDisplayedOpacity(), c.opacity);
  }
  fire(*trigger(Transparent::CLAZZ, 128), nullptr);  // no target: nothing, no crash
}

TEST_F(PresentationActionsTest, AFadeTheCharacterSetsOffMarksItsCanUpFlagByOpacity) {
  Condition* canUp = role->getCondition("canUp");
  ASSERT_NE(canUp, nullptr);
  ASSERT_EQ(canUp->getType(), DataType::BOOL);
  engine::RefPtr<Enemy> soldier = enemyAt(1001, 600.0f, kGround, 1.0f);
  ASSERT_TRUE(soldier);
  // The flag carries over from one case to the next, so their order matters. The character's 128
  // clears it and the soldier's 255 must not set it; then the character's 255 sets it and the
  // soldier's 128 must not clear it. The last case, the character's 0, clears it again.
  struct Case {
    int actionId;
    engine::Node* triggerRole;
    bool canUp;
  };
  // Another role setting the fade off leaves the character's flag as it was.
  for (const Case& c :
       {Case{128, role.get(), false}, Case{255, soldier.get(), false}, Case{255, role.get(), true},
        Case{128, soldier.get(), true}, Case{0, role.get(), false}}) {
    SCOPED_TRACE(c.actionId);
    // The crate is a temporary; its RefPtr lives until the end of the full expression, so the
    // target stays valid throughout fire().
    fire(*trigger(Transparent::CLAZZ, c.actionId), crateAt(700.0f, kGround).get(), {c.triggerRole});
    EXPECT_EQ(canUp->getValue<bool>(), c.canUp);
  }
  Enemy::destroy(soldier.get());
}

}  // namespace
