/*
 * Keeps a turret pointed at the owner's target and fires from it, all out of AI: setTargetAngle
 * works out the wanted angle, turnTowards limits the turn, and actionStart runs when the two are
 * close enough. From there the turret's own animation callbacks take over, with onFrameEvent
 * releasing each volley and animationEvent closing the run. aimAngle_ is rewritten in each step
 * that has an owner and a turret, and it links aiming to the decision to fire. init has to succeed
 * first, because mounting, aiming and firing read aimGunInfo_ without checking it.
 */
#include "GameUI/Sprite/Enemy/Attack/EnemyActionAimGun.h"

#include <cmath>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Enemy/Attack/EnemyVolley.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/DataBase/Finders/EnemyAimGunInfoFinder.h"
#include "engine/base/Log.h"

IMPLEMENT_CLASS(EnemyActionAimGun)

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kTurretFolder = "enemy";
// The turret fires once it points within this many of the step's turns of the aim.
constexpr float kFiringSteps = 3.0f;

// Takes the role's x and y as the lower left corner of its content box: x 100 with width 60 gives
// a middle of 130.
[[nodiscard]] engine::Vec2 middleOf(const RoleBaseSprite& role) {
  const engine::Size size = role.getContentSize();
  return engine::Vec2(role.getX() + size.width / 2.0f, role.getY() + size.height / 2.0f);
}

}  // namespace

EnemyActionAimGun::~EnemyActionAimGun() = default;

bool EnemyActionAimGun::init(int actionId) {
  aimAngle_ = 0.0f;
  aimGunInfo_ = enemy_action_steps::readParameters<EnemyAimGunInfoFinder>(actionId, CLAZZ.c_str());
  if (!aimGunInfo_)
    return false;
  if (Enemy* owner = getOwner())
    mountTurret(*owner);
  return true;
}

// The turret is touched only after the mount succeeds, so the early return leaves no hook or
// callback behind.
void EnemyActionAimGun::mountTurret(Enemy& owner) {
  const std::string name = aimGunInfo_->getArmatureName();
  engine::Armature* turret =
      ActorDisplay::createArmature(kTurretFolder, name, aimGunInfo_->getWaitAnm());
  if (!turret_.mount(owner.getArmature(), aimGunInfo_->getBoneName(), turret)) {
    LOG_WARNING("%s: turret %s on bone %s does not load; the enemy fights without it",
                CLAZZ.c_str(), name.c_str(), aimGunInfo_->getBoneName().c_str());
    return;
  }
  // The owner's movements may switch the bone's display; every one it plays shows the turret
  // again.
  owner.setStateHook([showTurret = turret_.showAgain()](EnemyStateEvent event) {
    if (event == EnemyStateEvent::ANIMATION_STARTED)
      showTurret();
  });
  // Both callbacks hold a bare this, so they count on turret_ to cut the turret off when this
  // behaviour goes.
  turret->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
        onFrameEvent(bone, event, originFrame, currentFrame);
      });
  turret->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* armature, engine::MovementEventType type,
             const std::string& movementId) { animationEvent(armature, type, movementId); });
}

void EnemyActionAimGun::setTargetAngle() {
  Enemy* owner = getOwner();
  RoleBaseSprite* target = owner->getAttTarget();
  if (!target || target->getDeadth()) {
    aimAngle_ = 0.0f;
    return;
  }
  const FiredBulletsInfo* volley = aimGunInfo_->getFiredBulletsInfo();
  const float offsetX = volley ? static_cast<float>(volley->getPointOffsetX()) : 0.0f;
  const float offsetY = volley ? static_cast<float>(volley->getPointOffsetY()) : 0.0f;
  const engine::Vec2 aim = middleOf(*target);
  // The scale carries the facing: x 100, width 60 and offset 20 put the pivot at 150 with scale 1
  // and at 110 with scale -1.
  const float pivotX =
      owner->getX() + owner->getContentSize().width / 2.0f + owner->getScaleX() * offsetX;
  const float pivotY = owner->getY() + offsetY;
  float angle = std::atan2(aim.y - pivotY, aim.x - pivotX);
  // For left-facing art, straight left becomes 0. The wrap keeps the result within pi either way:
  // a raw angle of -3.0 gives 6.14, then -0.14, which passes the limit below where 6.14 would not.
  if (aimGunInfo_->getDirection() == kFacesLeft) {
    angle = static_cast<float>(kPi) - angle;
    if (angle > static_cast<float>(kPi))
      angle -= static_cast<float>(2.0 * kPi);
  }
  aimAngle_ = std::fabs(angle) > kAimLimit ? 0.0f : angle;
}

