// The laser gun's beam: made by its name, the power its charge time gives, the charge's
// movements, and what one beam cuts: each enemy once, an obstacle at every frame event.
#include "GameUI/Sprite/Bullet/LaserBullet.h"

#include <gtest/gtest.h>

#include "BulletKindFixture.h"
#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Model/Base/ClassFactory.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"

namespace {

using bullet_kinds::BulletKindTest;
using engine::RefPtr;

constexpr int kAttack = 10;
// An enemy's damage spread lands a cut of 10 within 8..14, and a full beam of six times it
// within 43..84.
constexpr float kBeamX = 100;
constexpr float kBeamY = 100;

class LaserBulletTest : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    GoneDigitalSprite::loadTex();  // the words a hit on an enemy may show
    role_->setAtt(kAttack);
    laser_ = RefPtr<LaserBullet>(
        ClassFactory::getInstance()->getClassByName<LaserBullet>(LaserBullet::CLAZZ));
    ASSERT_TRUE(laser_);
    const RefPtr<BulletVO> descriptor = BulletVO::createLaserTemplate(role_.get());
    descriptor->setAngle(0);
    laser_->resetState(*descriptor);
    laser_->setX(kBeamX);
    laser_->setY(kBeamY);
  }
  void TearDown() override {
    game()->getObstacles().clear();
    laser_.reset();
    BulletKindTest::TearDown();
  }
  // A charge of that many milliseconds, released.
  void chargeFor(int millis) {
    laser_->xuliStart();
    GameClock::advanceMillis(millis);
    laser_->xuliEnd();
  }
  // One frame event of the beam on its beam bone.
  void cut() {
    engine::Bone* beam = laser_->getMain()->getBone("jiguang");
    ASSERT_NE(beam, nullptr);
    laser_->getMain()->updatePose();
    laser_->onFrameEvent(beam, "onCollision", 2, 2);
  }
  std::string movement() const { return laser_->getMain()->getAnimation()->getCurrentMovementID(); }

  RefPtr<LaserBullet> laser_;
};

TEST_F(LaserBulletTest, IsMadeByItsNameAtAFifthOfTheSpeed) {
  EXPECT_EQ(laser_->getClassName(), "LaserBullet");
  EXPECT_EQ(laser_->getBulletInfo()->getId(), LaserBullet::kBulletId);
  EXPECT_FLOAT_EQ(laser_->getMain()->getAnimation()->getSpeedScale(), 0.2f);
  EXPECT_EQ(laser_->getChargeState(), LaserBullet::kIdle);
}

TEST_F(LaserBulletTest, ThePowerGrowsWithTheChargeFromOneToSix) {
  struct Case {
    int millis;
    float power;
  };
  for (const Case& c : {Case{0, 1}, Case{1500, 3.5f}, Case{3000, 6}, Case{5000, 6}}) {
    SCOPED_TRACE(c.millis);
    chargeFor(c.millis);
    EXPECT_EQ(laser_->getChargeDuration(), c.millis);
    EXPECT_FLOAT_EQ(laser_->power(), c.power);
  }
}

TEST_F(LaserBulletTest, ChargesThenReleasesTheShortOrTheFullBeam) {
  laser_->xuliStart();
  EXPECT_EQ(laser_->getChargeState(), LaserBullet::kCharging);
  EXPECT_EQ(movement(), "xl");
  laser_->xuliEnd();
  EXPECT_EQ(laser_->getChargeState(), LaserBullet::kIdle);
  EXPECT_EQ(movement(), "jg_1");

  laser_->xuliStart();
  laser_->animationEvent(laser_->getMain(), engine::MovementEventType::COMPLETE, "xl");
  EXPECT_EQ(laser_->getChargeState(), LaserBullet::kCharged);
  EXPECT_EQ(movement(), "xl_man");
  laser_->xuliEnd();
  EXPECT_EQ(movement(), "jg_2");

  // The beam's end hides it; the next charge shows it again.
  laser_->animationEvent(laser_->getMain(), engine::MovementEventType::COMPLETE, "jg_2");
  EXPECT_FALSE(laser_->isVisible());
  laser_->xuliStart();
  EXPECT_TRUE(laser_->isVisible());
}

TEST_F(LaserBulletTest, AReleaseWithoutAChargeFiresNothing) {
  GameClock::advanceMillis(5000);
  laser_->xuliEnd();
  EXPECT_EQ(laser_->getChargeDuration(), 0);
  EXPECT_NE(movement().substr(0, 2), "jg");
}

TEST_F(LaserBulletTest, OneBeamCutsAnEnemyOnceAndAnObstacleAtEveryFrameEvent) {
  const RefPtr<Enemy> enemy = enemyAt(250, kBeamY - 20, 1001);
  RefPtr<ObstaclesBase> crate;
  {
    testing_support::LogCapture quiet;
    crate = RefPtr<ObstaclesBase>(ObstaclesBase::createById(1, {{"x", engine::Value(400)},
                                                                {"y", engine::Value(kBeamY - 10)},
                                                                {"hp", engine::Value(500)}}));
  }
  ASSERT_TRUE(crate);
  game()->getObstacles().pushBack(crate.get());
  const int enemyHp = enemy->getHp();
  const int crateHp = crate->getHp();

  chargeFor(0);
  cut();
  cut();
  const int firstCut = enemyHp - enemy->getHp();
  EXPECT_GE(firstCut, 8);
  EXPECT_LE(firstCut, 14);
  EXPECT_EQ(crate->getHp(), crateHp - 2 * kAttack);
  EXPECT_EQ(laser_->getBeamHits().size(), 1u);

  // The next beam, at full power, cuts the enemy again.
  chargeFor(3000);
  cut();
  const int fullCut = enemyHp - firstCut - enemy->getHp();
  EXPECT_GE(fullCut, 43);
  EXPECT_LE(fullCut, 84);
  EXPECT_EQ(crate->getHp(), crateHp - 2 * kAttack - 6 * kAttack);
}

}  // namespace
