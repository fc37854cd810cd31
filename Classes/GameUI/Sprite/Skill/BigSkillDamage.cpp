// The big skill's damage on its armature's frame events (see BigSkill.h), and the one call of
// each show that starts the character's skill.
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Skill/BigSkill.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"

namespace {

constexpr const char* kStrike = "onCollision";
constexpr const char* kSecondStrike = "onCollision1";
constexpr const char* kBlast = "attBullet2";
constexpr const char* kLateOrder = "zorder";
constexpr const char* kBlastSound = "rpg";
// A stage record with this id has no factor of its own.
constexpr int kNoStage = -1;

[[nodiscard]] bool contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

}  // namespace

void BigSkill::onFrameEvent(engine::Bone* /*bone*/, const std::string& event, int /*originFrame*/,
                            int /*currentFrame*/) {
  if (!GameService::getInstance()->getGameing() || !isVisible())
    return;
  // Every frame event of the show reaches here; the skill starts once, at the first.
  if (!told_) {
    told_ = true;
    if (UserRole* role = UserRole::inBattle()) {
      role->bigSkill();  // resumes the battle
      holdsBattle_ = false;
    }
  }
  strike(event);
}

void BigSkill::strike(const std::string& event) {
  const float factor = stageFactor();
  if (event == kStrike) {
    hitEnemies(static_cast<int>(factor * kStrikeDamage), 1, true);
    hitObstacles(UserRole::inBattle());
    TriggerService::getInstance()->dispatchEvent(
        GameEvent::create(GameEventTypes::kBigSkillHit, nullptr));
  } else if (contains(event, kSecondStrike)) {
    hitEnemies(static_cast<int>(factor * kSecondStrikeDamage), 1, true);
    hitObstacles(nullptr);
  } else if (contains(event, kBlast)) {
    hitEnemies(static_cast<int>(factor * kBlastDamage), 1, false);
    hitObstacles(UserRole::inBattle());
    SoundService::getInstance()->playEffect(kBlastSound, false);
  } else if (event == kLateOrder) {
    setLocalZOrder(kLateZOrder);
  }
}

float BigSkill::stageFactor() {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  if (!stage || stage->getId() == kNoStage)
    return 1.0f;
  return static_cast<float>(stage->getHpCoefficient()) / 100.0f;
}

void BigSkill::hitEnemies(int damage, int bombBodyLevel, bool knockBack) {
  GameService* battle = GameService::getInstance();
  UserRole* attacker = UserRole::inBattle();
  for (engine::Node* node : battle->getEnemys()) {
    auto* enemy = dynamic_cast<RoleBaseSprite*>(node);
    if (!enemy || enemy->getDeadth() || !battle->isInVisibleRange(enemy->getBoundingBox(), false))
      continue;
    enemy->underAttack(damage, attacker, plainHit_, bombBodyLevel, 0, 0.0f);
    // The push is taken or not by the enemy's own rule; the strike does not depend on it.
    if (knockBack)
      static_cast<void>(enemy->repulsed(getScaleX() * kKnockBack, 0.0f));
  }
}

void BigSkill::hitObstacles(OwnerSpriteBase* attacker) {
  GameService* battle = GameService::getInstance();
  for (engine::Node* node : battle->getObstacles()) {
    auto* obstacle = dynamic_cast<ObstaclesBase*>(node);
    if (obstacle && battle->isInVisibleRange(obstacle->getBoundingBox(), false))
      obstacle->underAttack(kObstacleDamage, attacker, plainHit_, 0, 0, 0.0f);
  }
}
