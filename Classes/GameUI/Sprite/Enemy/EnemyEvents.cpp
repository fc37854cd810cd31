// The events of an enemy's main armature while a battle runs; the current and the static
// behaviours hear each first.
//
// Movement events: the start of an "attack_dead" movement takes the extra armature away and its
// end ends the enemy there; the end of a death movement ("dead", "fire") ends the death; the
// end of a stagger, of the surprise or of an entry returns to waiting and re-decides; the end
// of the second jump plays the jump.
//
// Frame events: game event 301 with the event's name, then by the name (first match):
// "loopStart" marks the frame a boss's loop returns to, "loopEnd" returns there (and for the
// last boss collects the field's props and raises 305), "playSound_NAME", "onShakeN",
// "dropChild" (2 or 3 enemies of kChildEnemyId around it), "ArmatureBonePlayN" (the bone's child
// armature plays its movement N - 1) and "repulsed". A missing number reads as the default
// (shake level 0, child movement 0); a child movement the armature lacks plays nothing (logged).
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Service/Game/BattlePickup.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/UtilMath.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kAttackDeath = "attack_dead";
constexpr const char* kDeathWords[] = {"dead", "fire"};
constexpr const char* kStaggerWord = "unattack";
constexpr const char* kEntryWord = "appear";
constexpr float kGoneY = -10000.0f;
constexpr int kWaitPriority = 0;
constexpr int kWaitLevel = 4;

constexpr const char* kLoopStart = "loopStart";
constexpr const char* kLoopEnd = "loopEnd";
constexpr const char* kShowElement = "showElement";
constexpr std::string_view kPlaySound = "playSound_";
constexpr std::string_view kShake = "onShake";
constexpr const char* kDropChild = "dropChild";
constexpr std::string_view kBonePlay = "ArmatureBonePlay";
constexpr const char* kRepulsed = "repulsed";
// "onShake" and "ArmatureBonePlay" read the number after this many characters.
constexpr std::size_t kShakeNumberAt = 7;
constexpr std::size_t kBonePlayNumberAt = 17;
// "dropChild": 2 or 3 enemies of this kind, on a half ellipse around the middle of the feet.
constexpr int kChildEnemyId = 140;
constexpr int kFewestChildren = 2;
constexpr int kMostChildren = 3;
constexpr float kChildSpreadX = 60.0f;
constexpr float kChildSpreadY = 30.0f;
constexpr float kPushBack = 12.0f;

[[nodiscard]] bool contains(const std::string& text, std::string_view word) {
  return text.find(word) != std::string::npos;
}

[[nodiscard]] bool ends(engine::MovementEventType type) {
  return type == engine::MovementEventType::COMPLETE ||
         type == engine::MovementEventType::LOOP_COMPLETE;
}

// The whole number at `from` in the text, or `fallback` when there is none there.
[[nodiscard]] int numberAt(const std::string& text, std::size_t from, int fallback) {
  if (from >= text.size())
    return fallback;
  int value = fallback;
  const char* first = text.data() + from;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  return error == std::errc() && end != first ? value : fallback;
}

}  // namespace

void Enemy::animationEvent(engine::Armature* armature, engine::MovementEventType type,
                           const std::string& movementId) {
  if (!GameService::getInstance()->getGameing())
    return;
  eachAction(true, [&](EnemyAction& action) { action.animationEvent(armature, type, movementId); });
  if (contains(movementId, kAttackDeath)) {
    if (type == engine::MovementEventType::START) {
      removeExtraArmature();
    } else if (ends(type)) {
      setVisible(false);
      setY(kGoneY);
      onDead();
    }
    return;
  }
  if (!ends(type))
    return;
  if (contains(movementId, kDeathWords[0]) || contains(movementId, kDeathWords[1])) {
    endDeathMovement();
  } else if (contains(movementId, kStaggerWord) || movementId == enemyInfo_->getJingYaAnm() ||
             contains(movementId, kEntryWord)) {
    (void)playAnimation(enemyInfo_->getWaitAnmName(), kWaitPriority, kWaitLevel);
    (void)tryChangeAction();  // nothing to start is an ordinary outcome
  } else if (const std::string second = enemyInfo_->getJump2Anm();
             !second.empty() && contains(movementId, second)) {
    (void)playAnimation(enemyInfo_->getJumpAnm(), kWaitPriority, kWaitLevel);
  }
}

