// The battle screen's heads-up display as the battle updates it (see GameLayer.h).
#include <algorithm>
#include <cstdio>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Sprite/GoodsSprite.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

constexpr float kBarSeconds = 1.0f;
constexpr float kCountPopSeconds = 0.1f;
constexpr float kScorePopSeconds = 0.15f;
constexpr float kPopScale = 1.5f;
constexpr int kBloodCounter = 1;
constexpr int kGrenadeCounter = 3;
constexpr int kGoldCounter = 4;
constexpr int kBloodGoods = 4;
constexpr int kGrenadeGoods = 3;
const char* const kBigSkillWaiting = "wait_1";
const engine::Vec2 kCountDownPlace(400.0f, 480.0f);
constexpr float kCountDownSpeed = 0.2f;
// The stages whose clock sounds the alarm in its last seconds, and when.
constexpr int kAlarmedScross = 3;
constexpr int kAlarmBelowSeconds = 10;
const char* const kAlarmSound = "yx_Tjingbao";

// Writes "%d" of the value into the label; a text already shown is not laid out again (the
// counters are refreshed every frame).
void showNumber(engine::Label* label, int value, const char* format = "%d") {
  // An int with its sign takes at most 11 characters, so 32 bytes are ample for "%d" and "/%d";
  // snprintf would cut anything longer.
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  if (label->getString() != text)
    label->setString(text);
}

// Stops whatever the node is running, then grows it to 1.5 and brings it back to 1. Because the
// last step names an absolute scale, a pop cut short by the next one still ends at normal size.
// The whole takes twice `seconds`, and a negative tag leaves the action untagged.
void pop(engine::Node* node, float seconds, int tag) {
  node->stopAllActions();
  engine::Action* action = engine::Sequence::create(engine::ScaleTo::create(seconds, kPopScale),
                                                    engine::ScaleTo::create(seconds, 1.0f));
  if (tag >= 0)
    action->setTag(tag);
  node->runAction(action);
}

}  // namespace

void GameLayer::setUserRoleHp(float hpPercent, float armorPercent, bool instant) {
  struct Bar {
    engine::ProgressTimer* timer;
    const char* name;
    float percent;
    // A reference to the screen's own field, so the value stored at the end of the loop survives
    // the copied Bar.
    float& target;
  };
  for (Bar bar : {Bar{hpBar_.get(), "barSprite1", hpPercent, hpBarTarget_},
                  Bar{armorBar_.get(), "barSprite2", armorPercent, armorBarTarget_}}) {
    if (!has(bar.timer, bar.name))
      continue;
    // A running animation has to be stopped first, or it would go on overwriting the percentage
    // set here.
    if (instant) {
      bar.timer->stopAllActions();
      bar.timer->setPercentage(bar.percent);
    } else if (bar.percent != bar.target) {
      // The character reports its health every frame it heals; a bar already on its way to
      // the value (or there) is left to go on.
      bar.timer->stopAllActions();
      bar.timer->runAction(engine::ProgressTo::create(kBarSeconds, bar.percent));
    }
    // Recorded for both ways of setting, so a later call with the same percentage starts no
    // animation. A missing bar skips this and keeps its old target.
    bar.target = bar.percent;
  }
}

// Both labels must be found before either is written, so the two numbers change together. A
// negative maximum stands for an endless supply and is shown as "/∞".
void GameLayer::changeBullet(int current, int maximum) {
  if (!has(shootNode_.get(), "shootNode"))
    return;
  auto* now = dynamic_cast<engine::Label*>(shootNode_->getChildByTag(kBulletLabelTag));
  auto* most = dynamic_cast<engine::Label*>(shootNode_->getChildByTag(kBulletMaxLabelTag));
  if (!has(now, "shootNode's bullet label") || !has(most, "shootNode's bullet maximum label"))
    return;
  showNumber(now, current);
  if (maximum < 0) {
    if (most->getString() != "/∞")
      most->setString("/∞");
  } else {
    showNumber(most, maximum, "/%d");
  }
}

// Reads the count afresh from its owner, so callers pass only the kind; kinds other than 1, 3 and
// 4 change nothing.
void GameLayer::changeCount(int kind) {
  GoodsDao* goods = GoodsDao::getInstance();
  if (kind == kBloodCounter) {
    showCount(healingLabel_.get(), "healingLabel", goods->getGamePlayerPropsNumById(kBloodGoods));
  } else if (kind == kGrenadeCounter) {
    // This label is kept in no field of its own: it is looked up under the grenade control, and a
    // missing control or label arrives in showCount as null, where has() turns it away.
    engine::Node* count =
        grenadeControl_ ? grenadeControl_->getChildByTag(kGrenadeCountTag) : nullptr;
    showCount(dynamic_cast<engine::Label*>(count), "grenadeControl's count label",
              goods->getGamePlayerPropsNumById(kGrenadeGoods));
  } else if (kind == kGoldCounter) {
    showCount(moneyLabel_.get(), "moneyLabel", PlayerService::getInstance()->getMoney());
  }
}

