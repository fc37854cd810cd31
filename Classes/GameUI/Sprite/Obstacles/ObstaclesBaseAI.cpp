// The obstacle's frame step, its armature's frame and movement events, and the events it
// raises to the level scripts (see ObstaclesBase.h).
#include <cmath>

#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Base/Condition.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TerrainContactHolder.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/Log.h"

namespace {

// "speedRatio": the frame time in 60ths of a second.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The shape the character stands on now, or null while it does not stand.
[[nodiscard]] const CollisionShape* shapeStoodOn(const TerrainContactHolder* contactHolder) {
  // No holder, or a contact of another vertical type, gives null, which the standing check reads
  // as standing on nothing.
  if (!contactHolder)
    return nullptr;
  const TerrainContact contact = contactHolder->getTerrainContact();
  return contact.collidingTypeY == TerrainContact::kStanding ? contact.nowOnShape : nullptr;
}

}  // namespace

// The order matters. The checks and the conveyor step need the logical position of the last frame,
// while the node's own position may have moved on since; the two setters at the end close that
// gap. Outside play nothing runs, so that gap stays open as well.
void ObstaclesBase::AI(float dt) {
  GameService* game = GameService::getInstance();
  if (!game->getGameing())
    return;
  // 1.0 at 60 frames a second; a frame of 1/30 s gives 2.0.
  const float speedRatio = dt / kFrameSeconds;
  engine::Node* role = game->getUserRoleNode();
  const CollisionShape* shape = shapeStoodOn(game->getUserRoleContact());
  checkStanding(role, shape, speedRatio);
  checkRange(role, speedRatio);
  checkTouch(role, speedRatio);
  checkTouch(game->getNpc(), speedRatio);
  // Must come before the setters below: once they have run, the offset it works from would be
  // zero.
  if (isConveyer())
    carryRider(shape);
  setX(getPositionX());
  setY(getPositionY());
}

// Turns a state into two events by comparing this frame with standingRoles_. The event goes out
// only when add or remove reports a change, so a character that keeps standing raises nothing
// more.
void ObstaclesBase::checkStanding(engine::Node* role, const CollisionShape* shape,
                                  float speedRatio) {
  if (!role)
    return;
  const bool onOwnShape = ownsShape(shape);
  if (onOwnShape && standingRoles_.add(role)) {
    raiseAbout(GameEventTypes::kObstacleStoodOn, role, speedRatio);
    return;
  }
  if (!onOwnShape && standingRoles_.remove(role))
    raiseAbout(GameEventTypes::kObstacleLeft, role, speedRatio);
}

// Compares pointers, not geometry, so a rebuilt rectangle no longer matches a contact that still
// names the old one.
bool ObstaclesBase::ownsShape(const CollisionShape* shape) {
  if (!shape)
    return false;
  for (const CollisionShape* own : getCollisionShapes()) {
    if (own == shape)
      return true;
  }
  return false;
}

// Horizontal only, from the left edge of the actor's box to the obstacle's logical x. With the
// obstacle at 500, a box from 420 to 480 is 80 away and one from 380 to 440 is 120 away, although
// its right edge is nearer.
float ObstaclesBase::distanceTo(const engine::Node& actor) const {
  return std::fabs(actor.getBoundingBox().getMinX() - getX());
}

// First lets go of members that are out of range, then takes in new ones. A range of 0 or less
// turns the whole check off. Both halves use the same strict comparison, so an actor exactly at
// the range counts as outside in each.
void ObstaclesBase::checkRange(engine::Node* role, float speedRatio) {
  const float range = static_cast<float>(info_->getRange());
  if (range <= 0.0f)
    return;
  rangeRoles_.dropEnded();
  // The index advances only past members that stay; after an erase the same index is looked at
  // again, since another member may now stand there.
  for (std::size_t i = 0; i < rangeRoles_.size();) {
    engine::Node* member = rangeRoles_.at(i);
    if (member && distanceTo(*member) < range) {
      ++i;
      continue;
    }
    // Erased before the event is raised, so the scripts run with the member already gone. A null
    // entry is dropped without an event.
    rangeRoles_.eraseAt(i);
    if (member)
      raiseAbout(GameEventTypes::kObstacleOutOfRange, role, speedRatio);
  }
  // The distance is tested before add, so an actor out of range never enters the list.
  if (role && distanceTo(*role) < range && rangeRoles_.add(role))
    raiseAbout(GameEventTypes::kObstacleInRange, role, speedRatio);
  // By index: an event's action may change the list (removals wait for the next frame).
  const EnemyList& enemies = GameService::getInstance()->getEnemys();
  for (std::ptrdiff_t i = 0; i < enemies.size(); ++i) {
    engine::Node* enemy = enemies.at(i);
    if (distanceTo(*enemy) < range && rangeRoles_.add(enemy))
      raiseAbout(GameEventTypes::kObstacleInRange, role, speedRatio);
  }
}

