/*
 * Places an obstacle from its row and map properties, then handles being hit, looked up by
 * scripts, animated and removed. `createById` builds the whole object first and only then raises
 * the set-up event. Bullets go through the collision tests to `underAttack`, which changes the
 * health and raises a hit or break event. Breaking does not remove anything; that is left to
 * `destroy`. The armature may be missing, so each use of it is guarded.
 */
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"

#include <cstdint>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/ColliderBox.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/Finders/ObstaclesInfoFinder.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PathFindService.h"
#include "Service/Trigger/TriggerPreloader.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/OrientedBoundingBox.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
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
// The event types of the triggers an obstacle's map object may preload for.
constexpr GameEventType kFirstObstacleEvent = 200;
constexpr GameEventType kLastObstacleEvent = 299;
// The hit's red flash: to this colour and back, each half this long.
constexpr std::uint8_t kFlashRed = 247;
constexpr std::uint8_t kFlashGreen = 15;
constexpr std::uint8_t kFlashBlue = 45;
constexpr float kFlashHalfSeconds = 0.2f;

const engine::Value& propertyOf(const engine::ValueMap& properties, const char* key) {
  return engine::TMXObjectGroup::valueOf(properties, key);
}

// A map's number beyond the int range is taken as the nearest int, never converted out of
// range.
int wholeOf(const engine::ValueMap& properties, const char* key) {
  return engine::clampToInt(static_cast<double>(propertyOf(properties, key).asFloat()));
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
  // Raised after the constructor is done, so a script that hears it finds health, position and
  // picture already set.
  obstacle->raiseSetUp();
  return obstacle;
}

// The order matters: the index is set before it is copied, the offsets are read before `showKind`
// places the armature by them, and x and y are set before the origin and the node's position are
// taken from them.
ObstaclesBase::ObstaclesBase(ObstaclesInfo* info, const engine::ValueMap& properties)
    : info_(info),
      properties_(properties),
      kindId_(info->getId()),
      dir_(propertyOf(properties, "dir").asInt()),
      maxHp_(info->getHp()) {
  const std::string scriptName = propertyOf(properties, kScriptNameProperty).asString();
  if (!scriptName.empty())
    TriggerService::getInstance()->addObj(scriptName, this);
  setIndex(propertyOf(properties, "id").asInt());
  setDtype(kEnemySide);
  // A copy, because the reflected "index" needs the address of a field of this class. A later
  // `setIndex` does not change it.
  indexAtStart_ = getIndex();
  setPropertys();
  offsetX_ = propertyOf(properties, "offsetX").asFloat();
  offsetY_ = propertyOf(properties, "offsetY").asFloat();
  showKind();
  setHitRate(kObstacleHitRate);
  setLocalZOrder(info->getZorder());
  setX(propertyOf(properties, "x").asFloat());
  setY(propertyOf(properties, "y").asFloat());
  setOrigin(engine::Vec2(getX(), getY()));
  takeHealth(properties);
  setPosition(getX(), getY());
}

// Each name is bound to the address of a field, not to its present value. That is why this can run
// before `takeHealth` has filled in the health.
void ObstaclesBase::setPropertys() {
  setProperty("id", DataType::INT, &kindId_);
  setProperty("dir", DataType::INT, &dir_);
  setProperty("hp", DataType::INT, &hp_);
  setProperty("oldHp", DataType::INT, &oldHp_);
  setProperty("maxHp", DataType::INT, &maxHp_);
  setProperty("state", DataType::INT, &state_);
  setProperty("nowR", DataType::INT, &nowR_);
  setProperty("index", DataType::INT, &indexAtStart_);
}

void ObstaclesBase::showKind() {
  engine::Armature* armature =
      ActorDisplay::createArmature(kArmatureFolder, info_->getResName(), "");
  const float width = propertyOf(properties_, "width").asFloat();
  if (armature) {
    setArmature(armature);
    armature->getAnimation()->playWithIndex(0);
    // Both callbacks hold a bare `this`, so the armature must not go on playing with them after
    // the obstacle is gone.
    armature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* source, engine::MovementEventType type,
               const std::string& movementId) { animationEvent(source, type, movementId); });
    armature->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
          onFrameEvent(bone, event, originFrame, currentFrame);
        });
  }
  // The width alone decides: an object with a height but no width still comes here and its height
  // is not used.
  if (width == 0.0f) {
    ActorDisplay::fill(
        this, armature ? static_cast<engine::Node*>(armature)
                       : ActorDisplay::createLabelledBox(info_->getResName(),
                                                         engine::Size(kDefaultSize, kDefaultSize)));
    return;
  }
  // With a width given but no armature, the obstacle has this size and no labelled box is made.
  setContentSize(engine::Size(width, propertyOf(properties_, "height").asFloat()));
  if (armature) {
    armature->setPosition(offsetX_, offsetY_);
    addChild(armature);
  }
}