// The label pops on every call, even when the number stays the same; only the text is spared.
void GameLayer::showCount(engine::Label* label, const char* name, int count) {
  if (!has(label, name))
    return;
  pop(label, kCountPopSeconds, kCountPopTag);
  showNumber(label, count);
}

void GameLayer::updateUI() {
  GameService* game = GameService::getInstance();
  if (game->getGameing())
    game->updateLayer();
}

void GameLayer::refScore() {
  if (!has(scoreLabel_.get(), "scoreLabel"))
    return;
  pop(scoreLabel_.get(), kScorePopSeconds, -1);
  showNumber(scoreLabel_.get(), GameService::getInstance()->getScore());
}

// Shows the remaining count when it differs from the last one shown, with negative counts drawn as
// 0. A hidden label returns before targetShown_ is updated, so the same count is still drawn once
// the label is visible.
void GameLayer::setTarget(int remaining) {
  if (!has(targetLabel_.get(), "targetLabel"))
    return;
  // A won battle has no target left, whatever count comes with the win.
  if (GameService::getInstance()->getIswin()) {
    showNumber(targetLabel_.get(), 0);
    return;
  }
  if (remaining == targetShown_ || !targetLabel_->isVisible())
    return;
  targetShown_ = std::max(remaining, 0);
  // A pop stopped halfway would leave the label enlarged, hence the scale is put back by hand at
  // zero, where no new pop follows.
  targetLabel_->stopAllActions();
  if (targetShown_ == 0) {
    targetLabel_->setScale(1.0f);
  } else if (goalHasCount_) {
    pop(targetLabel_.get(), kCountPopSeconds, -1);
  }
  showNumber(targetLabel_.get(), targetShown_);
}

void GameLayer::updatePurTime() {
  engine::Node* panel = topRightNode_ ? topRightNode_->getChildByTag(kPoisonPanelTag) : nullptr;
  if (!panel || !panel->isVisible() || !has(poisonLabel_.get(), "poisonLabel"))
    return;
  const int seconds = GameService::getInstance()->getPurgatoryTime();
  showNumber(poisonLabel_.get(), seconds);
  // Hiding the panel also ends the updates: the next call returns at the visibility check, so the
  // fog is asked for once per showing of the panel.
  if (seconds == 0) {
    panel->setVisible(false);
    addSystem();
  }
}

// The tag marks the fog already on the screen, so a second call adds no other.
void GameLayer::addSystem() {
  if (getChildByTag(kFogTag))
    return;
  const std::string file = DictionaryDao::getInstance()->findInfoPathValue("PARTICLE_DUWU");
  engine::ParticleSystemQuad* fog = engine::ParticleSystemQuad::create(file);
  if (!fog) {
    LOG_NOTE("the poison fog %s could not be made", file.c_str());
    return;
  }
  fog->setTag(kFogTag);
  addChild(fog, kFogZOrder);
}

void GameLayer::addCountDown() {
  const std::string name = DictionaryDao::getInstance()->findInfoPathValue("COUNTDOWN_NAME");
  engine::Armature* countDown = loadedArmature(name);
  if (!countDown) {
    LOG_NOTE("the count-down armature %s could not be made", name.c_str());
    return;
  }
  countDown->setPosition(kCountDownPlace);
  countDown->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  countDown->setTag(kCountDownTag);
  addChild(countDown, kCountDownZOrder);
  countDown->getAnimation()->setSpeedScale(kCountDownSpeed);
  countDown->getAnimation()->playWithIndex(0);
}

// Splits the points into stored skills and the dial's fill. Without a base, one and a half times
// kSkillPoints gives one stored skill and a dial at 50, while exactly kSkillPoints gives one
// stored skill and a full dial. With a base from setLeftSp, the stored skills come from the base
// alone and the dial shows the points above it, never below 0.
void GameLayer::setSp(int points) {
  sp_ = points;
  int stored = points / kSkillPoints;
  if (spBase_ != 0) {
    points = std::max(points - spBase_, 0);
    stored = spBase_ / kSkillPoints;
  } else if (points > kSkillPoints) {
    points -= kSkillPoints;
  }
  storedSkills_ = stored;
  // The division is done in float, since whole numbers would give 0 for any part of a skill; the
  // int cast then drops the fraction, so a third shows as 33.
  if (skillDial_)
    skillDial_->setPercentage(
        static_cast<float>(static_cast<int>(static_cast<float>(points) / kSkillPoints * 100.0f)));
  if (stored == 0) {
    if (bigSkillButton_) {
      bigSkillButton_->getAnimation()->stop();
      bigSkillButton_->setVisible(false);
    }
    hideEach({skill1_.get(), skill2_.get()});
    return;
  }
  if (stored < 0)
    return;
  // Only a hidden button starts the animation, so further points do not restart it while it is
  // showing.
  if (bigSkillButton_ && !bigSkillButton_->isVisible()) {
    bigSkillButton_->getAnimation()->play(kBigSkillWaiting, -1, 1);
    bigSkillButton_->setVisible(true);
  }
  // One stored skill shows the first mark and two show both; above two the marks stay as they
  // were.
  if (stored <= 2 && skill1_ && skill2_) {
    skill1_->setVisible(true);
    skill2_->setVisible(stored == 2);
  }
}