// Lands exactly on the wanted rotation once a step covers the rest, so the turret does not swing
// around it: from 360 to 358.5 with step 1 it goes to 359, then 358.5.
float EnemyActionAimGun::turnTowards(float wanted, float current, float step) const {
  if (step >= std::fabs(wanted - current))
    return wanted;
  return current < wanted ? current + step : current - step;
}

void EnemyActionAimGun::AI(float dt) {
  EnemyAction::AI(dt);
  engine::Armature* turret = turret_.piece();
  if (!getOwner() || !turret)
    return;
  setTargetAngle();
  // Clockwise degrees, as the node turns, kept above 0 by the 360.
  const float wanted = -aimAngle_ * 180.0f / static_cast<float>(kPi) + 360.0f;
  // Gets the same 360 as wanted so the two compare directly: an aim of 0.1 rad wants 354.27, and
  // the node ends at -5.73.
  const float current = turret->getRotation() + 360.0f;
  const float step = dt * 60.0f * kTurnPerFrame;
  const float next = turnTowards(wanted, current, step);
  // Tests the rotation this step reaches, not the one it began with. The tolerance grows with the
  // frame time: 3 degrees at 1/60 s, 6 at 1/30 s. A dt of 0 starts nothing, since the comparison
  // is strict.
  if (!getActioning() && isReady() && aimAngle_ != 0.0f &&
      std::fabs(wanted - next) < kFiringSteps * step)
    (void)actionStart();  // the turret always takes its attack movement
  turret->setRotation(next - 360.0f);
}

bool EnemyActionAimGun::actionStart() {
  engine::Armature* turret = turret_.piece();
  if (!getOwner() || !turret)
    return false;
  turret->getAnimation()->play(aimGunInfo_->getAttackAnm());
  return EnemyAction::actionStart();
}

// The flag is cleared before the wait movement plays, so animationEvent ignores that movement's
// own completion.
void EnemyActionAimGun::onActionEnd() {
  setActioning(false);
  if (engine::Armature* turret = turret_.piece())
    turret->getAnimation()->play(aimGunInfo_->getWaitAnm());
}

void EnemyActionAimGun::animationEvent(engine::Armature* /*armature*/,
                                       engine::MovementEventType type,
                                       const std::string& /*movementId*/) {
  if (getActioning() && type == engine::MovementEventType::COMPLETE)
    onActionEnd();
}

void EnemyActionAimGun::onFrameEvent(engine::Bone* /*bone*/, const std::string& event,
                                     int /*originFrame*/, int /*currentFrame*/) {
  if (getOwner() && turret_.piece() && event.find(enemy_volley::kVolleyEvent) != std::string::npos)
    fireVolley();
}

FiredBulletsInfo* EnemyActionAimGun::volleyCopy(const FiredBulletsInfo& row) {
  // A count of 1 means only volley_ holds the copy, so it can be refilled. Above 1 a listener
  // still reads it, and overwriting it would change a volley already raised.
  if (!volley_ || volley_->getReferenceCount() > 1) {
    auto* fresh = new FiredBulletsInfo(row);
    volley_ = fresh;
    fresh->release();  // the member's reference is the one kept
  } else {
    volley_->copyWiteOther(&row);
  }
  return volley_.get();
}

void EnemyActionAimGun::fireVolley() {
  const FiredBulletsInfo* row = aimGunInfo_->getFiredBulletsInfo();
  if (!row)
    return;
  FiredBulletsInfo* volley = volleyCopy(*row);
  // Node rotation is clockwise, so the sign flips to get a counter-clockwise angle. At rotation 0
  // with a barrel of 50 and a row offset x of 10, direction 1 gives x 60 and angle 0, while
  // direction 2 gives x -40 and angle 180.
  double along = -static_cast<double>(turret_.piece()->getRotation()) / 180.0 * kPi;
  if (aimGunInfo_->getDirection() == kFacesRight)
    along = kPi - along;
  const double barrel = aimGunInfo_->getOffsetX();
  volley->setPointOffsetX(
      static_cast<int>(static_cast<double>(row->getPointOffsetX()) + barrel * std::cos(along)));
  volley->setPointOffsetY(
      static_cast<int>(static_cast<double>(row->getPointOffsetY()) + barrel * std::sin(along)));
  volley->setAttackAngle(static_cast<int>(along * 180.0 / kPi));
  enemy_volley::raise(*getOwner(), volley);
}

void EnemyActionAimGun::loadTex() {
  // The record is null until init has read one, and then there is nothing to preload.
  if (!aimGunInfo_)
    return;
  // A turret that does not load is told when an enemy mounts it.
  (void)ActorDisplay::loadArmature(kTurretFolder, aimGunInfo_->getArmatureName());
  enemy_volley::preload(aimGunInfo_->getFiredBulletsInfo(), CLAZZ.c_str());
}
