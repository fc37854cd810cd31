#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"

#include <cstdint>

#include "GameUI/Sprite/ActorDisplay.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/Finders/ObstaclesInfoFinder.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace {

constexpr const char* kArmatureFolder = "Obstacles";
// Obstacles fight on the enemies' side.
constexpr int kEnemySide = -1;
// Nothing dodges an obstacle's hits.
constexpr int kObstacleHitRate = 9999;

const engine::Value& propertyOf(const engine::ValueMap& properties, const char* key) {
  return engine::TMXObjectGroup::valueOf(properties, key);
}

}  // namespace

ObstaclesBase* ObstaclesBase::createById(int obstacleId, const engine::ValueMap& properties) {
  ObstaclesInfo* info = findKind(obstacleId);
  if (!info) {
    LOG_WARNING("obstacle %d has no ObstaclesInfo row; not placed", obstacleId);
    return nullptr;
  }
  auto* obstacle = new ObstaclesBase(info, properties);
  obstacle->autorelease();
  return obstacle;
}

ObstaclesBase::ObstaclesBase(ObstaclesInfo* info, const engine::ValueMap& properties)
    : info_(info),
      properties_(properties),
      kindId_(info->getId()),
      dir_(propertyOf(properties, "dir").asInt()),
      maxHp_(info->getHp()) {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  // A map's number beyond the int range is taken as the nearest int, never converted out of range.
  hp_ = engine::clampToInt(static_cast<double>(propertyOf(properties, "hp").asFloat()));
  if (hp_ == 0)
    hp_ = static_cast<int>(static_cast<float>(info->getHp()) *
                           static_cast<float>(stage ? stage->getHpCoefficient() : 100) / 100.0f);
  obstacleAtt_ = engine::clampToInt(static_cast<double>(propertyOf(properties, "att").asFloat()));
  if (obstacleAtt_ == 0)
    // The product is taken in whole numbers before the division.
    obstacleAtt_ =
        static_cast<int>(static_cast<float>(int64_t{info->getAtt()} *
                                            (stage ? stage->getAttackCoefficient() : 100)) /
                         100.0f);
  breakable_ = hp_ > 0;
  setIndex(propertyOf(properties, "id").asInt());
  setDtype(kEnemySide);
  setHitRate(kObstacleHitRate);
  setLocalZOrder(info->getZorder());
  setX(propertyOf(properties, "x").asFloat());
  setY(propertyOf(properties, "y").asFloat());
  setOrigin(engine::Vec2(getX(), getY()));
  setPosition(getX(), getY());
  indexAtStart_ = getIndex();
  setPropertys();
  showKind();
  const std::string scriptName = propertyOf(properties, kScriptNameProperty).asString();
  if (!scriptName.empty())
    TriggerService::getInstance()->addObj(scriptName, this);
}

void ObstaclesBase::setPropertys() {
  setProperty("id", DataType::INT, &kindId_);
  setProperty("dir", DataType::INT, &dir_);
  setProperty("hp", DataType::INT, &hp_);
  setProperty("maxHp", DataType::INT, &maxHp_);
  setProperty("index", DataType::INT, &indexAtStart_);
}

void ObstaclesBase::showKind() {
  engine::Armature* armature =
      ActorDisplay::createArmature(kArmatureFolder, info_->getResName(), "");
  const float width = propertyOf(properties_, "width").asFloat();
  if (armature) {
    setArmature(armature);
    armature->getAnimation()->playWithIndex(0);
  }
  if (width == 0.0f) {
    ActorDisplay::fill(
        this, armature ? static_cast<engine::Node*>(armature)
                       : ActorDisplay::createLabelledBox(info_->getResName(),
                                                         engine::Size(kDefaultSize, kDefaultSize)));
    return;
  }
  setContentSize(engine::Size(width, propertyOf(properties_, "height").asFloat()));
  if (armature) {
    armature->setPosition(propertyOf(properties_, "offsetX").asFloat(),
                          propertyOf(properties_, "offsetY").asFloat());
    addChild(armature);
  }
}

ObstaclesInfo* ObstaclesBase::findKind(int obstacleId) {
  return ObstaclesInfoFinder::byId(obstacleId).record();
}

bool ObstaclesBase::loadTex(int obstacleId) {
  ObstaclesInfo* info = findKind(obstacleId);
  if (!info) {
    LOG_WARNING("obstacle %d has no ObstaclesInfo row; nothing to preload", obstacleId);
    return false;
  }
  // A kind the package has no armature for is shown as a box.
  (void)ActorDisplay::loadArmature(kArmatureFolder, info->getResName());
  return true;
}

int ObstaclesBase::getAtt(AttackNature::WeaponType /*type*/) {
  return obstacleAtt_;
}

void ObstaclesBase::AI(float /*dt*/) {}

void ObstaclesBase::move(float /*dt*/) {}

bool ObstaclesBase::collisionCheck(const engine::Rect& rect) {
  const engine::Rect box = getBoundingBox();
  return !destroyed_ && GameService::getInstance()->isInVisibleRange(box, false) &&
         box.intersectsRect(rect);
}

void ObstaclesBase::underAttack(BattleBullet& bullet) {
  auto* owner = dynamic_cast<OwnerSpriteBase*>(bullet.getOwner());
  AttackNature nature;
  nature.setWeaponType(AttackNature::WEAPON_GUN);
  const int damage = owner ? owner->getAtt(AttackNature::WEAPON_GUN) : 0;
  underAttack(damage, owner, nature, 0, 0, 0.0f);
}

void ObstaclesBase::underAttack(int damage, OwnerSpriteBase* /*attacker*/,
                                const AttackNature& /*nature*/, int /*bombBodyLevel*/,
                                int /*flyBodyLevel*/, float /*angle*/) {
  if (destroyed_ || !breakable_)
    return;
  if (static_cast<long long>(hp_) - damage >= 1) {
    hp_ = hp_ - damage;
    return;
  }
  hp_ = 0;
  destroyed_ = true;
  leaveBattle();
}

void ObstaclesBase::leaveBattle() {
  // The removal list holds it until the next flush takes it out of the obstacle list.
  GameService::getInstance()->getRemoveArray().pushBack(this);
  TriggerService::getInstance()->removeObj(this);
  removeFromParent();
}
