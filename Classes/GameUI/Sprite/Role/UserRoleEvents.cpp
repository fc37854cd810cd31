// What the player's character's armature reports back: the ends of its movements and the
// named points inside them drive its state (poses end, locks clear, guns change); and the
// victory pose and the teleport, which play effects of their own.
#include <cstdio>
#include <string>

#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/StatisticsService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

// The victory pose's movement begins with this word; its loop has the letter at
// kVictoryLetterAt changed to kVictoryLoopLetter.
constexpr const char* kVictoryWord = "tongguan_a";
constexpr std::size_t kVictoryLetterAt = 9;
constexpr char kVictoryLoopLetter = 'b';
constexpr const char* kVictoryFormat = "tongguan_a%d";
constexpr int kVictoryPoses = 4;
// Main movement requests the table plays.
constexpr int kAfterQuickShot = 5;
constexpr int kAfterChargedPose = 51;
constexpr int kIdleVariationIndex = 7;
// The revival pose is followed by this much more protection at full health.
constexpr int64_t kRevivalProtectionMillis = 1000;
// Big skill 1 makes the character half seen.
constexpr int kStealthSkill = 1;
constexpr int kHalfSeen = 128;
// Frame event names: the sound's name follows the first kSoundNameAt characters, the bone
// armature's movement number the first kBoneMovementAt.
constexpr std::size_t kSoundNameAt = 10;
constexpr std::size_t kBoneMovementAt = 17;
// A skill sprite's station follows "call_".
constexpr std::size_t kSkillSpriteNumberAt = 5;
// The damage factor of a critical hit and the gun's critical chance in per cent.
constexpr float kCritDamage = 2.0f;
constexpr float kPercent = 100.0f;
// The fireworks of a victory.
constexpr float kFireworksSpeed = 0.2f;
constexpr float kTeleportSpeed = 0.3f;
constexpr int kTeleportZOrder = 10;

[[nodiscard]] bool holds(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

// The number that ends a frame event's name after `at` characters, 0 when there is none or
// it is no whole number (as a missing number counts).
int numberAfter(const std::string& name, std::size_t at) {
  if (name.size() <= at)
    return 0;
  const std::string digits = name.substr(at);
  int value = 0;
  int used = 0;
  if (std::sscanf(digits.c_str(), "%d%n", &value, &used) != 1 ||
      used != static_cast<int>(digits.size()))
    return 0;
  return value;
}

}  // namespace

const std::vector<UserRole::MovementRule>& UserRole::movementRules() {
  static const std::vector<MovementRule> rules = {
      {"zhanliKQ",
       [](UserRole& role, const std::string& id) {
         if (holds(id, "zhanliKQ_jgq"))
           role.setSkilling(false);
         role.playMainByIndex(kAfterQuickShot);
       }},
      {"jumpdown", [](UserRole& role, const std::string&) { role.setJumping(false); }},
      {"jinzhan",
       [](UserRole& role, const std::string&) {
         role.playMainByIndex(kIdleMovement);
         role.resetCombo();
         role.setAtting(false);
         role.setSkilling(false);
       }},
      {"zhunbei", [](UserRole& role, const std::string&) { role.setAtting(false); }},
      {"xl_jgq",
       [](UserRole& role, const std::string&) {
         role.setSkilling(false);
         role.playMainByIndex(kAfterChargedPose);
         role.setSkilling(true);
       }},
      {"renglei",
       [](UserRole& role, const std::string&) {
         role.setSkilling(false);
         role.throwGrenadeOut();
       }},
      {"dazhao",
       [](UserRole& role, const std::string&) {
         role.setSkilling(false);
         role.playMainByIndex(kIdleMovement);
         role.actionLock_ = false;
         if (role.getBigSkillType() == kStealthSkill)
           setChildrenOpacity(role.getGun(), kHalfSeen, false);
       }},
      {"daiji_10", [](UserRole& role, const std::string&) { role.endRevivalPose(); }},
      {"throwGrenade",
       [](UserRole& role, const std::string&) {
         role.setSkilling(false);
         role.playMainByIndex(kIdleMovement);
       }},
      {"shouQiang", [](UserRole& role, const std::string&) { role.drawWaitingGun(); }},
      {"chuQiang", [](UserRole& role, const std::string&) { role.changGunEnd(0); }},
      {"wait",
       [](UserRole& role, const std::string&) {
         role.mainIndex_ = kIdleVariationIndex;
         role.playMainByIndex(kIdleMovement);
       }},
  };
  return rules;
}

