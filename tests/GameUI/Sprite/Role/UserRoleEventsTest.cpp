// The character's movements by number and what its armature reports back: the ends of
// movements, the frame events of a visible armature (a hidden one's are ignored), the bone
// armatures a frame event plays, the victory pose and the teleport.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Role/UserRoleBattle.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/FileUtils.h"

namespace {

using engine::MovementEventType;

// The standing shot's request, played before each movement's end.
constexpr int kShootingPose = 1;

// A host armature whose bone "effect" shows the three-movement armature "bone_child", and a
// bone "bare" that shows none.
constexpr const char* kBoneArmatures = R"({
  "armatures": [
    {"name": "bone_child", "bones": [{"name": "spark"}],
     "movements": [{"name": "one", "duration": 5}, {"name": "two", "duration": 5},
                   {"name": "three", "duration": 5}]},
    {"name": "bone_host",
     "bones": [{"name": "effect", "displays": [{"type": "armature", "name": "bone_child"}]},
               {"name": "bare"}]}
  ]
})";

// Feeds movement and frame events to the character by hand, so no test has to wait for an armature
// to play through. The movement's name is an argument of the event, so it can differ from the
// movement that is playing.
class UserRoleEventsTest : public user_role_battle::UserRoleBattleTest {
 protected:
  std::string playing() const {
    return role->getArmature()->getAnimation()->getCurrentMovementID();
  }
  void end(const std::string& movement) {
    role->animationEvent(role->getArmature(), MovementEventType::COMPLETE, movement);
  }
};

