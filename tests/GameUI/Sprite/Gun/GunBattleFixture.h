// What the tests of the guns and of the character's firing share: a running battle of stage 11
// (its terrain read, the view at the origin) whose character is a `UserRole` standing on the
// ground, holding the guns the equipment names (the pistol 10 of the sample save in slot 1,
// the rifle 110 in slot 2 when a test equips it), the game's clock stopped, and a trigger of
// game event 1101 that notes every shot.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/TriggerInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/Terrain.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerAction.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/GameClock.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/MapBattle.h"
#include "support/TestEnvironment.h"

namespace gun_battle {

constexpr int kPistol = 10;
constexpr int kRifle = 110;
constexpr int64_t kStart = 1000000;

// One shot as its event 1101 told it.
struct Shot {
  engine::Node* gun = nullptr;
  engine::Node* triggerRole = nullptr;
  bool xuliFull = false;
  engine::ValueMap valueMap;
};

inline std::vector<Shot>& shots() {
  static std::vector<Shot> noted;
  return noted;
}

}  // namespace gun_battle

// The action of the fixture's trigger of event 1101.
class GunShotProbe : public TriggerAction {
  DECLARE_CLASS(GunShotProbe)
 public:
  void exec(GameEvent* event) override {
    gun_battle::Shot shot;
    shot.gun = event->getTarget();
    shot.triggerRole = event->getObjectData("triggerRole");
    if (Condition* charged = event->getData("xuliFull"))
      shot.xuliFull = charged->getValue<bool>();
    if (const engine::ValueMap* values = event->getValueMap())
      shot.valueMap = *values;
    gun_battle::shots().push_back(shot);
  }
};

namespace gun_battle {

inline GameService* game() {
  return GameService::getInstance();
}

class GunBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(kStart);
    shots().clear();
    trigger_ = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    trigger_->setId(1101001);
    trigger_->setEventType(GameEventTypes::kGunFired);
    trigger_->setTargetId(-1);
    trigger_->setConditionLambda("1 = 1");
    trigger_->setActionName(GunShotProbe::CLAZZ);
    TriggerService::getInstance()->registerTrigger(Trigger::create(trigger_.get()));
    stage_ = engine::makeRef<CrossInfo>();
    stage_->setId(11);
    stage_->setBcrossId(1);
    stage_->setCrossType(CROSS_TYPE_STORY);
    game()->setCrossInfo(stage_.get());
    PlayerService* player = PlayerService::getInstance();
    firstSlot_ = player->getEquipmentWeaponId(PlayerService::kFirstGunSlot);
    secondSlot_ = player->getEquipmentWeaponId(PlayerService::kSecondGunSlot);
    current_ = player->getCurrnetWeapon();
    for (int gunId : {kPistol, kRifle}) saved_.push_back(SavedRow::of(gunId));
  }

  void TearDown() override {
    game()->setAttButtonClicked(false);
    game()->destroy(true);
    role = nullptr;
    TriggerService::getInstance()->removeTrigger(trigger_.get());
    PlayerService* player = PlayerService::getInstance();
    player->setEquipmentWeaponId(PlayerService::kFirstGunSlot, firstSlot_);
    player->setEquipmentWeaponId(PlayerService::kSecondGunSlot, secondSlot_);
    player->setCurrnetWeapon(current_);
    UserRole::resetTrialGun();
    for (const SavedRow& row : saved_) row.putBack();
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }

  // Equips the rifle 110, owned with that reserve, in slot 2 (before `startBattle`).
  static void equipRifle(int reserve) {
    PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(kRifle);
    ASSERT_NE(row, nullptr);
    row->setStatus(1);
    row->setBulletNum(reserve);
    ASSERT_TRUE(WeaponsDao::getInstance()->saveOrUpdate(row, true));
    PlayerService::getInstance()->setEquipmentWeaponId(PlayerService::kSecondGunSlot, kRifle);
  }

  // The battle starts with a new character holding the player's current gun (`armed`; none
  // when no gun is equipped), standing on the ground at x 100.
  void startBattle(bool armed = true) {
    role = UserRole::create();
    ASSERT_TRUE(role);
    role->setContentSize(engine::Size(30, 60));
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    // The start takes the stronger gun as the next battle's; this one holds what it took up.
    if (role->getGun())
      PlayerService::getInstance()->setCurrnetWeapon(role->getGun()->getGunId());
    ASSERT_TRUE(map_battle::readMap("map/map_11.tmx"));
    game()->setMapView(0.0f, 0.0f, 0.8f);
    game()->setMapWidth(3200.0f);
    // The dust of a charge's release, which the battle's loading reads.
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "armature/effects/FKhui/FKhui.ExportJson"));
    CollisionShape* ground = game()->getTerrain()->getShapes().front().get();
    role->setX(100.0f);
    role->setY(ground->getBoundingBox().getMaxY() - 1.0f);
    role->setPosition(role->getX(), role->getY());
    role->setNowOnShape(ground);
    role->setCollidingTypeY(TerrainContact::kStanding);
    ASSERT_EQ(role->getGun() != nullptr, armed);
  }

  // The held gun with that clip and reserve (the save row's bullets) and no reload running.
  BaseGunSprite* heldWith(int clip, int reserve) {
    BaseGunSprite* gun = role->getGun();
    gun->setCurrentBullet(clip);
    gun->getPlayerWeapon()->setBulletNum(reserve);
    gun->setReloading(false);
    return gun;
  }

  static void advance(int64_t millis) { GameClock::advanceMillis(millis); }

  engine::RefPtr<UserRole> role;

 private:
  // A gun's save row as the test found it; the rows are shared by the whole process.
  struct SavedRow {
    static SavedRow of(int gunId) {
      PlayerWeapons* row = WeaponsDao::getInstance()->findSaveGunInfoByType(gunId);
      return {gunId, row->getStatus(), row->getBulletNum(), row->getLevel()};
    }
    void putBack() const {
      PlayerWeapons* row = WeaponsDao::getInstance()->findSaveGunInfoByType(gunId);
      row->setStatus(status);
      row->setBulletNum(bullets);
      row->setLevel(level);
      EXPECT_TRUE(WeaponsDao::getInstance()->saveOrUpdate(row, true));
    }
    int gunId, status, bullets, level;
  };

  std::vector<SavedRow> saved_;
  engine::RefPtr<TriggerInfo> trigger_;
  engine::RefPtr<CrossInfo> stage_;
  int firstSlot_ = 0;
  int secondSlot_ = 0;
  int current_ = 0;
};

}  // namespace gun_battle