const std::vector<UserRole::FrameRule>& UserRole::frameRules() {
  static const std::vector<FrameRule> rules = {
      {"onCollision", [](UserRole& role, engine::Bone* bone,
                         const std::string& event) { role.knifeBlow(bone, event); }},
      {"repulsed", [](UserRole&, engine::Bone*, const std::string&) {}},
      {"attBullet",
       [](UserRole& role, engine::Bone*, const std::string&) { role.releaseGrenade(); }},
      {"attComplete", [](UserRole& role, engine::Bone*, const std::string&) { role.endStrike(); }},
      {"ActionComplete",
       [](UserRole& role, engine::Bone*, const std::string&) { role.setSkilling(false); }},
      {"bigSkill", [](UserRole&, engine::Bone*, const std::string&) {}},
      {"playSound_",
       [](UserRole&, engine::Bone*, const std::string& event) {
         SoundService::getInstance()->playEffect(event.substr(kSoundNameAt), false);
       }},
      {"ArmatureBonePlay", [](UserRole& role, engine::Bone* bone,
                              const std::string& event) { role.playBoneArmature(bone, event); }},
      {"stealth", [](UserRole& role, engine::Bone*, const std::string&) { role.showStealth(); }},
      {"wind", [](UserRole& role, engine::Bone*, const std::string&) { role.showWind(); }},
      {"call_",
       [](UserRole& role, engine::Bone*, const std::string& event) {
         role.callSkillSprite(numberAfter(event, kSkillSpriteNumberAt));
       }},
  };
  return rules;
}

void UserRole::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                              const std::string& movementId) {
  if (!GameService::getInstance()->getGameing())
    return;
  engine::Armature* main = getArmature();
  if (main && holds(movementId, kVictoryWord) && movementId.size() > kVictoryLetterAt) {
    std::string loop = movementId;
    loop[kVictoryLetterAt] = kVictoryLoopLetter;
    main->getAnimation()->play(loop);
    setSkilling(true);
  }
  if (type != engine::MovementEventType::COMPLETE &&
      type != engine::MovementEventType::LOOP_COMPLETE)
    return;
  for (const MovementRule& rule : movementRules()) {
    if (holds(movementId, rule.word)) {
      rule.apply(*this, movementId);
      return;
    }
  }
}

void UserRole::onFrameEvent(engine::Bone* bone, const std::string& event, int /*originFrame*/,
                            int /*currentFrame*/) {
  const engine::Armature* owner = bone ? bone->getArmature() : nullptr;
  if (!GameService::getInstance()->getGameing() || !owner || !owner->isVisible())
    return;
  for (const FrameRule& rule : frameRules()) {
    if (holds(event, rule.word)) {
      rule.apply(*this, bone, event);
      return;
    }
  }
}

void UserRole::playBoneArmature(engine::Bone* bone, const std::string& event) {
  engine::Armature* child = bone->getChildArmature();
  const int index = event.size() <= kBoneMovementAt ? 0 : numberAfter(event, kBoneMovementAt) - 1;
  if (!child || index < 0 || index >= child->getAnimation()->getMovementCount()) {
    LOG_WARNING("frame event \"%s\" on bone \"%s\": no movement %d of a child armature to play",
                event.c_str(), bone->getName().c_str(), index);
    return;
  }
  child->getAnimation()->playWithIndex(index);
}

