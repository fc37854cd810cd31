// The gun of a competition opponent: a new life aims the way it faces, the aim turns at most 2
// degrees a frame towards the player's character in front of it and within reach, straight
// ahead otherwise, is mirrored when the enemy turns, and a shot only leaves an aim that is not
// straight ahead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "ArmedEnemy.h"
#include "EnemyFixture.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "Service/DataBase/DataBaseService.h"

namespace {

using enemy_testing::ArmedEnemy;
using engine::RefPtr;

constexpr int kSoldier = 1001;
// A competition opponent: the soldier's row in the hero's figure, whose shoulder holds the gun.
constexpr int kOpponent = 9100;
constexpr int kPistol = 10;
constexpr int kSkin = 1110;
constexpr float kFrame = 1.0f / 60.0f;

class EnemyGunAimTest : public enemy_testing::EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    addOpponentKind();
    RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kOpponent);
    placement->setX(400.0f);
    placement->setY(kGround);
    enemy = ArmedEnemy::make(kOpponent, placement.get());
    ASSERT_TRUE(enemy);
    mapLayer->addChild(enemy.get());
    enemy->setAnimationPriority(0);
    enemy->setGun(BaseGunSprite::createById(kPistol, enemy.get(), kSkin, 1, false));
    ASSERT_NE(enemy->getGun(), nullptr);
    ASSERT_NE(enemy->getGun()->getGunInfo(), nullptr);
  }
  void TearDown() override {
    Enemy::destroy(enemy.get());
    EnemyFixture::TearDown();
  }
  static void addOpponentKind() {
    DataBaseService* db = DataBaseService::getInstance();
    ASSERT_TRUE(db->execSql("DROP TABLE IF EXISTS temp.opponent", {}, true, false));
    ASSERT_TRUE(db->execSql("CREATE TEMP TABLE opponent AS SELECT * FROM EnemyInfo WHERE id = ?1",
                            {SqlValue(std::int64_t{kSoldier})}, true, false));
    ASSERT_TRUE(db->execSql("UPDATE opponent SET id = ?1, resName = 'hero_1110'",
                            {SqlValue(std::int64_t{kOpponent})}, true, false));
    ASSERT_TRUE(
        db->execSql("INSERT OR REPLACE INTO EnemyInfo SELECT * FROM opponent", {}, true, false));
  }
  void face(bool left) { enemy->setScaleX(left ? -1.0f : 1.0f); }
  // Frames of its step, standing where it was placed (it stands on no shape here).
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      enemy->setY(kGround);
      enemy->setAy(0.0f);
      enemy->move(kFrame);
    }
  }
  // The direction from the muzzle to the point the gun aims at on the character's box, in
  // degrees from 0 to 360.
  float towardsTheCharacter() const {
    const engine::Rect box = role->getBoundingBox();
    const float height = box.size.height * 0.7f;
    const engine::Vec2 point(box.getMidX(), box.getMidY() + height / 4.0f);
    const engine::Vec2 line = point - enemy->getGun()->getAttPoint(enemy->getAimAngle());
    const float degrees = std::atan2(line.y, line.x) * 180.0f / static_cast<float>(M_PI);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
  }

  RefPtr<ArmedEnemy> enemy;
};

TEST_F(EnemyGunAimTest, TheAimTurnsTwoDegreesAFrameTowardsTheCharacterInFront) {
  face(true);  // the character stands to the left, at x = 100
  step(1);
  const float first = enemy->getAimAngle();
  EXPECT_NEAR(std::abs(first - 180.0f), 2.0f, 0.001f) << "one frame from straight ahead";
  step(60);
  EXPECT_NEAR(enemy->getAimAngle(), towardsTheCharacter(), 0.5f);
  EXPECT_TRUE(enemy->canGunAttack());
}

TEST_F(EnemyGunAimTest, WithTheCharacterBehindOrOutOfReachItAimsStraightAhead) {
  struct Case {
    const char* what;
    bool facingLeft;
    float characterX;
    float ahead;
  };
  const Case cases[] = {
      {"behind, facing right", false, 100.0f, 0.0f},
      {"far beyond reach", true, -2400.0f, 180.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->setPositionX(c.characterX);
    face(c.facingLeft);
    step(120);
    EXPECT_NEAR(enemy->getAimAngle(), c.ahead, 0.001f);
    EXPECT_FALSE(enemy->canGunAttack()) << "no shot straight ahead";
  }
}

TEST_F(EnemyGunAimTest, TurningMirrorsTheAim) {
  face(true);
  step(60);
  const float aimed = enemy->getAimAngle();
  ASSERT_NE(aimed, 180.0f);
  face(false);
  enemy->setY(kGround);
  enemy->move(0.0f);  // no turning time: only the mirror
  float mirrored = 180.0f - aimed;
  if (mirrored < 0.0f)
    mirrored += 360.0f;
  EXPECT_NEAR(enemy->getAimAngle(), mirrored, 0.001f);
}

}  // namespace