// A 0 in the map means "not given", just like a missing property, so the row's value is used.
// Without a running stage the coefficient is 100, which leaves the row's value as it is. The
// fraction is cut off: a row hp of 15 at 110 percent gives 16.5, stored as 16.
void ObstaclesBase::takeHealth(const engine::ValueMap& properties) {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  hp_ = wholeOf(properties, "hp");
  if (hp_ == 0)
    hp_ = static_cast<int>(static_cast<float>(info_->getHp()) *
                           static_cast<float>(stage ? stage->getHpCoefficient() : 100) / 100.0f);
  obstacleAtt_ = wholeOf(properties, "att");
  if (obstacleAtt_ == 0)
    // The product is taken in whole numbers before the division.
    obstacleAtt_ =
        static_cast<int>(static_cast<float>(int64_t{info_->getAtt()} *
                                            (stage ? stage->getAttackCoefficient() : 100)) /
                         100.0f);
}

ObstaclesInfo* ObstaclesBase::findKind(int obstacleId) {
  return ObstaclesInfoFinder::byId(obstacleId).record();
}

// The result speaks of the row only: it is true even when no armature could be loaded.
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

void ObstaclesBase::loadTex(const engine::ValueVector& mapObjects) {
  TriggerPreloader::preloadPlacements(kFirstObstacleEvent, kLastObstacleEvent, mapObjects);
}

int ObstaclesBase::getAtt(AttackNature::WeaponType /*type*/) {
  return obstacleAtt_;
}

void ObstaclesBase::move(float /*dt*/) {}

// Stops at the first box for which `visit` answers true. Bodies without calculated vertices are
// skipped, as they have no outline to take a box from.
template <class Visit>
bool ObstaclesBase::anyColliderBox(Visit&& visit) const {
  for (const HitBone& bone : getHitBones()) {
    for (const engine::ColliderBody& body : bone.colliders->getColliderBodyList()) {
      if (!body.getCalculatedVertexList().empty() && visit(colliderBoxOf(body, *this)))
        return true;
    }
  }
  return false;
}

bool ObstaclesBase::collisionCheck(const engine::Rect& rect) {
  // The cheap tests come first: the collider boxes are walked only when the obstacle is in view
  // and its whole bounds meet the rectangle.
  const engine::Rect bounds = getBoundingBox();
  if (!GameService::getInstance()->isInVisibleRange(bounds, false) || !bounds.intersectsRect(rect))
    return false;
  return anyColliderBox([&rect](const engine::Rect& box) { return box.intersectsRect(rect); });
}

// Unlike the unturned test, this one does not compare the bounds with `rect` first, since a turned
// rectangle can reach places the unturned one does not cover.
bool ObstaclesBase::collisionCheck(const engine::Rect& rect, float angle,
                                   const engine::Vec2& pivot) {
  if (!getArmature() || !GameService::getInstance()->isInVisibleRange(getBoundingBox(), false))
    return false;
  return anyColliderBox([&](const engine::Rect& box) {
    // Only the incoming rectangle is turned; the collider box goes in with angle 0.
    return OrientedBoundingBox::IsNodeOverlapsToNode(rect, angle, pivot, box, 0.0f,
                                                     engine::Vec2(0.5f, 0.5f));
  });
}

// Turns a bullet into a plain gun hit. A bullet whose owner is missing or is no `OwnerSpriteBase`
// does 0 damage, but still goes through the full hit path with a null attacker.
void ObstaclesBase::underAttack(BattleBullet& bullet) {
  auto* owner = dynamic_cast<OwnerSpriteBase*>(bullet.getOwner());
  AttackNature nature;
  nature.setWeaponType(AttackNature::WEAPON_GUN);
  const int damage = owner ? owner->getAtt(AttackNature::WEAPON_GUN) : 0;
  underAttack(damage, owner, nature, 0, 0, 0.0f);
}

void ObstaclesBase::underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                                int /*bombBodyLevel*/, int /*flyBodyLevel*/, float /*angle*/) {
  if (destroyed_)
    return;
  oldHp_ = hp_;
  // Widened so that the subtraction cannot overflow an int. With 30 health, a hit of 29 leaves 1
  // and the obstacle stands; a hit of 30 leaves 0 and breaks it.
  if (static_cast<long long>(hp_) - damage < 1) {
    // Set before the event is raised, so whoever reads the health on hearing it finds 0, never a
    // negative number.
    hp_ = 0;
    raiseBroken();
    destroyed_ = true;
    return;
  }
  flashRed();
  // Lowered before the event goes out, so a listener can compare "oldHp" with "hp" to get the
  // damage done.
  hp_ = hp_ - damage;
  raiseHit(nature, attacker);
}

