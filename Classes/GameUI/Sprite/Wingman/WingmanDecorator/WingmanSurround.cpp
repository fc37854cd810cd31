/*
 * Circles a wingman round its character in `move`, deals contact damage in `AI`, and answers a
 * bullet test registered with the game service. `move` sets the position and the orbit angle, from
 * which the later steps take their collider boxes and push direction. `forEachBox` supplies those
 * boxes to the hits and the bullet test alike. The static members are shared by all orbiters, and
 * `resisting_` names the one whose test is registered.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanSurround.h"

#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanFighting.h"
#include "Service/DataBase/Finders/WingmanSurroundInfoFinder.h"
#include "Service/Game/BattleBullet.h"
#include "engine/armature/Bone.h"

IMPLEMENT_CLASS(WingmanSurround)

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTurn = 2.0f * kPi;

}  // namespace

float WingmanSurround::nextStartAngle_ = 0.0f;
float WingmanSurround::rememberedScale_ = 0.0f;
WingmanSurround* WingmanSurround::resisting_ = nullptr;

WingmanSurround::WingmanSurround() {
  wingman_fighting::becomeFighter(*this);
  // The first orbiter starts at pi; the next gets fmod(2 pi, 2 pi) = 0, so the shared angle stays
  // below a full turn.
  nextStartAngle_ = std::fmod(nextStartAngle_ + kPi, kTurn);
  orbitAngle_ = nextStartAngle_;
}

WingmanSurround::~WingmanSurround() {
  dropBulletTest();
}

bool WingmanSurround::initInfo() {
  info_ = readRow<WingmanSurroundInfoFinder>(getDecoratorId());
  if (!info_)
    return false;
  animationName_ = info_->getAnimationName();
  return true;
}

bool WingmanSurround::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  registerBulletTest();
  return true;
}

void WingmanSurround::initPoint() {
  WingmanDecorator::initPoint();
  registerBulletTest();
}

void WingmanSurround::destroy() {
  WingmanDecorator::destroy();
  dropBulletTest();
}

void WingmanSurround::registerBulletTest() {
  if (!owner())
    return;
  // The lambda holds a bare `this`, so `resisting_` records whose test it is and lets
  // `dropBulletTest` withdraw it before the object goes.
  GameService::getInstance()->setOnWingmanResistbuttet(
      [this](BattleBullet& bullet) { return resists(bullet); });
  resisting_ = this;
}

void WingmanSurround::dropBulletTest() {
  // An orbiter whose test was replaced must leave the newer one in place. A repeated call also
  // ends here, as the first one cleared the pointer.
  if (resisting_ != this)
    return;
  GameService::getInstance()->setOnWingmanResistbuttet(nullptr);
  resisting_ = nullptr;
}

int WingmanSurround::getAtt(AttackNature::WeaponType /*type*/) {
  return wingman_fighting::grown(info_->getBaseAtk(), info_->getGrowthAtk(), wingmanLevel());
}

void WingmanSurround::move(float dt) {
  WingmanDecorator::move(dt);
  UserRole* role = owner();
  if (!role)
    return;
  WingmanBase& wingman = *getWingman();
  bob();
  const engine::Rect area = role->getBoundingBox();
  placeAround(engine::Vec2(area.getMidX(), area.getMidY()), wingman, *role);
  orbitAngle_ += static_cast<float>(info_->getSpeed()) * dt;
  // One subtraction is enough while a single step turns less than a full circle; speed 2 with a
  // `dt` of 0.02 adds just 0.04 radians.
  if (orbitAngle_ > kTurn)
    orbitAngle_ -= kTurn;
  if (wingman.playAnimation(animationName_, kIdlePriority, kIdlePriority))
    wingman.setFrameEventHandler(nullptr);
}

void WingmanSurround::bob() {
  bobOffset_ += bobRising_ ? kBobStep : -kBobStep;
  // The direction turns after the offset has passed the reach, so the bob overshoots slightly
  // before it comes back.
  if (std::fabs(bobOffset_) > kBobReach)
    bobRising_ = !bobRising_;
}

void WingmanSurround::placeAround(const engine::Vec2& centre, WingmanBase& wingman,
                                  const UserRole& owner) {
  // Zero means not taken yet. The scale is read once because `setScale` below changes it, and
  // reading it back each step would compound the depth factor.
  if (rememberedScale_ == 0.0f)
    rememberedScale_ = wingman.getScale();
  const float radius = static_cast<float>(info_->getRadius());
  // With radius 100 and no bob, a quarter turn gives h = 20, a depth of 0.1 and 0.9 of the shared
  // scale; three quarters give h = -20 and 1.1.
  const float h = std::sin(orbitAngle_) * radius * kFlattening + bobOffset_;
  const engine::Vec2 at(centre.x + std::cos(orbitAngle_) * radius, centre.y + h);
  wingman.setX(at.x);
  wingman.setY(at.y);
  wingman.setPosition(at);
  wingman.setLocalZOrder(owner.getLocalZOrder() + (h > 0.0f ? kBehind : kInFront));
  // Without a radius there is no depth to show: the wingman keeps the shared scale.
  const float depth = radius == 0.0f ? 0.0f : h / radius * kDepthScale;
  wingman.setScale(rememberedScale_ * (1.0f - depth));
}

