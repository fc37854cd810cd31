/*
 * Runs a melee strike from choice to finish: AI publishes strikeValue as the action value,
 * actionStart plays the movement, and onFrameEvent and animationEvent drive it from there. Runs
 * and leaps feed the same speed buff but keep separate tallies in moveAdded_ and jumpAdded_, so
 * ending one leaves the other's share in place. attPercentage serves twice, weighing the choice in
 * strikeValue and scaling the damage in hitWithStrike. init must have succeeded, since the later
 * steps read attackInfo_ unchecked.
 */
#include "GameUI/Sprite/Enemy/Attack/EnemyActionAttack.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Model/Data/AttackNature.h"
#include "Service/DataBase/Finders/EnemyAttackInfoFinder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/GameRandom.h"
#include "Util/StringUtil.h"

IMPLEMENT_CLASS(EnemyActionAttack)

namespace {

// Lies below the 0 given for a target out of reach, so the two cases stay apart.
constexpr int kNotNow = -10;

// The number written after the first `skip` characters of a frame event's name; 0 without one.
int numberAfter(const std::string& event, std::size_t skip) {
  // Skips from the start of the name, while the callers' find matches anywhere. "moveStart15"
  // gives 15, but "xmoveStart15" leaves "t15", which reads as 0.
  return event.size() > skip ? std::atoi(event.c_str() + skip) : 0;
}

// The owner runs the way it faces: left when mirrored, else right.
int facingRunState(const Enemy& owner) {
  return owner.getScaleX() < 0.0f ? 1 : 2;
}

}  // namespace

bool EnemyActionAttack::init(int actionId) {
  setActionValue(kNotNow);
  attackInfo_ = enemy_action_steps::readParameters<EnemyAttackInfoFinder>(actionId, CLAZZ.c_str());
  if (!attackInfo_)
    return false;
  setAttackRange(static_cast<float>(attackInfo_->getFrontRange()));
  return true;
}

// Within reach, a farther target scores higher. With attPercentage 50, front range 200 and a
// target 100 away, f is 0.6 and the value is 18 + 40 plus a random 0 to 9, less 5: 53 to 62.
int EnemyActionAttack::strikeValue(float dt) {
  Enemy* owner = getOwner();
  if (!enemy_action_steps::mayAct(*this, *owner))
    return kNotNow;
  const float p = static_cast<float>(attackInfo_->getAttPercentage()) / 100.0f;
  const engine::Vec2 d = owner->getUserDist();
  const float front = static_cast<float>(attackInfo_->getFrontRange());
  if (std::fabs(d.y) > static_cast<float>(attackInfo_->getYRange()) || std::fabs(d.x) > front) {
    owner->lostTarget(dt);
    return 0;
  }
  // This start value survives only when the owner may not turn and the target is not in front. At
  // 50 percent that still gives 50 to 59, not 0.
  float f = p;
  // An owner without an info record counts as free to turn.
  const bool banTurn = owner->getEnemyInfo() && owner->getEnemyInfo()->getBanTurn() != 0;
  if (!banTurn) {
    f = std::fabs(d.x) / front + 0.1f;
  } else {
    const bool facingLeft = owner->getState() == 0 || owner->getState() == 1;
    const bool inFront = facingLeft ? d.x < 0.0f : (owner->getState() == 2 && d.x > 0.0f);
    if (inFront && std::fabs(d.x) <= front)
      f = std::fabs(d.x) / std::fabs(front) + 0.1f;
  }
  return static_cast<int>(f * p * 60.0f + 40.0f + static_cast<float>(GameRandom::next() % 10) -
                          5.0f);
}

void EnemyActionAttack::AI(float dt) {
  EnemyAction::AI(dt);
  if (getOwner())
    setActionValue(strikeValue(dt));
}

bool EnemyActionAttack::actionStart() {
  Enemy* owner = getOwner();
  // The movement is asked for first, so a refusal leaves the owner's state, facing and battling
  // flag as they were.
  if (!owner ||
      !owner->playAnimation(attackInfo_->getAnimationName(), kActionPriority, kActionLevel))
    return false;
  owner->setBattling(true);
  owner->setState(0);
  enemy_action_steps::faceTarget(*owner);
  (void)SoundService::getInstance()->playEffect(attackInfo_->getSound(), false);
  return EnemyAction::actionStart();
}

void EnemyActionAttack::addRunSpeed(int amount) {
  if (BuffHelper* buffs = getOwner()->getBuffHelper())
    buffs->addBuff(kRunSpeedBuff, amount);
}

void EnemyActionAttack::moveStart(int speed) {
  // The tally takes the corrected speed, not the argument: a start with 0 adds 10, and the end
  // removes 10.
  const int added = speed < 1 ? kDefaultRunSpeed : speed;
  addRunSpeed(added);
  moveAdded_ += added;
  getOwner()->setState(facingRunState(*getOwner()));
}

void EnemyActionAttack::moveEnd() {
  // animationEvent calls this at every completion, run or no run. Without the check a strike that
  // never ran would have its owner's state reset to 0.
  if (moveAdded_ == 0)
    return;
  addRunSpeed(-moveAdded_);
  moveAdded_ = 0;
  getOwner()->setState(0);
}

