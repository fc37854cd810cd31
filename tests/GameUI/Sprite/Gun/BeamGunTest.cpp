// The laser gun and the flame thrower drive one bullet of their own: made with the gun, hidden
// in the battle's list of bullets to move, shown by a shot at the muzzle instead of a shot
// event, and kept across a change of map section.
#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Bullet/FireBullet.h"
#include "GameUI/Sprite/Bullet/LaserBullet.h"
#include "GameUI/Sprite/Gun/GunBattleFixture.h"
#include "GameUI/Sprite/Gun/LeiShe.h"
#include "GameUI/Sprite/Gun/Thuoyan.h"

namespace {

using gun_battle::game;
using gun_battle::GunBattleTest;
using gun_battle::shots;

// Gun rows 141 and 122, copies of the pistol's, with the pistol's look for the skin 1110.
void addBeamGunRows() {
  for (int id : {LeiShe::kGunId, Thuoyan::kGunId}) {
    const std::string gun = std::to_string(id);
    economy_test::runConfig("CREATE TEMP TABLE copied AS SELECT * FROM GunInfo WHERE id = 10");
    economy_test::runConfig("UPDATE copied SET id = " + gun);
    economy_test::runConfig("INSERT INTO GunInfo SELECT * FROM copied");
    economy_test::runConfig("DROP TABLE copied");
    economy_test::runConfig("INSERT INTO UserSkinGunInfo (id, gunId, skinImageId, res) VALUES (" +
                            std::to_string(2000 + id) + ", " + gun + ", 1110, 'gun_10')");
  }
}

// A map layer for the battle's sprites, as the battle screen sets it.
engine::RefPtr<engine::Node> mapLayer() {
  engine::RefPtr<engine::Node> layer(engine::Node::create());
  game()->setBattleLayers(engine::Node::create(), layer.get());
  return layer;
}

bool inMoveList(engine::Node* bullet) {
  for (engine::Node* node : game()->getAddMoves()) {
    if (node == bullet)
      return true;
  }
  return false;
}

TEST_F(GunBattleTest, TheLaserAndTheFlameGunsMakeTheirOwnHiddenBullet) {
  addBeamGunRows();
  startBattle();
  struct Case {
    int gunId;
    std::string bulletClass;
  };
  for (const Case& c :
       {Case{LeiShe::kGunId, LaserBullet::CLAZZ}, Case{Thuoyan::kGunId, FireBullet::CLAZZ}}) {
    SCOPED_TRACE(c.bulletClass);
    engine::RefPtr<BaseGunSprite> gun(
        BaseGunSprite::createById(c.gunId, role.get(), 1110, 0, false));
    auto* beamGun = dynamic_cast<BeamGun*>(gun.get());
    ASSERT_NE(beamGun, nullptr);
    ASSERT_NE(beamGun->getBullet(), nullptr);
    EXPECT_EQ(beamGun->getBullet()->getClassName(), c.bulletClass);
    EXPECT_EQ(gun->getBulletVo()->getBulletClass(), c.bulletClass);
    EXPECT_FALSE(beamGun->getBullet()->isVisible());
    EXPECT_TRUE(inMoveList(beamGun->getBullet()));
  }
}

TEST_F(GunBattleTest, TheLaserGunsShotMovesItsBeamToTheMuzzleWithoutAShotEvent) {
  addBeamGunRows();
  startBattle();
  const engine::RefPtr<engine::Node> map = mapLayer();
  role->tryOn(LeiShe::kGunId);
  auto* laser = dynamic_cast<LeiShe*>(role->getGun());
  ASSERT_NE(laser, nullptr);
  ASSERT_NE(laser->getBullet(), nullptr);
  laser->attack(30.0f);
  EXPECT_TRUE(shots().empty());
  EXPECT_EQ(laser->getShotCount(), 0);
  EXPECT_EQ(laser->getLastShotTime(), GameClock::currentMillis());
  const engine::Vec2 muzzle = laser->getAttPoint(30.0f);
  EXPECT_FLOAT_EQ(laser->getBulletVo()->getStartX(), muzzle.x);
  EXPECT_FLOAT_EQ(laser->getBulletVo()->getStartY(), muzzle.y);
  EXPECT_FLOAT_EQ(laser->getBulletVo()->getAngle(), 30.0f);
  EXPECT_EQ(laser->getBullet()->getParent(), map.get());
  laser->xuliStart(30.0f);
  EXPECT_TRUE(laser->getBullet()->isVisible());
  EXPECT_EQ(static_cast<LaserBullet*>(laser->getBullet())->getChargeState(),
            LaserBullet::kCharging);
}

TEST_F(GunBattleTest, TheFlameGunsShotStartsABurstAndItsBulletOutlivesTheSection) {
  addBeamGunRows();
  startBattle();
  const engine::RefPtr<engine::Node> map = mapLayer();
  role->tryOn(Thuoyan::kGunId);  // the flame burns only in the hand of the character
  auto* flameGun = dynamic_cast<Thuoyan*>(role->getGun());
  ASSERT_NE(flameGun, nullptr);
  ASSERT_NE(flameGun->getBullet(), nullptr);
  flameGun->attack(0.0f);
  EXPECT_TRUE(shots().empty());
  EXPECT_TRUE(flameGun->getBullet()->isVisible()) << "the burst burns";
  game()->getAddMoves().clear();
  flameGun->destroy(false);
  EXPECT_EQ(flameGun->getBullet()->getParent(), nullptr);
  flameGun->initWithNextCross();
  EXPECT_EQ(flameGun->getBullet()->getParent(), map.get());
  EXPECT_TRUE(inMoveList(flameGun->getBullet()));
}

}  // namespace
