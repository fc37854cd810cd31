/*
 * Lays a row of obstacles on the ground beside the owner when its movement reaches the drop event.
 * Being ready is enough to want to run. The start plays the movement and its sound, the event
 * handler places the obstacles, and the movement's completion or first loop ends the run.
 */
#include "GameUI/Sprite/Enemy/Boss/EnemyAction1040_2.h"

#include "GameUI/Sprite/Enemy/Boss/BossActionSteps.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"

IMPLEMENT_CLASS(EnemyAction1040_2)

bool EnemyAction1040_2::init(int /*actionId*/) {
  setActionValue(boss_action_steps::kNotNow);
  return true;
}

void EnemyAction1040_2::AI(float dt) {
  EnemyAction::AI(dt);
  if (getOwner())
    boss_action_steps::stateWhenReady(
        *this, [] { return true; }, [] { return boss_action_steps::spreadValue(60, 40); });
}

bool EnemyAction1040_2::actionStart() {
  return boss_action_steps::standAndStart(*this, kMovement, [](Enemy&) {
    (void)SoundService::getInstance()->playEffect(kSound, false);
  });
}

void EnemyAction1040_2::dropObstacles(const Enemy& owner) {
  GameService* battle = GameService::getInstance();
  const engine::Rect box = owner.getBoundingBox();
  // Adds up over the row, so each obstacle is placed from the one before. With the box's left edge
  // at 1000 and gaps of 80, 150 and 200, they stand at 920, 770 and 570.
  float offset = 0.0f;
  for (int i = 0; i < kDropCount; ++i) {
    offset += static_cast<float>(boss_action_steps::spreadValue(kLeastGap, kGapSpread));
    ObstaclesBase* obstacle = ObstaclesBase::createById(kObstacleKind, engine::ValueMap{});
    // The gap is already added by now, so a skipped obstacle leaves its place empty and the next
    // one does not move up.
    if (!obstacle)
      continue;
    const float x = box.getMinX() - offset;
    const float y = box.getMinY();
    obstacle->setX(x);
    obstacle->setY(y);
    obstacle->setPosition(x, y);
    // The obstacle goes into both the layer and the battle's list of obstacles.
    battle->addChildTobg(obstacle);
    battle->getObstacles().pushBack(obstacle);
  }
}

void EnemyAction1040_2::onFrameEvent(engine::Bone* /*bone*/, const std::string& event,
                                     int /*originFrame*/, int /*currentFrame*/) {
  if (const Enemy* owner = getOwner(); owner && event.find(kDropEvent) != std::string::npos)
    dropObstacles(*owner);
}

void EnemyAction1040_2::animationEvent(engine::Armature* /*armature*/,
                                       engine::MovementEventType type,
                                       const std::string& /*movementId*/) {
  boss_action_steps::endOnCompletion(*this, type, true);
}

void EnemyAction1040_2::loadTex() {
  (void)ObstaclesBase::loadTex(kObstacleKind);  // a kind without a row is logged there
}