template <class Visit>
void WingmanSurround::forEachBox(Visit&& visit) {
  // Visits the boxes until the visitor answers true; without an armature nothing is visited.
  WingmanBase& wingman = *getWingman();
  const engine::Armature* armature = wingman.getMain();
  if (!armature)
    return;
  const engine::Rect area = wingman.getBoundingBox();
  for (const engine::Bone* bone : armature->getColliderBones()) {
    for (const engine::ColliderBody& body : bone->getColliderDetector()->getColliderBodyList()) {
      if (body.getCalculatedVertexList().empty())
        continue;
      engine::Rect box = body.getBoundingBox();
      // Shifts the body's box by the wingman's lower left corner: a body at x 10 on a wingman
      // starting at 200 is tested at 210.
      box.origin.x += area.getMinX();
      box.origin.y += area.getMinY();
      if (visit(box))
        return;
    }
  }
}

std::vector<engine::Rect> WingmanSurround::collisionBoxes() {
  std::vector<engine::Rect> boxes;
  forEachBox([&boxes](const engine::Rect& box) {
    boxes.push_back(box);
    return false;
  });
  return boxes;
}

bool WingmanSurround::resists(BattleBullet& bullet) {
  const auto* node = dynamic_cast<const engine::Node*>(&bullet);
  if (!node)
    return false;
  const engine::Rect target = node->getBoundingBox();
  bool met = false;
  // The assignment is also the visitor's answer, so the first box that meets the bullet ends the
  // walk with `met` true.
  forEachBox([&](const engine::Rect& box) { return met = box.intersectsRect(target); });
  return met;
}

void WingmanSurround::AI(float dt) {
  WingmanDecorator::AI(dt);
  if (!owner())
    return;
  const int damage = getAtt(AttackNature::WEAPON_GUN);
  // `hitTargets_` is shared by all boxes, so a target touching two of them in one step is hit
  // once.
  forEachBox([&](const engine::Rect& box) {
    hitObstacles(box, damage);
    hitEnemies(box, damage);
    return false;
  });
  // Ages hits by the same angle formula as the orbit: at speed 2 a target can be hit again after
  // about 1.57 seconds.
  ageHits(static_cast<float>(info_->getSpeed()) * dt);
}

bool WingmanSurround::wasHit(ActorHandle target) const {
  return std::any_of(
      hitTargets_.begin(), hitTargets_.end(),
      [target](const std::pair<ActorHandle, float>& hit) { return hit.first == target; });
}

void WingmanSurround::hitObstacles(const engine::Rect& box, int damage) {
  WingmanBase* wingman = getWingman();
  wingman_fighting::forEachObstacle([&](ObstaclesBase& obstacle) {
    const ActorHandle target = obstacle.getActorHandle();
    if (wasHit(target) || !obstacle.collisionCheck(box))
      return;
    obstacle.underAttack(damage, wingman, hit_, 0, 0, 0.0f);
    hitTargets_.emplace_back(target, 0.0f);
  });
}

void WingmanSurround::hitEnemies(const engine::Rect& box, int damage) {
  WingmanBase* wingman = getWingman();
  // Between a quarter and three quarters of the turn the wingman is left of the character.
  const bool onTheLeft = orbitAngle_ > kPi / 2.0f && orbitAngle_ < 3.0f * kPi / 2.0f;
  wingman_fighting::forEachEnemy([&](Enemy& enemy) {
    const ActorHandle target = enemy.getActorHandle();
    if (wasHit(target) || !wingman_fighting::meets(enemy, box))
      return;
    enemy.underAttack(damage, wingman, hit_, 0, 0, 0.0f);
    (void)enemy.repulsed(onTheLeft ? -kPush : kPush, 0.0f);  // a harder push stays
    hitTargets_.emplace_back(target, 0.0f);
  });
}

void WingmanSurround::ageHits(float travelled) {
  for (auto& hit : hitTargets_) hit.second += travelled;
  hitTargets_.erase(
      std::remove_if(hitTargets_.begin(), hitTargets_.end(),
                     [](const std::pair<ActorHandle, float>& hit) { return hit.second > kPi; }),
      hitTargets_.end());
}
