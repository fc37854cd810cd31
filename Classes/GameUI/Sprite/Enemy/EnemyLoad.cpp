// Preloading of enemy kinds, once per kind per battle, and of what the level's enemy triggers
// need.
#include <algorithm>
#include <iterator>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Element/ElementBodySprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Trigger/TriggerPreloader.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

constexpr const char* kRoleFolder = "role";
constexpr const char* kDebrisFolder = "debris";
constexpr int kMetalBody = 1;
constexpr int kWoodBody = 3;
constexpr const char* kMetalDebris = "beiji_jinshu";
constexpr const char* kMetalSpark = "beiji_huoxing";
constexpr const char* kWoodDebris = "beiji_muxue";
constexpr const char* kFireArmature = "fire";
// The level's enemy triggers: events 300 to 399.
constexpr GameEventType kFirstEnemyEvent = 300;
constexpr GameEventType kLastEnemyEvent = 399;

// Sprite frames shared by the enemies, and those of the two new-year kinds.
struct Sheet {
  const char* plist;
  const char* picture;
};
constexpr Sheet kEnemySheet{"armature/role/guaiGX0.plist", "armature/role/guaiGX0.png"};
constexpr Sheet kNewYearSheet{"armature/role/nianshouGX0.plist", "armature/role/nianshouGX0.png"};
constexpr int kNewYearKinds[] = {2000, 20002};

// Debris, sparks and sheets a package may leave out: a missing one is noted where it is read.
void loadSheet(const Sheet& sheet) {
  if (engine::FileUtils::getInstance()->isFileExist(sheet.plist))
    (void)engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.plist,
                                                                           sheet.picture);
}

void loadBodyDebris(int bodyType) {
  if (bodyType == kMetalBody) {
    (void)ElementBodySprite::loadTex(kMetalDebris);
    (void)ActorDisplay::loadArmature(kDebrisFolder, kMetalSpark);
  } else if (bodyType == kWoodBody) {
    (void)ElementBodySprite::loadTex(kWoodDebris);
  }
}

}  // namespace

bool Enemy::loadTex(int enemyId) {
  if (!loadedEnemys().insert(enemyId).second)
    return true;
  EnemyInfo* info = findKind(enemyId);
  if (!info || info->getId() == -1) {
    LOG_WARNING("enemy %d has no EnemyInfo row; nothing to preload", enemyId);
    return false;
  }
  // A kind the package has no armature for stands as a box (noted by the display).
  (void)ActorDisplay::loadArmature(kRoleFolder, info->getResName());
  loadBodyDebris(info->getBodyType());
  for (ModelBase* record :
       DataBaseService::getInstance()->findByPropetry("EnemyHaveActionInfo", "enemyId", enemyId)) {
    // Made without an owner: a behaviour's preload never touches an enemy.
    if (EnemyAction* action =
            EnemyAction::create(dynamic_cast<EnemyHaveActionInfo*>(record), nullptr))
      action->loadTex();
  }
  (void)ActorDisplay::loadArmature(kRoleFolder, kFireArmature);
  loadSheet(kEnemySheet);
  if (std::find(std::begin(kNewYearKinds), std::end(kNewYearKinds), enemyId) !=
      std::end(kNewYearKinds))
    loadSheet(kNewYearSheet);
  return true;
}

void Enemy::loadTex(const engine::ValueVector& mapObjects) {
  TriggerPreloader::preloadPlacements(kFirstEnemyEvent, kLastEnemyEvent, mapObjects);
}

void Enemy::deletedAllTex() {
  loadedEnemys().clear();
}

std::set<int>& Enemy::loadedEnemys() {
  static std::set<int> kinds;
  return kinds;
}