void Enemy::onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                         int currentFrame) {
  if (!GameService::getInstance()->getGameing())
    return;
  eachAction(true, [&](EnemyAction& action) {
    action.onFrameEvent(bone, event, originFrame, currentFrame);
  });
  raiseFrameEvent(event);
  if (contains(event, kLoopStart)) {
    loopStartFrame_ = static_cast<float>(currentFrame);
  } else if (contains(event, kLoopEnd)) {
    loopBack();
  } else if (contains(event, kShowElement)) {
    // Told to the level scripts through event 301 only.
  } else if (const std::size_t at = event.find(kPlaySound); at != std::string::npos) {
    SoundService::getInstance()->playEffect(event.substr(at + kPlaySound.size()), false);
  } else if (contains(event, kShake)) {
    GameService::getInstance()->runShakeAction(numberAt(event, kShakeNumberAt, 0));
  } else if (contains(event, kDropChild)) {
    dropChildren();
  } else if (contains(event, kBonePlay)) {
    playChildArmature(bone, event);
  } else if (contains(event, kRepulsed)) {
    const bool fromTheLeft = flyBodyAngle_ > 90.0f && flyBodyAngle_ < 270.0f;
    // A push that is weaker than the one running is simply not taken.
    (void)RoleBaseSprite::repulsed(fromTheLeft ? -kPushBack : kPushBack, 0.0f);
  }
}

void Enemy::raiseFrameEvent(const std::string& event) {
  std::string name = event;
  engine::ValueMap placement = mapInfo_ ? mapInfo_->getDict() : engine::ValueMap();
  GameEvent* frameEvent = GameEvent::create(GameEventTypes::kEnemyFrameEvent, this);
  frameEvent->addData("frameEventId", Condition::create(DataType::STRING, &name, ""));
  frameEvent->addData("valueMap", GameEvent::valueMapDatum(&placement));
  TriggerService::getInstance()->dispatchEvent(frameEvent);
}

void Enemy::loopBack() {
  if (engine::Armature* main = getArmature())
    main->getAnimation()->gotoAndPlay(static_cast<int>(loopStartFrame_));
  if (!isBoss() || bossEnded_)
    return;
  bossEnded_ = true;
  if (anotherLiveBoss())
    return;
  GameService* battle = GameService::getInstance();
  std::vector<BattlePickup*> props;
  for (std::ptrdiff_t i = 0; i < battle->getProps().size(); ++i)
    props.push_back(battle->getProps().face<BattlePickup>(i));
  for (BattlePickup* prop : props) {
    if (prop)
      prop->geted();
  }
  TriggerService::getInstance()->dispatchEvent(
      GameEvent::create(GameEventTypes::kBossDeathOver, nullptr));
}

void Enemy::dropChildren() {
  const int count = UtilMath::getRandNumber(kMostChildren + 1, kFewestChildren);
  const engine::Vec2 middle(getX() + getContentSize().width / 2.0f, getY());
  for (int i = 0; i < count; ++i) {
    const float turn = static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(count);
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kChildEnemyId);
    placement->setX(middle.x + kChildSpreadX * std::cos(turn));
    placement->setY(middle.y + kChildSpreadY * std::sin(turn));
    if (Enemy* child = Enemy::create(placement.get()))
      GameService::getInstance()->addChildTobg(child);
  }
}

void Enemy::playChildArmature(engine::Bone* bone, const std::string& event) {
  engine::Armature* child = bone ? bone->getChildArmature() : nullptr;
  if (!child) {
    LOG_WARNING("enemy %d: %s names no child armature", getEnemyId(), event.c_str());
    return;
  }
  const int index =
      event.size() > kBonePlayNumberAt ? numberAt(event, kBonePlayNumberAt, 1) - 1 : 0;
  if (index < 0 || index >= child->getAnimation()->getMovementCount()) {
    LOG_WARNING("enemy %d: %s names no movement of its child armature", getEnemyId(),
                event.c_str());
    return;
  }
  child->getAnimation()->setSpeedScale(1.0f);
  child->getAnimation()->playWithIndex(index);
}
