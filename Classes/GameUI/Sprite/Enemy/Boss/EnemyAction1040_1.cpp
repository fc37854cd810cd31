/*
 * Sends extra enemies into the battle from the frame events of one movement. Being ready is the
 * only condition for wanting to run, and the sound plays once the owner has accepted the movement.
 * Each matching event then builds a placement, as if the enemy came from the map, and passes it to
 * the battle.
 */
#include "GameUI/Sprite/Enemy/Boss/EnemyAction1040_1.h"

#include <cstdlib>

#include "GameUI/Sprite/Enemy/Boss/BossActionSteps.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/DataBase/Finders/EnemyInfoFinder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "engine/base/Log.h"

IMPLEMENT_CLASS(EnemyAction1040_1)

bool EnemyAction1040_1::init(int /*actionId*/) {
  setActionValue(boss_action_steps::kNotNow);
  return true;
}

// The base call comes first because the ready state tested below depends on the cooldown it
// counts.
void EnemyAction1040_1::AI(float dt) {
  EnemyAction::AI(dt);
  if (getOwner())
    boss_action_steps::stateWhenReady(
        *this, [] { return true; }, [] { return boss_action_steps::spreadValue(60, 40); });
}

bool EnemyAction1040_1::actionStart() {
  return boss_action_steps::standAndStart(*this, kMovement, [](Enemy&) {
    (void)SoundService::getInstance()->playEffect(kSound, false);
  });
}

void EnemyAction1040_1::summon(const Enemy& owner, const std::string& event) {
  // Checked before a placement is built, so a kind without a row adds nothing to the battle.
  if (!EnemyInfoFinder::byId(kSummonedEnemy).record()) {
    LOG_WARNING("EnemyAction1040_1: enemy %d cannot be summoned: it has no row", kSummonedEnemy);
    return;
  }
  // With the box's middle at x 1000, "attBullet" places the enemy at 1000 - 120 - 0 = 880 and
  // "30attBullet" at 850. A negative leading number moves it to the right: "-50attBullet" gives
  // 930.
  const engine::Rect box = owner.getBoundingBox();
  // A name that starts with a letter reads 0.
  const float further = static_cast<float>(std::atoi(event.c_str()));
  EnemyMapInfo* placement =
      EnemyMapInfo::create(box.getMidX() - kSummonDistance - further, box.getMidY(), kSummonedEnemy,
                           0, 0, 0, 0, 0, kSummonedWarnRep, 0, 0, 0, 0, 0, 0, 0, 0);
  // The enemy takes the reach from the placement's properties, as from a map object's.
  placement->setDict({{"warnRep", engine::Value(kSummonedWarnRep)}});
  GameService::getInstance()->addEnemyToMap(placement);
}

void EnemyAction1040_1::onFrameEvent(engine::Bone* /*bone*/, const std::string& event,
                                     int /*originFrame*/, int /*currentFrame*/) {
  if (const Enemy* owner = getOwner(); owner && event.find(kSummonEvent) != std::string::npos)
    summon(*owner, event);
}

void EnemyAction1040_1::animationEvent(engine::Armature* /*armature*/,
                                       engine::MovementEventType type,
                                       const std::string& /*movementId*/) {
  // A loop counts as the end too, so the behaviour also finishes when the movement data repeat
  // instead of completing.
  boss_action_steps::endOnCompletion(*this, type, true);
}

void EnemyAction1040_1::loadTex() {
  (void)Enemy::loadTex(kSummonedEnemy);  // a kind without a row is logged there
}