// Takes effect at the next setSp. At kSkillPoints or fewer the base is 0, which setSp reads as
// having none.
void GameLayer::setLeftSp(int points) {
  spBase_ = points > kSkillPoints ? points - kSkillPoints : 0;
}

void GameLayer::showGuideItem(int kind) {
  engine::Node* control = nullptr;
  switch (kind) {
    case 2:
      control = shootNode_.get();
      // The fire button has its own visibility inside shootNode_, so showing the parent alone
      // would not bring it up.
      if (fireButton_)
        fireButton_->setVisible(true);
      break;
    case 3:
      control = jumpControl_.get();
      break;
    case 4:
      control = combatControl_.get();
      break;
    case 5:
      control = healingControl_.get();
      break;
    case 6:
      control = grenadeControl_.get();
      break;
    default:
      return;
  }
  if (has(control, "the tutorial's control"))
    control->setVisible(true);
}

// Picks the gun the next switch would take up: with guns 11 and 12 in the slots and 11 in hand,
// the button shows 12, and with 12 in hand it shows 11. If either slot is empty there is nothing
// to switch to, and the current weapon is shown.
void GameLayer::initGunSprite() {
  PlayerService* player = PlayerService::getInstance();
  const int current = player->getCurrnetWeapon();
  const int first = player->getEquipmentWeaponId(PlayerService::kFirstGunSlot);
  const int second = player->getEquipmentWeaponId(PlayerService::kSecondGunSlot);
  if (first == 0 || second == 0)
    switchGunId_ = current;
  else
    switchGunId_ = first != current ? first : second;
  showGunOnButton(switchGunId_);
}

void GameLayer::showGunOnButton(int weaponId) {
  if (weaponId == 0 || !has(gunSprite_.get(), "gunSprite"))
    return;
  const std::string frame = GoodsSprite::getInstance()->getGunsImage(weaponId, 0);
  // The button keeps its present picture when the gun's frame is not in the cache.
  if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
    gunSprite_->setSpriteFrame(frame);
}

void GameLayer::showHpGuide(bool show) {
  // Stored before the checks, so the wish is remembered even when the hand cannot be placed.
  hpGuideShown_ = show;
  if (!has(healingControl_.get(), "healingControl") || !healingControl_->getParent() ||
      !has(downLeftNode_.get(), "downLeftNode"))
    return;
  engine::Node* holder = healingControl_->getParent();
  if (!show) {
    if (engine::Node* hand = holder->getChildByName(GuideDialog::kNodeName))
      hand->removeFromParentAndCleanup(true);
    return;
  }
  // The hand is found by its name in the control's parent, so showing it twice adds only one.
  if (holder->getChildByName(GuideDialog::kNodeName))
    return;
  // The reciprocal cancels the corner's scale: at 0.8 the hand gets 1.25, and the product is 1. A
  // zero scale has no reciprocal, so no hand is added.
  const float scaleX = downLeftNode_->getScaleX();
  const float scaleY = downLeftNode_->getScaleY();
  if (scaleX == 0.0f || scaleY == 0.0f)
    return;
  // The hand keeps its own size whatever the corner's scale.
  if (!GuideDialog::addGuideDialogToNode(healingControl_.get(), 1.0f / scaleX, 1.0f / scaleY))
    LOG_NOTE("the blood bag's tutorial hand could not be shown");
}

// The seconds are written into the same label that changeCount uses for the gold.
void GameLayer::changeTime(int seconds) {
  if (!has(moneyLabel_.get(), "moneyLabel"))
    return;
  showNumber(moneyLabel_.get(), seconds);
  const CrossInfo* cross = GameService::getInstance()->getCrossInfo();
  if (!cross || cross->getScrossId() != kAlarmedScross)
    return;
  SoundService* sound = SoundService::getInstance();
  // An id of 0 means no alarm is running. The sound starts at 9 seconds, not 10, and any other id,
  // even a negative one, keeps later calls from starting it again.
  if (seconds < kAlarmBelowSeconds && alarmSoundId_ == 0) {
    alarmSoundId_ = sound->playEffect(kAlarmSound, true);
  } else if (seconds >= kAlarmBelowSeconds && alarmSoundId_ != 0) {
    // Only a positive id is handed to stopEffect. Clearing the field in either case lets the alarm
    // start again if the clock drops below 10 once more.
    if (alarmSoundId_ > 0)
      sound->stopEffect(alarmSoundId_);
    alarmSoundId_ = 0;
  }
}
