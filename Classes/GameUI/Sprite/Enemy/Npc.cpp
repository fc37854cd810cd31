#include "GameUI/Sprite/Enemy/Npc.h"

#include <algorithm>
#include <cstdint>

#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/Log.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

namespace {

// The allied character fights on the player's side.
constexpr int kPlayerSide = 1;
constexpr const char* kHurtSound = "zj_hurt";
constexpr const char* kDeathSound = "zj_dead";
// The level of the battle screen's hit overlay a hit on it shows.
constexpr int kHitOverlayLevel = 0;

[[nodiscard]] EnemyMapInfo* placementAt(int x, int y, int enemyId) {
  EnemyMapInfo* placement = EnemyMapInfo::create(engine::ValueMap{});
  placement->setId(enemyId);
  placement->setX(static_cast<float>(x));
  placement->setY(static_cast<float>(y));
  return placement;
}

}  // namespace

Npc* Npc::create(int x, int y, int enemyId) {
  auto* npc = new Npc();
  if (!npc->init(getClassNameById(enemyId))) {
    LOG_WARNING("friendly character %d has no EnemyInfo row; not made", enemyId);
    delete npc;
    return nullptr;
  }
  npc->autorelease();
  npc->initEnemyInfo(placementAt(x, y, enemyId));
  npc->resetState();
  return npc;
}

void Npc::resetState() {
  Enemy::resetState();
  setDtype(kPlayerSide);
}

RoleBaseSprite* Npc::findTarget() const {
  return dynamic_cast<RoleBaseSprite*>(GameService::getInstance()->getUserRoleNode());
}

void Npc::relive() {
  // A new life clears the death, stops what ran and plays the wait from the start.
  resetState();
  if (firstFormId_ != 0)
    transform(firstFormId_);
}

void Npc::transform(int enemyId) {
  // The battle lets go of this character below, maybe from inside its own behaviour's call:
  // it lives on until the frame's autorelease pool is emptied.
  retain();
  autorelease();
  Npc* next = create(static_cast<int>(getX()), static_cast<int>(getY()), enemyId);
  if (!next) {
    LOG_WARNING("the friendly character %d cannot turn into %d: it stays", getEnemyId(), enemyId);
    return;
  }
  next->setEnd(getEnd());
  // In 64 bits: a large maximum times a large health does not fit 32.
  const int64_t share = static_cast<int64_t>(next->getMaxHp()) * getHp() / std::max(1, getMaxHp());
  next->setHp(static_cast<int>(share));
  next->setAnger(getAnger());
  next->showHpBg();
  next->setIndex(getIndex());
  // The first form is kept through every later form, and forgotten once it is back.
  const int firstForm = firstFormId_ != 0 ? firstFormId_ : getEnemyId();
  next->firstFormId_ = enemyId == firstForm ? 0 : firstForm;
  GameService* battle = GameService::getInstance();
  handTargetOver(next);
  battle->setNpc(next);
  battle->addChildTobg(next);
  setVisible(false);
  // Off the scene and out of the battle; a character of the player's side never enters the
  // enemy pool, so a later spawn of this kind is an enemy again.
  destroy(this);
}

void Npc::handTargetOver(Npc* next) const {
  GameService* battle = GameService::getInstance();
  // The live enemies and those joining them at the next frame.
  for (const auto* list : {&battle->getEnemys(), &battle->getAddEnemys()}) {
    for (engine::Node* node : *list) {
      auto* enemy = dynamic_cast<Enemy*>(node);
      if (enemy && enemy->getAttTarget() == this)
        enemy->setAttTarget(next);
    }
  }
}

void Npc::underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& /*nature*/,
                      int /*bombBodyLevel*/, int /*flyBodyLevel*/, float /*angle*/) {
  (void)repulsed(0.0f, kHitPushLevel);  // a refused stagger leaves it as it stands
  setBattling(true);
  if (getHp() < 1)
    return;
  Enemy::underAttack(damage, attacker, AttackNature(), 0, 0, 0.0f);
  if (getHp() >= 1) {
    GameService::getInstance()->runHitAction(kHitOverlayLevel);
    SoundService::getInstance()->playEffect(kHurtSound, false);
  } else {
    SoundService::getInstance()->playEffect(kDeathSound, false);
  }
}

void Npc::onDead() {
  if (isDead())
    return;
  Enemy::onDead();
  TriggerService::getInstance()->dispatchEvent(GameEvent::create(GameEventTypes::kNpcDead, this));
}

bool Npc::repulsed(float /*force*/, float rigidity) {
  return Enemy::repulsed(0.0f, rigidity);
}

void Npc::move(float dt) {
  GameService::getInstance()->collisionShapeAddRole(this);
  Enemy::move(dt);
}

// ---- the green bar ----

void Npc::showHpBg() {
  if (!hpBar_)
    makeHpBar();
  if (!hpBar_)
    return;
  hpBar_->stopAllActions();
  const int maxHp = getMaxHp();
  hpBar_->setPercentage(maxHp > 0 ? static_cast<float>(getHp()) / maxHp * 100.0f : 0.0f);
}

void Npc::makeHpBar() {
  engine::Sprite* back = engine::Sprite::create(kHpBarBack);
  engine::Sprite* fill = engine::Sprite::create(kHpBarFill);
  if (!back || !fill) {
    LOG_WARNING("the friendly character's bar pictures %s and %s cannot be read; no bar shows",
                kHpBarBack, kHpBarFill);
    return;
  }
  hpBarBack_ = back;
  hpBar_ = engine::ProgressTimer::create(fill);
  hpBar_->setType(engine::ProgressTimer::Type::BAR);
  hpBar_->setMidpoint(engine::Vec2(0.0f, 0.0f));
  hpBar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
  hpBar_->setPercentage(100.0f);
  const engine::Size size = back->getContentSize();
  hpBar_->setPosition(size.width / 2.0f, size.height / 2.0f);
  back->addChild(hpBar_.get());
  back->setPosition(getContentSize().width / 2.0f, getContentSize().height);
  addChild(back, kHpBarZOrder);
}