void EnemyActionAttack::jumpStart() {
  addRunSpeed(kJumpSpeed);
  jumpAdded_ += kJumpSpeed;
  getOwner()->setState(facingRunState(*getOwner()));
}

void EnemyActionAttack::jumpEnd() {
  if (jumpAdded_ == 0)
    return;
  addRunSpeed(-jumpAdded_);
  jumpAdded_ = 0;
  getOwner()->setState(0);
}

void EnemyActionAttack::onFrameEvent(engine::Bone* bone, const std::string& event,
                                     int /*originFrame*/, int /*currentFrame*/) {
  Enemy* owner = getOwner();
  if (!owner)
    return;
  if (event.find("moveStart") != std::string::npos)
    moveStart(numberAfter(event, 9));
  else if (event.find("moveEnd") != std::string::npos)
    moveEnd();
  // A separate chain, not an else of the run events, so one name can do both:
  // "moveStart15_jumpStart" runs at 15 and leaps.
  if (event.find("jumpStart") != std::string::npos) {
    jumpStart();
  } else if (event.find("jumpEnd") != std::string::npos) {
    jumpEnd();
  } else if (event.find(kContactEvent) != std::string::npos) {
    hitWithStrike(bone);
  } else if (event.find("location_user") != std::string::npos) {
    if (RoleBaseSprite* target = owner->getAttTarget())
      owner->setX(target->getX());
  } else if (event.find("addBuff") != std::string::npos) {
    addBuffFromEvent(event);
  }
}

// "addBuff_5_20_1.5" splits into four parts and gives id 5, value 20 and 1.5 seconds. With fewer
// than four parts the event is ignored; parts after the fourth are not read.
void EnemyActionAttack::addBuffFromEvent(const std::string& event) {
  std::vector<std::string> parts;
  StringUtil::splitString(event, "_", parts);
  if (parts.size() < 4)
    return;
  if (BuffHelper* buffs = getOwner()->getBuffHelper())
    buffs->addShortBuff(std::atoi(parts[1].c_str()), std::atoi(parts[2].c_str()),
                        static_cast<float>(std::atof(parts[3].c_str())));
}

// Tries the player first, then the owner's target if that is someone else, so a target that is the
// player is not hit twice by one event. Damage is the attack value times attPercentage: 80 at 50
// percent deals 40.
void EnemyActionAttack::hitWithStrike(engine::Bone* bone) {
  Enemy* owner = getOwner();
  if (!bone)
    return;
  AttackNature nature;
  nature.setWeaponType(AttackNature::WEAPON_KNIFE);
  const float share = static_cast<float>(attackInfo_->getAttPercentage()) / 100.0f;
  // Null when the user's node is missing or is not a role; the target is still tried below.
  auto* player = dynamic_cast<RoleBaseSprite*>(GameService::getInstance()->getUserRoleNode());
  if (player && owner->collisionCheckWithBoneAndRole(bone, player)) {
    (void)player->repulsed(owner->getAttRep(), 0.0f);  // one thrown harder keeps that
    const float angle = owner->getScaleX() == 1.0f ? 0.0f : 180.0f;
    player->underAttack(
        static_cast<int>(static_cast<float>(owner->getAtt(AttackNature::WEAPON_KNIFE)) * share),
        owner, nature, 0, 0, angle);
  }
  RoleBaseSprite* target = owner->getAttTarget();
  if (target && target != player && owner->collisionCheckWithBoneAndRole(bone, target)) {
    (void)target->repulsed(owner->getAttRep(), 0.0f);
    target->underAttack(
        static_cast<int>(static_cast<float>(owner->getAtt(AttackNature::WEAPON_GUN)) * share),
        owner, nature, 0, 0, 0.0f);
  }
}

void EnemyActionAttack::animationEvent(engine::Armature* /*armature*/,
                                       engine::MovementEventType type,
                                       const std::string& movementId) {
  if (!getOwner() || (type != engine::MovementEventType::COMPLETE &&
                      type != engine::MovementEventType::LOOP_COMPLETE))
    return;
  // Speed is taken back before any chaining, so the next segment starts without what a missing
  // moveEnd or jumpEnd event left behind.
  moveEnd();
  if (jumpAdded_ != 0)
    jumpEnd();
  // Tells the segments apart by name alone: 3a leads to 3b and 3b to 3c, while 2b and 3c match
  // nothing and so finish the combo.
  const char* next = nullptr;
  if (movementId.find("attack_2a") != std::string::npos)
    next = "attack_2b";
  else if (movementId.find("attack_3a") != std::string::npos)
    next = "attack_3b";
  else if (movementId.find("attack_3b") != std::string::npos)
    next = "attack_3c";
  if (next) {
    (void)getOwner()->playAnimation(next, kActionPriority, kSegmentLevel);  // refused: it ends
    return;
  }
  // A loop completion has had its speed removed and may have chained, but it does not end the
  // strike.
  if (type == engine::MovementEventType::COMPLETE)
    onActionEnd();
}