// The player's character and the allied one share touchingRoles_, each with its own entry, so one
// may start touching while the other stops. A null character returns at once and raises no end
// event.
void ObstaclesBase::checkTouch(engine::Node* character, float speedRatio) {
  if (!character)
    return;
  if (getBoundingBox().intersectsRect(character->getBoundingBox())) {
    if (touchingRoles_.add(character))
      raiseAbout(GameEventTypes::kObstacleOverlapStart, character, speedRatio);
  } else if (touchingRoles_.remove(character)) {
    // Reached each frame the boxes are apart; remove answers true only for a character that was
    // listed, which keeps the end event to one.
    raiseAbout(GameEventTypes::kObstacleOverlapEnd, character, speedRatio);
  }
}

// Moves the rectangles, and whoever stands on them, by the distance the node has gone since the
// last sync.
void ObstaclesBase::carryRider(const CollisionShape* shape) {
  // Node position minus logical position: a node at 130 with a logical x of 120 gives an offset of
  // 10.
  const engine::Vec2 offset(getPositionX() - getX(), getPositionY() - getY());
  if (offset == engine::Vec2())
    return;
  // The shapes are shifted in place, not rebuilt, so the pointer in the character's contact keeps
  // matching in ownsShape.
  for (CollisionShape* own : getCollisionShapes()) {
    own->setX(own->getX() + offset.x);
    own->setY(own->getY() + offset.y);
  }
  GameService* game = GameService::getInstance();
  const BattleRole* rider = game->getUserRole();
  // The rectangles have moved by now whether or not there is a rider; a jumping character, or one
  // on another shape, stays where it is.
  if (!rider || rider->getJumping() || !ownsShape(shape))
    return;
  // Only in a frame where a conveyor carries the character: its logical position is the one
  // every battle sprite keeps.
  if (auto* sprite = dynamic_cast<SpriteBase*>(game->getUserRoleNode())) {
    // The logical position moves first and the node is then placed from it, so the two agree.
    sprite->setX(sprite->getX() + offset.x);
    sprite->setY(sprite->getY() + offset.y);
    sprite->setPosition(sprite->getX(), sprite->getY());
  }
}

void ObstaclesBase::onFrameEvent(engine::Bone* bone, const std::string& event, int /*originFrame*/,
                                 int /*currentFrame*/) {
  GameService* game = GameService::getInstance();
  if (!game->getGameing() || game->getPause())
    return;
  // Raised before the bone is looked at, so scripts get the frame event even when no collider goes
  // with it.
  raiseNamed(GameEventTypes::kObstacleFrameEvent, "frameEventId", event);
  const engine::ColliderDetector* colliders = bone ? bone->getColliderDetector() : nullptr;
  if (!colliders)
    return;
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    const engine::Rect bounds = body.getBoundingBox();
    // Shifts the body's box by the logical position: a corner at (-20, 10) on an obstacle at (300,
    // 100) becomes (280, 110), with the size unchanged. Each body is tested by itself, so a target
    // met by two bodies is reported for both.
    touchWithBody(engine::Rect(bounds.getMinX() + getX(), bounds.getMinY() + getY(),
                               bounds.size.width, bounds.size.height),
                  event);
  }
}

// Tests one box against the player's character, the enemies and the obstacles in turn, raising one
// event for each target hit.
void ObstaclesBase::touchWithBody(const engine::Rect& box, const std::string& event) {
  GameService* game = GameService::getInstance();
  if (BattleRole* role = game->getUserRole()) {
    if (role->collisionCheck(box, 0.0f, engine::Vec2()))
      raiseFrameTouch(event, game->getUserRoleNode());
  }
  // By index: an event's action may change the lists (removals wait for the next frame,
  // additions go to the end). An enemy's bodies are tested through its class: a frame event's
  // test, not a step of every frame.
  const EnemyList& enemies = game->getEnemys();
  for (std::ptrdiff_t i = 0; i < enemies.size(); ++i) {
    // An entry of another class casts to null and is skipped.
    auto* enemy = dynamic_cast<RoleBaseSprite*>(enemies.at(i));
    if (enemy && enemy->collisionCheck(box, 0.0f, engine::Vec2()))
      raiseFrameTouch(event, enemy);
  }
  const ObstacleList& obstacles = game->getObstacles();
  for (std::ptrdiff_t i = 0; i < obstacles.size(); ++i) {
    BattleObstacle* obstacle = obstacles.face<BattleObstacle>(i);
    // The test goes through the BattleObstacle face, while the event carries the node at the same
    // index.
    if (obstacle && obstacle->collisionCheck(box))
      raiseFrameTouch(event, obstacles.at(i));
  }
}

