/*
 * Runs a healing behaviour in three stages: the thinking step picks a hurt ally and sets the wish
 * to act, the start plays the movement, and the movement's frame event sends out the particles.
 * Each particle carries its own target to arrive, which heals that ally and then forgets the
 * particle. flights_ lists the particles still under way, because their callbacks hold a plain
 * pointer to this object and have to be stopped before it goes away.
 */
#include "GameUI/Sprite/Enemy/Support/EnemyActionCure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Model/Config/AddParticleInfo.h"
#include "Service/DataBase/Finders/EnemyCureInfoFinder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/GameRandom.h"
#include "Util/UtilMath.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

IMPLEMENT_CLASS(EnemyActionCure)

namespace {

constexpr int kNotNow = -10;
// The particle's curve rises this much above its start, plus up to kRiseSpread more, and
// leans up to kLeanSpread / 2 either way off the middle of the way.
constexpr float kRise = 200.0f;
constexpr int kRiseSpread = 150;
constexpr int kLeanSpread = 100;
// The flight takes 0.6, 0.7 or 0.8 s.
constexpr int kShortestFlight = 6;
constexpr int kLongestFlight = 9;

// Tested at three moments, when a target is chosen, when a particle is launched and when it
// arrives, because the ally's health can change in between.
[[nodiscard]] bool hurtAndAlive(const Enemy& enemy) {
  return !enemy.isDead() && enemy.getHp() != enemy.getMaxHp();
}

// Takes the node's position as the lower left corner of its box: x 100 with a width of 60 gives a
// middle of 130.
[[nodiscard]] engine::Vec2 middleOf(const Enemy& enemy) {
  const engine::Size size = enemy.getContentSize();
  return engine::Vec2(enemy.getX() + size.width / 2.0f, enemy.getY() + size.height / 2.0f);
}

}  // namespace

// The scene holds its own reference to each particle, so without this a flight would outlast the
// behaviour and its callback would reach a destroyed object.
EnemyActionCure::~EnemyActionCure() {
  dropFlights();
}

// False when the record cannot be read. The other methods use cureInfo_ without a check, so they
// rely on this having succeeded.
bool EnemyActionCure::init(int actionId) {
  setActionValue(kNotNow);
  cureInfo_ = enemy_action_steps::readParameters<EnemyCureInfoFinder>(actionId, CLAZZ.c_str());
  if (!cureInfo_)
    return false;
  setAttackRange(static_cast<float>(cureInfo_->getRange()));
  return true;
}

// Only the horizontal distance between the two middles counts, and the limit itself is outside:
// with a range of 300 an ally 299 away is in, one 300 away is not.
bool EnemyActionCure::inRange(const Enemy& ally) const {
  return std::fabs(ally.getMidX() - getOwner()->getMidX()) <
         static_cast<float>(cureInfo_->getRange());
}

Enemy* EnemyActionCure::firstHurtAlly() const {
  Enemy* owner = getOwner();
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    // The cast gives null for a node that is not an Enemy, and such a node is passed over.
    if (enemy && enemy != owner && hurtAndAlive(*enemy))
      return enemy;
  }
  return nullptr;
}

void EnemyActionCure::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  // Resetting the value here keeps a wish from an earlier step from starting the action while the
  // owner may not act.
  if (!enemy_action_steps::mayAct(*this, *owner)) {
    setActionValue(kNotNow);
    return;
  }
  // The first hurt ally decides, near or far; without one the value stays as it was.
  Enemy* ally = firstHurtAlly();
  if (!ally)
    return;
  // With a cure percentage of 20 the value lies between 50 and 79. An ally out of range leaves the
  // value alone but still becomes the target below.
  if (inRange(*ally))
    setActionValue(static_cast<int>(GameRandom::next() % 30) + 30 + cureInfo_->getCurePercentage());
  owner->setAttTarget(ally);
}

bool EnemyActionCure::actionStart() {
  Enemy* owner = getOwner();
  // Battling flag, state, facing and sound change only after the movement has begun, so a refused
  // start leaves the owner as it was.
  if (!owner || !owner->playAnimation(cureInfo_->getAnimationName(), kActionPriority, kActionLevel))
    return false;
  owner->setBattling(true);
  owner->setState(0);
  enemy_action_steps::faceTarget(*owner);
  (void)SoundService::getInstance()->playEffect(cureInfo_->getSound(), false);
  return EnemyAction::actionStart();
}

void EnemyActionCure::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                     const std::string& /*movementId*/) {
  if (type == engine::MovementEventType::COMPLETE)
    onActionEnd();
}