void UserRole::endRevivalPose() {
  setSkilling(false);
  actionLock_ = false;
  setJumping(false);
  if (getHp() == getMaxHp())
    lastHurtTime_ = TimeUtil::currentTimeMillis() + kRevivalProtectionMillis;
}

void UserRole::drawWaitingGun() {
  // The switch of a gun change is the one of a character with no gun in hand.
  setGun(nullptr);
  changeGun(changeGunID_);
  setSkilling(false);
  playMainByIndex(kDrawMovement);
  setSkilling(true);
  const GunInfo* gun = heldGunInfo();
  setCritChance(gun ? static_cast<float>(gun->getCrit()) / kPercent : 0.0f);
  setCritDamage(kCritDamage);
}

void UserRole::win() {
  engine::log("win");
  destroyWingman();
  resume();
  setArmRotation(0.0f);
  setSkilling(true);
  char name[32];
  std::snprintf(name, sizeof name, kVictoryFormat, UtilMath::getRandNumber(kVictoryPoses, 1));
  if (engine::Armature* main = getArmature())
    main->getAnimation()->play(name);
  const UserSkinImageInfo* skin = UserSkinService::getInstance()->getUsingSkinImageInfo();
  if (!skin || skin->getWinFireworks() == 0)
    return;
  const std::string path = std::string("armature/") + kFireworksArmature + ".ExportJson";
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  // A package without the fireworks shows none (noted); the pose is the same.
  if (!engine::FileUtils::getInstance()->isFileExist(path) ||
      !armatures->addArmatureFileInfo(path) || !armatures->hasArmatureData(kFireworksArmature)) {
    LOG_NOTE("the victory fireworks \"%s\" are not in the package", path.c_str());
    return;
  }
  engine::Armature* fireworks = engine::Armature::create(kFireworksArmature);
  fireworks->getAnimation()->setSpeedScale(kFireworksSpeed);
  if (fireworks->getAnimation()->getMovementCount() > 0)
    fireworks->getAnimation()->playWithIndex(0);
  fireworks->setPosition(getContentSize().width * 0.5f, 0.0f);
  addChild(fireworks);
}

void UserRole::onTranscriptAnimation() {
  GameService* battle = GameService::getInstance();
  battle->setPause(true, true);
  // They leave with the character and are placed again beside it in the portal section.
  putAwayWingmen(false);
  engine::Node* parent = getParent();
  if (!parent || !engine::ArmatureDataManager::getInstance()->hasArmatureData(kTeleportArmature)) {
    // Without the effect (or off the map) the portal is entered at once.
    LOG_WARNING("the teleport has no effect \"%s\" to play", kTeleportArmature);
    setVisible(false);
    transferAnimationEvent(nullptr, engine::MovementEventType::COMPLETE, "");
    return;
  }
  engine::Armature* effect = engine::Armature::create(kTeleportArmature);
  effect->getAnimation()->setSpeedScale(kTeleportSpeed);
  if (effect->getAnimation()->getMovementCount() > 0)
    effect->getAnimation()->playWithIndex(0);
  effect->setPosition(getPosition());
  setVisible(false);
  effect->setTag(kTeleportTag);
  parent->addChild(effect, kTeleportZOrder);
  effect->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& id) {
        transferAnimationEvent(source, type, id);
      });
  effect->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int origin, int current) {
        transferonFrameEvent(bone, event, origin, current);
      });
  (void)StatisticsService::getInstance()->initHiddenStatistincs();  // a fresh tally; no answer
}

void UserRole::transferAnimationEvent(engine::Armature* /*armature*/,
                                      engine::MovementEventType /*type*/,
                                      const std::string& /*movementId*/) {
  if (engine::Node* parent = getParent())
    parent->removeChildByTag(kTeleportTag);
  GameService* battle = GameService::getInstance();
  battle->setIsPortal(true);
  battle->nextPortalCross();
}

void UserRole::transferonFrameEvent(engine::Bone* /*bone*/, const std::string& /*event*/,
                                    int /*originFrame*/, int /*currentFrame*/) {}
