// Playback of armature movements in the frame loop: frame events on their bones with the
// colliders posed, movement events, speed scales, play by index, jumps, pause and resume.
#include "engine/armature/ArmatureAnimation.h"

#include <gtest/gtest.h>

#include "engine/armature/ArmatureFixture.h"

namespace {

using engine::Armature;
using engine::MovementEventType;
using engine::Rect;

// Adds a reader for the arm's collider to the soldier fixture. At speed scale 1 each frame() moves
// the playhead on by one movement frame, which is why the tests count in frames.
class ArmatureAnimationTest : public engine_testing::ArmatureFixture {
 protected:
  // Returns the box by value, so a box taken at one pose can be kept and compared after the arm
  // has moved on. The soldier's arm has exactly one collider body, hence index 0.
  static Rect armCollider(const Armature* armature) {
    return armature->getBone("arm")
        ->getColliderDetector()
        ->getColliderBodyList()[0]
        .getBoundingBox();
  }
};

TEST_F(ArmatureAnimationTest, AttackRaisesOnCollisionOnTheArmWithItsColliderTurned) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  // At rest the arm's collider runs to the right of the shoulder at (10, 60).
  Rect rest = armCollider(soldier);
  // The body at y 40 plus the arm at (10, 20) puts the shoulder at (10, 60); the collider's x
  // range 0..20 and y range -3..3 then give 10..30 and 57..63.
  EXPECT_FLOAT_EQ(rest.getMinX(), 10.0f);
  EXPECT_FLOAT_EQ(rest.getMaxX(), 30.0f);
  EXPECT_FLOAT_EQ(rest.getMinY(), 57.0f);

  Rect atEvent;
  // This replaces the recorder set by the fixture, so it has to fill frameEvents itself. It reads
  // the collider inside the callback to prove that the arm is already posed for the event's frame
  // when the event is raised.
  soldier->getAnimation()->setFrameEventCallFunc(
      [&](engine::Bone* bone, const std::string& event, int origin, int) {
        frameEvents.push_back({bone->getName(), event, origin});
        atEvent = armCollider(bone->getArmature());
      });
  soldier->getAnimation()->play("attack");
  // Nine frames stay short of key frame 10; the next two step over it.
  frames(9);
  EXPECT_TRUE(frameEvents.empty());
  frames(2);
  ASSERT_EQ(frameEvents.size(), 1u);
  EXPECT_EQ(frameEvents[0].bone, "arm");
  EXPECT_EQ(frameEvents[0].event, "onCollision");
  EXPECT_EQ(frameEvents[0].originFrame, 10);
  // Turned a quarter clockwise: the collider hangs below the shoulder.
  EXPECT_NEAR(atEvent.getMinX(), 7.0f, 1e-3);
  // A quarter turn clockwise takes (x, y) to (y, -x), so the collider spans -3..3 across and
  // -20..0 down, which from the shoulder at (10, 60) is 7..13 and 40..60.
  EXPECT_NEAR(atEvent.getMaxX(), 13.0f, 1e-3);
  EXPECT_NEAR(atEvent.getMinY(), 40.0f, 1e-3);
  EXPECT_NEAR(atEvent.getMaxY(), 60.0f, 1e-3);
  // The movement ends once, on its last pose, and raises nothing more.
  frames(30);
  EXPECT_EQ(frameEvents.size(), 1u);
  EXPECT_EQ(countMovementEvents(MovementEventType::START), 1);
  EXPECT_EQ(countMovementEvents(MovementEventType::COMPLETE), 1);
  EXPECT_FALSE(soldier->getAnimation()->isPlaying());
  EXPECT_TRUE(soldier->getAnimation()->isComplete());
  EXPECT_EQ(soldier->getAnimation()->getCurrentMovementID(), "attack");
}

TEST_F(ArmatureAnimationTest, ALoopingMovementReportsLoopCompleteAtEachWrap) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  soldier->getAnimation()->play("run");
  // Three laps of six frames, plus one frame so that the third wrap is surely past.
  frames(6 * 3 + 1);
  ASSERT_FALSE(movementEvents.empty());
  EXPECT_EQ(movementEvents.front().type, MovementEventType::START);
  // The numbers themselves are pinned here, so reordering the enumerators fails this test.
  EXPECT_EQ(static_cast<int>(MovementEventType::COMPLETE), 1);
  EXPECT_EQ(static_cast<int>(MovementEventType::LOOP_COMPLETE), 2);
  EXPECT_EQ(countMovementEvents(MovementEventType::LOOP_COMPLETE), 3);
  EXPECT_EQ(countMovementEvents(MovementEventType::COMPLETE), 0);
  EXPECT_EQ(frameEvents.size(), 3u);  // "step" once a lap
  EXPECT_TRUE(soldier->getAnimation()->isPlaying());
}

