// The decorators that change the wingman's looks: the occasional special idle while no enemy is
// near, and the particle effect beside it in battle or inside its picture on screens.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Wingman/WingmanBattle.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanParticle.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanRareIdle.h"
#include "Util/UtilMath.h"

namespace {

// Inserts parameter rows, wraps the looks decorators around a plain wingman and drives them with
// `playSpecialWait` or `move`. What they did is read from the base, as the movement it plays, or
// from the particle's parent, position, scale and angle. A row must be in its table before `wrap`,
// which reads it. The random rolls are repeated by seeding `GameRandom` again, and a null role on
// the wingman selects the screen form of the particle.
class WingmanLooksTest : public wingman_test::WingmanBattleTest {
 protected:
  void addWaitRow(int id, int interval, int chance) {
    runConfig(
        "INSERT INTO WingmanSpecialWaitInfo (id, testingInterval, waitChance, "
        "animationName) VALUES (" +
        std::to_string(id) + ", " + std::to_string(interval) + ", " + std::to_string(chance) +
        ", 'dance')");
  }
  // The two scales are percentages: 80 becomes 0.8 on a screen and 60 becomes 0.6 in battle.
  void addParticleRow(int id, const std::string& path, int angle) {
    runConfig(
        "INSERT INTO WingmanParticleInfo (id, resourcePath, boneName, boneParentName, "
        "showScale, battleScale, initialAngle) VALUES (" +
        std::to_string(id) + ", '" + path + "', 'core', 'body', 80, 60, " + std::to_string(angle) +
        ")");
  }
};

TEST_F(WingmanLooksTest, TheSpecialIdlePlaysOnARollAboveItsChance) {
  for (const int chance : {100, 0, 60}) {
    // Gives each chance a row of its own: 100 % 7 = 2 makes 82, 0 makes 80, and 60 % 7 = 4 makes
    // 84.
    const int row = 80 + chance % 7;
    addWaitRow(row, 100, chance);
    engine::RefPtr<WingmanBase> base = plainWingman();
    ASSERT_TRUE(base);
    engine::RefPtr<WingmanSpecialWait> wait = wrap<WingmanSpecialWait>(base.get(), row);
    ASSERT_TRUE(wait);
    // The same draws again, to know each roll.
    GameRandom::seed(5);
    std::vector<int> rolls;
    for (int i = 0; i < 200; ++i) rolls.push_back(UtilMath::getRandNumber(100, 0));
    // Back to the same start, so that `playSpecialWait` meets the listed rolls in order. This
    // holds as long as it draws one number per call and nothing else draws in between.
    GameRandom::seed(5);
    int played = 0;
    int expected = 0;
    for (const int roll : rolls) {
      wait->playSpecialWait();
      if (playing(*base) == "dance")
        ++played;
      // The comparison is strict: with a chance of 60 a roll of 60 stays still and 61 plays. A
      // higher value in the row therefore means a rarer idle.
      expected += roll > chance ? 1 : 0;
      // Without clearing the need, the plain idle could not replace "dance", and the next round
      // would count the old movement as a new one.
      base->setPlaybackNeeds(0);
      base->playAnimation(WingmanBase::kBattleWait);
    }
    EXPECT_EQ(played, expected) << chance;
    if (chance == 100) {
      EXPECT_EQ(played, 0);
    } else if (chance == 0) {
      // With a chance of 0 just the rolls of 0 stay still, a few out of 200.
      EXPECT_GT(played, 190);
    }
  }
}

TEST_F(WingmanLooksTest, TheWaitRunsOnlyWhileNoEnemyIsNear) {
  addWaitRow(70, 100, -1);  // every roll plays
  engine::RefPtr<WingmanBase> base = plainWingman();
  ASSERT_TRUE(base);
  engine::RefPtr<WingmanSpecialWait> wait = wrap<WingmanSpecialWait>(base.get(), 70);
  ASSERT_TRUE(wait);
  const engine::Vec2 centre = centreOf(role->getBoundingBox());
  // The enemy stands 300 to the right of the character's centre, near enough to stop the wait.
  ASSERT_TRUE(enemyCentredAt(centre.x + 300.0f, centre.y));
  // Thirty frames are half a second, five times the row's interval, yet the timer must not even
  // start.
  for (int i = 0; i < 30; ++i) wait->move(wingman_test::kFrame);
  EXPECT_EQ(wait->getWaitTimer(), 0.0f);
  EXPECT_EQ(playing(*base), "battle_wait");
  game()->getEnemys().clear();
  // Seven frames are about 117 ms, just past the interval of 100 ms, so one roll is made.
  for (int i = 0; i < 7; ++i) wait->move(wingman_test::kFrame);
  EXPECT_EQ(playing(*base), "dance");
  EXPECT_EQ(base->getPlaybackNeeds(), WingmanSpecialWait::kSpecialPriority);
  // The timer starts over after the roll, so it can hold at most about one frame (16.7 ms).
  EXPECT_LT(wait->getWaitTimer(), 20.0f);
}

TEST_F(WingmanLooksTest, InBattleTheParticleFliesBesideTheWingmanAndFacesItsWay) {
  addParticleRow(60, "particle/wingman_glow.plist", 30);
  engine::RefPtr<WingmanBase> base = plainWingman();
  ASSERT_TRUE(base);
  base->setPosition(200.0f, 150.0f);
  engine::RefPtr<WingmanParticle> glow = wrap<WingmanParticle>(base.get(), 60);
  ASSERT_TRUE(glow);
  engine::ParticleSystemQuad* particle = glow->getParticle();
  ASSERT_TRUE(particle);
  EXPECT_FLOAT_EQ(particle->getScale(), 0.6f);
  // Wrapping loads the particle but does not place it; the first `move` puts it on the layer that
  // holds the wingman.
  EXPECT_FALSE(particle->getParent());
  glow->move(wingman_test::kFrame);
  EXPECT_EQ(particle->getParent(), map.get());
  // One step below the wingman, so that the glow is drawn behind it.
  EXPECT_EQ(particle->getLocalZOrder(), WingmanBase::kBattleZOrder - 1);
  EXPECT_FLOAT_EQ(particle->getAngle(), 30.0f);
  const engine::Vec2 right = particle->getPosition();
  base->setScaleX(-1.0f);
  glow->move(wingman_test::kFrame);
  // Facing left mirrors the angle about the vertical: 180 - 30 = 150.
  EXPECT_FLOAT_EQ(particle->getAngle(), 150.0f);
  // The body's collider is centred on the armature's origin: facing left it mirrors across
  // the wingman's width.
  EXPECT_FLOAT_EQ(particle->getPositionX() - right.x,
                  base->getContentSize().width - 2 * (right.x - base->getBoundingBox().getMinX()));
  base->setPosition(260.0f, 150.0f);
  glow->move(wingman_test::kFrame);
  EXPECT_FLOAT_EQ(particle->getPositionY(), right.y);
  // Placed on the next section's layer, the wingman takes its effect along.
  engine::RefPtr<engine::Node> nextLayer = engine::Node::create();
  // The test's own reference keeps the base alive while it has no parent.
  base->removeFromParent();
  nextLayer->addChild(base.get(), WingmanBase::kBattleZOrder);
  glow->move(wingman_test::kFrame);
  EXPECT_EQ(particle->getParent(), nextLayer.get());
  glow->destroy();
  // The particle hangs on the layer, not on the wingman, so `destroy` has to take it off itself.
  EXPECT_FALSE(particle->getParent());
}

TEST_F(WingmanLooksTest, OnScreensTheParticleIsShownInsideThePicture) {
  engine::RefPtr<WingmanBase> picture =
      WingmanBase::create(wingman_test::kPlainWingman, 0, nullptr);
  ASSERT_TRUE(picture);
  engine::RefPtr<WingmanParticle> glow = wrap<WingmanParticle>(picture.get(), 1);
  ASSERT_TRUE(glow);
  engine::Bone* bone = picture->getMain()->getBone("body_child");
  ASSERT_TRUE(bone);
  EXPECT_EQ(bone->getParentBone(), picture->getMain()->getBone("body"));
  // On a screen the particle is the display of a new bone under "body", so it follows the
  // picture's movements without `move`.
  EXPECT_EQ(bone->getDisplayRenderNode(), glow->getParticle());
  // The scale sits on the bone and the particle keeps 1; set on both, it would count twice.
  EXPECT_FLOAT_EQ(bone->getScaleX(), 0.8f);
  EXPECT_FLOAT_EQ(glow->getParticle()->getScale(), 1.0f);
}

TEST_F(WingmanLooksTest, AParticleThatDoesNotLoadLeavesTheWingmanWithoutIt) {
  addParticleRow(61, "particle/no_such_glow.plist", 0);
  engine::RefPtr<WingmanBase> base = plainWingman();
  ASSERT_TRUE(base);
  testing_support::LogCapture log;
  engine::RefPtr<WingmanParticle> glow = wrap<WingmanParticle>(base.get(), 61);
  // A particle file that fails to load is not a missing row: the decorator is still made, with a
  // null particle.
  ASSERT_TRUE(glow);
  EXPECT_FALSE(glow->getParticle());
  EXPECT_TRUE(log.contains("particle/no_such_glow.plist does not load"));
  // Both calls run with a null particle and must get by without it.
  glow->move(wingman_test::kFrame);
  glow->destroy();
}

}  // namespace