// Below 50 the index is (action - 1) * 10 + request: request 2 of action 3 gives 2 * 10 + 2 = 22,
// and request 9 of action 5 gives 49. From 50 on, the request is the index and the action is
// ignored, as 50 and 52 show. The function is static, so no battle is set up.
TEST(UserRoleMainMovementTest, ARequestBelowFiftyIsAPlaceInTheGunsSetOfTen) {
  struct Case {
    int request;
    int heroAction;
    int index;
  };
  const Case cases[] = {{2, 3, 22}, {52, 3, 52}, {0, 1, 0}, {9, 5, 49}, {50, 5, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(UserRole::mainMovementIndex(c.request, c.heroAction), c.index);
  }
}

TEST_F(UserRoleEventsTest, AnIdleRequestDoesNotCutAnIdleVariation) {
  role->playMainByIndex(UserRole::kIdleVariationMovement);
  EXPECT_EQ(playing(), "wait_1");
  // The idle and its variation share index 0, so only the movement's name tells which of them is
  // playing.
  EXPECT_EQ(role->getMainIndex(), 0) << "the variation counts as the idle of its set";
  role->playMainByIndex(UserRole::kIdleMovement);
  EXPECT_EQ(playing(), "wait_1");
  role->playMainByIndex(UserRole::kIdleMovement, true);
  EXPECT_EQ(playing(), "daiji_1") << "unless forced";
}

// The first row whose word the movement's name holds acts, on the movement's end only.
TEST_F(UserRoleEventsTest, MovementEndsClearTheLocksAndPlayTheNextPose) {
  // The three flags are all true before the event, so a true here means the event left that flag
  // alone. In the same way "sheji_1" means that no new pose was played.
  struct Case {
    const char* movement;
    MovementEventType type;
    bool skillingAfter;
    bool jumpingAfter;
    bool lockAfter;
    const char* playingAfter;
  };
  // The first two rows send the same name with different event types, and only the end acts. The
  // third lacks the "jgq" part and changes nothing. The "xl_jgq_1" row acts at the end of a loop,
  // so that type counts as an end too. "daiji_10" clears all three flags but plays no pose.
  const Case cases[] = {
      {"zhanliKQ_jgq", MovementEventType::COMPLETE, false, true, true, "zhanli_1"},
      {"zhanliKQ_jgq", MovementEventType::START, true, true, true, "sheji_1"},
      {"zhanliKQ_1", MovementEventType::COMPLETE, true, true, true, "sheji_1"},
      {"jumpdown_1", MovementEventType::COMPLETE, true, false, true, "sheji_1"},
      {"xl_jgq_1", MovementEventType::LOOP_COMPLETE, true, true, true, "xl_jgq_1"},
      {"dazhao_1", MovementEventType::COMPLETE, false, true, false, "daiji_1"},
      {"daiji_10", MovementEventType::COMPLETE, false, false, false, "sheji_1"},
      {"throwGrenade", MovementEventType::COMPLETE, false, true, true, "daiji_1"},
      {"wait_1", MovementEventType::COMPLETE, true, true, true, "sheji_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.movement) + " " + std::to_string(static_cast<int>(c.type)));
    // Cleared before the pose is requested, because the row before may have left it set; it is set
    // again once the pose plays.
    role->setSkilling(false);
    role->playMainByIndex(kShootingPose, true);
    role->setSkilling(true);
    // Jumping is not set directly here: the fall speed and the missing ground contact put the
    // character in that state.
    role->setAy(-6.0f);
    role->setCollidingTypeY(TerrainContact::kInAir);  // falling fast: in the air
    role->setActionLock(true);
    role->animationEvent(role->getArmature(), c.type, c.movement);
    EXPECT_EQ(role->getSkilling(), c.skillingAfter);
    EXPECT_EQ(role->getJumping(), c.jumpingAfter);
    EXPECT_EQ(role->getActionLock(), c.lockAfter);
    EXPECT_EQ(playing(), c.playingAfter);
  }
}

// The idle follows only when the variation is what is playing: in the table above the same event
// arrives during the standing shot and leaves that pose in place.
TEST_F(UserRoleEventsTest, AnIdleVariationsEndPlaysTheIdle) {
  role->playMainByIndex(UserRole::kIdleVariationMovement);
  end("wait_1");
  EXPECT_EQ(playing(), "daiji_1");
}

TEST_F(UserRoleEventsTest, NoEventActsOutsideARunningBattle) {
  role->setSkilling(true);
  // Ends the battle but not the character, which the fixture still holds. The event that follows
  // would clear the skill flag in a running battle, as the table above shows.
  game()->destroy(true);
  end("dazhao_1");
  EXPECT_TRUE(role->getSkilling());
}

TEST_F(UserRoleEventsTest, AFrameEventOfAHiddenArmatureIsIgnored) {
  engine::Bone* bone = role->getMainBone("shenti");
  ASSERT_NE(bone, nullptr);
  // The visible pass is the control: it shows that the event does clear the flag, so the hidden
  // pass cannot succeed merely because the event is unknown.
  for (const bool visible : {false, true}) {
    SCOPED_TRACE(visible);
    role->setSkilling(true);
    role->getArmature()->setVisible(visible);
    role->onFrameEvent(bone, "ActionComplete", 0, 0);
    EXPECT_EQ(role->getSkilling(), !visible);
  }
}

// "ArmatureBonePlay" plays movement n - 1 of the bone's child armature for the number n after
// its 17th character, 0 for a shorter name; a bone without a child armature or a number that
// is no movement of it plays nothing (logged).
TEST_F(UserRoleEventsTest, ArmatureBonePlayPlaysTheNumberedMovementOfTheBonesArmature) {
  const std::string path = testing_support::writableDir() + "bone_host.ExportJson";
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(kBoneArmatures, path));
  ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
  struct Case {
    const char* event;
    const char* bone;
    const char* playing;
  };
  // "ArmatureBonePlay_" is 17 characters long, so "_3" reads 3 and plays place 2, "three". With
  // nothing after the underscore, or no underscore at all, the first movement plays. "_0" and "_4"
  // would be places -1 and 3, both outside the three movements, and "x" is no number.
  const Case cases[] = {
      {"ArmatureBonePlay_3", "effect", "three"}, {"ArmatureBonePlay_1", "effect", "one"},
      {"ArmatureBonePlay", "effect", "one"},     {"ArmatureBonePlay_", "effect", "one"},
      {"ArmatureBonePlay_x", "effect", ""},      {"ArmatureBonePlay_4", "effect", ""},
      {"ArmatureBonePlay_0", "effect", ""},      {"ArmatureBonePlay_2", "bare", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // A new host for each row, so a movement played by an earlier row cannot pass for this row's
    // result.
    const engine::RefPtr<engine::Armature> host(engine::Armature::create("bone_host"));
    engine::Bone* bone = host->getBone(c.bone);
    ASSERT_NE(bone, nullptr);
    // Must exist before the event is sent, or the message would be missed.
    testing_support::LogCapture log;
    role->onFrameEvent(bone, c.event, 0, 0);
    engine::Armature* child = bone->getChildArmature();
    // The bone "bare" has no child armature, so a null child is read as nothing played.
    const std::string played = child ? child->getAnimation()->getCurrentMovementID() : "";
    EXPECT_EQ(played, c.playing);
    // The message must appear exactly when nothing is played: a missing message fails the check,
    // and so does one logged beside a movement that did play.
    EXPECT_EQ(log.contains("no movement"), std::string(c.playing).empty());
  }
}

TEST_F(UserRoleEventsTest, TheVictoryPosePlaysItsLoopWhenItStarts) {
  role->win();
  const std::string pose = playing();
  // Only the start of the name is checked, so the test holds whichever ending the pose has.
  EXPECT_EQ(pose.rfind("tongguan_a", 0), 0u) << pose;
  EXPECT_TRUE(role->getSkilling());
  role->animationEvent(role->getArmature(), MovementEventType::START, pose);
  // The first ten characters are "tongguan_a", and whatever follows must carry over to the loop:
  // an ending of "_2" would lead to "tongguan_b_2". Here it is the start event that acts, unlike
  // the ends in the table above.
  EXPECT_EQ(playing(), "tongguan_b" + pose.substr(10));
}

TEST_F(UserRoleEventsTest, TheTeleportHidesTheCharacterInItsEffect) {
  ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
      "armature/lighteffects/role_effects/role_effects.ExportJson"));
  // The effect is looked up on the map, so the character is placed there too; with the same
  // parent, their positions can be compared directly.
  map->addChild(role.get());
  role->onTranscriptAnimation();
  EXPECT_TRUE(game()->getPause());
  EXPECT_FALSE(role->isVisible());
  engine::Node* effect = map->getChildByTag(UserRole::kTeleportTag);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getPosition(), role->getPosition());
  // Undoes the addChild above, so the teardown finds the character off the map.
  role->removeFromParent();
}

}  // namespace