// A hit during a flash does not start a second one, and any other action on the armature is left
// undisturbed. The flash ends on white, which is no tint, after 0.4 seconds in all.
void ObstaclesBase::flashRed() {
  engine::Armature* armature = getArmature();
  if (!armature || armature->getNumberOfRunningActions() > 0)
    return;
  armature->runAction(engine::Sequence::create(
      engine::TintTo::create(kFlashHalfSeconds, kFlashRed, kFlashGreen, kFlashBlue),
      engine::TintTo::create(kFlashHalfSeconds, 255, 255, 255)));
}

// The flags can be added up: 7 does all three steps. Shapes go first because leaving the scene
// forgets them; a separate later call with `kDestroyShapes` would find none to queue.
void ObstaclesBase::destroy(int flags) {
  GameService* game = GameService::getInstance();
  if (flags & kDestroyShapes) {
    for (CollisionShape* shape : getCollisionShapes()) {
      // Only queued here, so the battle's own lists do not change under a loop that may be running
      // over them.
      game->getRemoveArray().pushBack(shape);
      PathFindService::getInstance()->deleteShape(shape);
    }
  }
  if (flags & kDestroyFromBattle) {
    game->getRemoveArray().pushBack(this);
    TriggerService::getInstance()->removeObj(this);
  }
  if (flags & kDestroyFromScene) {
    // Kept alive while it forgets: its parent may hold the last reference.
    const engine::RefPtr<ObstaclesBase> self(this);
    removeFromParent();
    forgetCollisionShapes();
    touchingRoles_.clear();
  }
}

// Without a terrain the request is not remembered, so it has to be made again once there is one.
void ObstaclesBase::joinTerrain() {
  Terrain* terrain = GameService::getInstance()->getTerrain();
  if (!terrain)
    return;
  for (CollisionShape* shape : getCollisionShapes()) terrain->addShape(shape);
}

// For a script name such as "door" that the base class does not know, a map property "door"
// holding 7 leads to the enemy with index 7, then the obstacle, then the friendly character. The
// order decides when several share an index.
SpriteBase* ObstaclesBase::getTargetByName(const std::string& name) {
  if (SpriteBase* named = SpriteBase::getTargetByName(name))
    return named;
  const auto property = properties_.find(name);
  if (property == properties_.end())
    return nullptr;
  const int index = property->second.asInt();
  GameService* game = GameService::getInstance();
  // A script's look-up by name, not a step of the frame: the sprites' own indices are read
  // through their class.
  for (engine::Node* node : game->getEnemys()) {
    auto* enemy = dynamic_cast<OwnerSpriteBase*>(node);
    if (enemy && enemy->getIndex() == index)
      return enemy;
  }
  for (std::ptrdiff_t i = 0; i < game->getObstacles().size(); ++i) {
    // The index is read through the `BattleObstacle` face, so the cast to a sprite is made only
    // for the match.
    const BattleObstacle* obstacle = game->getObstacles().face<BattleObstacle>(i);
    if (obstacle && obstacle->getIndex() == index)
      return dynamic_cast<SpriteBase*>(game->getObstacles().at(i));
  }
  auto* npc = dynamic_cast<OwnerSpriteBase*>(game->getNpc());
  return npc && npc->getIndex() == index ? npc : nullptr;
}

void ObstaclesBase::playAnimation(const std::string& name) {
  engine::Armature* armature = getArmature();
  if (!armature)
    return;
  // The word may stand anywhere in the name, so "dead_2" would still play while protected. Other
  // movements are dropped, not queued for later.
  if (getprotectPlay() == 1 && name.find(kDeadMovement) == std::string::npos)
    return;
  armature->getAnimation()->play(name);
}

// The armature runs actions of its own, such as the red flash, so it is paused along with the
// node. `resume` has to mirror this.
void ObstaclesBase::pause() {
  if (engine::Armature* armature = getArmature())
    armature->pause();
  OwnerSpriteBase::pause();
}

void ObstaclesBase::resume() {
  if (engine::Armature* armature = getArmature())
    armature->resume();
  OwnerSpriteBase::resume();
}

// The armature gets the same value as the node, not one scaled by it.
void ObstaclesBase::setOpacity(std::uint8_t opacity) {
  OwnerSpriteBase::setOpacity(opacity);
  if (engine::Armature* armature = getArmature())
    armature->setOpacity(opacity);
}