void EnemyActionCure::onFrameEvent(engine::Bone* /*bone*/, const std::string& event,
                                   int /*originFrame*/, int /*currentFrame*/) {
  Enemy* owner = getOwner();
  if (!owner || event.find(kCureEvent) == std::string::npos)
    return;
  // Everyone hurt and in range at this frame is served; the ally chosen by AI gets no preference.
  // A movement with several such events launches a round for each.
  GameService::getInstance()->getEnemys().forEach<BattleActor>(
      [&](engine::Node& node, BattleActor&) {
        auto* ally = dynamic_cast<Enemy*>(&node);
        if (ally && ally != owner && inRange(*ally) && hurtAndAlive(*ally))
          cure(*ally);
      });
}

int EnemyActionCure::cureAmount(const Enemy& ally) const {
  // Multiplied in 64 bits: a maximum of 50,000,000 at 50 per cent makes 2,500,000,000 on the way,
  // too much for a 32-bit int.
  const int64_t share = static_cast<int64_t>(ally.getMaxHp()) * cureInfo_->getCurePercentage();
  // The fraction is cut off: 15 per cent of 155 is 23.25 and gives 23.
  return static_cast<int>(static_cast<double>(share) / 100.0);
}

void EnemyActionCure::heal(Enemy& ally) const {
  if (hurtAndAlive(ally))
    ally.addHP(cureAmount(ally));
}

void EnemyActionCure::cure(Enemy& ally) {
  Enemy* owner = getOwner();
  engine::Node* scene = owner->getParent();
  // Without a parent there is nowhere to show the particle, and the ally gets no health either,
  // unlike the case of a particle file that is not there.
  if (!scene)
    return;
  const AddParticleInfo* look = cureInfo_->getAddParticleInfo();
  const std::string path = look ? look->getResPath() : std::string();
  if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) {
    LOG_WARNING("%s: cure particle \"%s\" does not load; the ally is healed without it",
                CLAZZ.c_str(), path.c_str());
    heal(ally);
    return;
  }
  engine::RefPtr<engine::ParticleSystemQuad> particle(engine::ParticleSystemQuad::create(path));
  particle->setAutoRemoveOnFinish(true);
  scene->addChild(particle.get(), owner->getLocalZOrder());
  particle->setAngle(owner->getRotation() + look->getOffsetAngle());
  const engine::Size size = owner->getContentSize();
  const engine::Vec2 start(owner->getX() + look->getOffsetX() + size.width / 2.0f,
                           owner->getY() + look->getOffsetY() + size.height / 2.0f);
  particle->setPosition(start);
  engine::ccBezierConfig curve;
  // The first control point equals the start, so the second alone bends the curve. From (100, 50)
  // to an ally 400 to the right it lies at x 250 to 349 and y 250 to 399.
  curve.controlPoint_1 = start;
  curve.controlPoint_2 =
      engine::Vec2(start.x + (ally.getMidX() - owner->getMidX()) * 0.5f +
                       static_cast<float>(GameRandom::next() % kLeanSpread - kLeanSpread / 2),
                   start.y + kRise + static_cast<float>(GameRandom::next() % kRiseSpread));
  // The end is fixed at launch: an ally that walks on is still healed when the time is up,
  // wherever it stands then.
  curve.endPosition = middleOf(ally);
  const float seconds =
      static_cast<float>(UtilMath::getRandNumber(kLongestFlight, kShortestFlight)) / 10.0f;
  // The callback gets a plain pointer because the particle owns the action: a counted reference to
  // itself would keep it alive for good. The ally is held by a counted reference, so it stays
  // valid during the flight.
  engine::ParticleSystemQuad* flying = particle.get();
  particle->runAction(engine::Sequence::create(
      engine::BezierTo::create(seconds, curve),
      engine::CallFunc::create(
          [this, flying, target = engine::RefPtr<Enemy>(&ally)] { arrive(flying, target); })));
  flights_.push_back(particle);
}

void EnemyActionCure::arrive(engine::ParticleSystemQuad* particle,
                             const engine::RefPtr<Enemy>& ally) {
  heal(*ally);
  // Keeps the particle alive through both removals below, since the list and the scene each give
  // up a reference.
  const engine::RefPtr<engine::ParticleSystemQuad> kept(particle);
  flights_.erase(std::remove(flights_.begin(), flights_.end(), kept), flights_.end());
  particle->removeFromParent();
}

// Actions are stopped first so that none can call arrive, which erases from the very list this
// loop walks.
void EnemyActionCure::dropFlights() {
  for (const engine::RefPtr<engine::ParticleSystemQuad>& particle : flights_) {
    particle->stopAllActions();
    particle->removeFromParent();
  }
  flights_.clear();
}