// Sets the protection flag when an unattack or dead movement starts. Only a completed unattack
// movement clears it, so after a dead movement it stays at 1.
void ObstaclesBase::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                   const std::string& movementId) {
  const bool unattack = movementId.find(kUnattackMovement) != std::string::npos;
  if (type == engine::MovementEventType::START) {
    if (unattack || movementId.find(kDeadMovement) != std::string::npos)
      setprotectPlay(1);
    return;
  }
  // Movement types other than start and complete raise nothing.
  if (type != engine::MovementEventType::COMPLETE)
    return;
  // Cleared before the event, so an action run by it already finds the flag at 0.
  if (unattack)
    setprotectPlay(0);
  raiseNamed(GameEventTypes::kObstacleMovementDone, "movementId", movementId);
}

// ---- the events ----

void ObstaclesBase::raiseAbout(GameEventType type, engine::Node* triggerRole, float speedRatio) {
  logEvent(type, "");
  // The data point at these locals: they live until the dispatch returns.
  float ratio = speedRatio;
  engine::Node* role = triggerRole;
  GameEvent* gameEvent = GameEvent::create(type, this);
  gameEvent->addData("speedRatio", Condition::create(DataType::FLOAT, &ratio, ""));
  gameEvent->addData("valueMap", GameEvent::valueMapDatum(&properties_));
  gameEvent->addData("triggerRole", GameEvent::objectDatum(&role));
  TriggerService::getInstance()->dispatchEvent(gameEvent);
}

void ObstaclesBase::raiseNamed(GameEventType type, const char* dataName, const std::string& text) {
  logEvent(type, text.c_str());
  // A local copy, because the parameter is const and the datum is given a plain string's address.
  std::string value = text;
  GameEvent* gameEvent = GameEvent::create(type, this);
  gameEvent->addData(dataName, Condition::create(DataType::STRING, &value, ""));
  gameEvent->addData("valueMap", GameEvent::valueMapDatum(&properties_));
  TriggerService::getInstance()->dispatchEvent(gameEvent);
}

void ObstaclesBase::raiseFrameTouch(const std::string& event, engine::Node* triggerRole) {
  logEvent(GameEventTypes::kObstacleFrameTouch, event.c_str());
  std::string value = event;
  engine::Node* role = triggerRole;
  GameEvent* gameEvent = GameEvent::create(GameEventTypes::kObstacleFrameTouch, this);
  gameEvent->addData("frameEventId", Condition::create(DataType::STRING, &value, ""));
  gameEvent->addData("triggerRole", GameEvent::objectDatum(&role));
  gameEvent->addData("valueMap", GameEvent::valueMapDatum(&properties_));
  TriggerService::getInstance()->dispatchEvent(gameEvent);
}

void ObstaclesBase::raiseHit(const AttackNature& nature, OwnerSpriteBase* attacker) {
  logEvent(GameEventTypes::kObstacleHit, "");
  IntEnc weaponType = static_cast<int>(nature.getWeaponType());
  // Converted to a Node pointer first, so the address handed over is that of a base pointer, as in
  // the other events.
  engine::Node* hitter = attacker;
  GameEvent* gameEvent = GameEvent::create(GameEventTypes::kObstacleHit, this);
  gameEvent->addData("weaponType", Condition::create(DataType::INT, &weaponType, ""));
  gameEvent->addData("attacker", GameEvent::objectDatum(&hitter));
  TriggerService::getInstance()->dispatchEvent(gameEvent);
}

void ObstaclesBase::raiseSetUp() {
  logEvent(GameEventTypes::kObstacleSetUp, "");
  GameEvent* gameEvent = GameEvent::create(GameEventTypes::kObstacleSetUp, this);
  gameEvent->addData("valueMap", GameEvent::valueMapDatum(&properties_));
  TriggerService::getInstance()->dispatchEvent(gameEvent);
}

void ObstaclesBase::raiseBroken() {
  logEvent(GameEventTypes::kObstacleBroken, "");
  TriggerService::getInstance()->dispatchEvent(
      GameEvent::create(GameEventTypes::kObstacleBroken, this));
}

void ObstaclesBase::logEvent(GameEventType type, const char* detail) const {
  // The detail is dereferenced to decide on the separating space, so it must not be null; events
  // without one pass "". An empty detail ends the line after the number, while "open" adds "
  // open".
  engine::log("obstacle %s #%d: event %d%s%s", info_->getResName().c_str(), getIndex(), type,
              *detail ? " " : "", detail);
}