TEST_F(ArmatureAnimationTest, SpeedScaleStretchesTimeAndZeroFreezes) {
  struct Case {
    float speed;
    int frames;
    int expectedFrameIndex;
    bool eventRaised;
  };
  // The frame index drops fractions: at half speed 21 frames reach 10.5, which reads as 10 and has
  // passed the event at frame 10. No case reaches the movement's 20 frames, so COMPLETE must not
  // appear in any of them.
  const Case cases[] = {
      {1.0f, 12, 12, true},
      {0.5f, 12, 6, false},  // half speed: frame 10 is reached after 20 frames
      {0.5f, 21, 10, true},
      {0.0f, 40, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.frames << " frames");
    // The fixture's lists gather events for the whole test, so events of the case before would be
    // counted here.
    frameEvents.clear();
    movementEvents.clear();
    Armature* soldier = showSoldier();
    ASSERT_NE(soldier, nullptr);
    soldier->getAnimation()->setSpeedScale(c.speed);
    soldier->getAnimation()->play("attack");
    frames(c.frames);
    EXPECT_EQ(soldier->getAnimation()->getCurrentFrameIndex(), c.expectedFrameIndex);
    EXPECT_EQ(!frameEvents.empty(), c.eventRaised);
    EXPECT_EQ(countMovementEvents(MovementEventType::COMPLETE), 0);
    // Taken out so that it does not go on playing beside the next case's soldier.
    soldier->removeFromParent();
  }
}

TEST_F(ArmatureAnimationTest, PlayByIndexFollowsTheOrderOfTheFile) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(soldier->getAnimation()->getMovementCount(), 3);
  const char* names[] = {"wait", "attack", "run"};
  for (int index = 0; index < 3; ++index) {
    soldier->getAnimation()->playWithIndex(index);
    EXPECT_EQ(soldier->getAnimation()->getCurrentMovementID(), names[index]);
    EXPECT_TRUE(soldier->getAnimation()->isPlaying());
  }
  // An index past the end changes nothing.
  soldier->getAnimation()->playWithIndex(3);
  // With three movements the valid indices are 0 to 2, so 3 is the first one refused, and the
  // movement played last stays current.
  EXPECT_EQ(soldier->getAnimation()->getCurrentMovementID(), "run");
}

TEST_F(ArmatureAnimationTest, EventsComeFromTheFrameLoopNotFromTheCall) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  soldier->getAnimation()->play("run");
  // play() raises nothing by itself; START comes with the next frame, so code following play()
  // still runs before any handler.
  EXPECT_TRUE(movementEvents.empty());
  frame();
  ASSERT_EQ(movementEvents.size(), 1u);
  EXPECT_EQ(movementEvents[0].type, MovementEventType::START);
  EXPECT_EQ(movementEvents[0].movement, "run");
}

TEST_F(ArmatureAnimationTest, PauseHoldsThePlayheadAndResumeGoesOn) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  soldier->getAnimation()->play("attack");
  frames(4);
  soldier->getAnimation()->pause();
  EXPECT_FALSE(soldier->getAnimation()->isPlaying());
  // Unpaused, these 20 frames would carry the playhead from 4 past the movement's end.
  frames(20);
  EXPECT_EQ(soldier->getAnimation()->getCurrentFrameIndex(), 4);
  soldier->getAnimation()->resume();
  // From frame 4, eight more frames reach 12 and cross the event at frame 10 once.
  frames(8);
  EXPECT_EQ(frameEvents.size(), 1u);
  // Pausing the node holds its updates as well.
  soldier->getAnimation()->play("attack");
  // This pauses the node, not the animation: play() has put the playhead back to 0, and it stays
  // there until the node resumes.
  soldier->pause();
  frames(5);
  EXPECT_EQ(soldier->getAnimation()->getCurrentFrameIndex(), 0);
  soldier->resume();
  frames(5);
  EXPECT_EQ(soldier->getAnimation()->getCurrentFrameIndex(), 5);
}

TEST_F(ArmatureAnimationTest, AJumpPlaysOnFromTheFrameAndRaisesItsEvent) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  soldier->getAnimation()->play("attack");
  // The jump lands exactly on the key frame, whose event must still be raised although the
  // playhead did not come to it from frame 9.
  soldier->getAnimation()->gotoAndPlay(10);
  frame();
  ASSERT_EQ(frameEvents.size(), 1u);
  EXPECT_EQ(frameEvents[0].originFrame, 10);
  soldier->getAnimation()->gotoAndPause(5);
  frames(3);
  EXPECT_EQ(soldier->getAnimation()->getCurrentFrameIndex(), 5);
  // Frame 5 is halfway between 0 and 90 degrees, so the arm is turned by 45. The lowest point is
  // the collider corner (20, -3), which lies (20 + 3) * 0.7071, about 16.26, below the shoulder at
  // y 60.
  EXPECT_NEAR(armCollider(soldier).getMinY(), 60.0f - 20.0f * 0.7071f - 3.0f * 0.7071f, 0.05);
}

}  // namespace
