/*
 * Draws one stage as a tappable, looping icon. `setStage` stores the ids and the callback, then
 * draws the kind and the grade from the stage record and the player's row. The kind also sets
 * `isBoss_`, which picks the timeline that starts on entering a scene and is picked again at each
 * end. A tap only reports to the callback; the highlights change through `setSelected` alone.
 */
#include "GameUI/Layer/Map/StageIcon.h"

#include <string>
#include <utility>

#include "Dao/CrossInfoDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PlayCrossDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/NullSafeNodes.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kButtonSound = "zy_button";
constexpr const char* kTypePictureKey = "MAP_TYPE";
constexpr const char* kGradePictureKey = "WIN_RANK";
constexpr float kLabelOutlineWidth = 2.0f;

using null_safe::setShown;

void setColoured(engine::Node* node, bool coloured) {
  if (node)
    UiService::getInstance()->setNodeToGray(node, coloured);
}

}  // namespace

// Built once and shared by all icons, since it holds pointers to members, not to one icon's nodes.
// The names must match those in the screen file.
const StageIcon::Members& StageIcon::members() {
  static const Members table = {{"checkpointLabel", &StageIcon::checkpointLabel_},
                                {"typeSprite", &StageIcon::typeSprite_},
                                {"normalIconSprite", &StageIcon::normalIconSprite_},
                                {"bossIconSprite", &StageIcon::bossIconSprite_},
                                {"clickButton", &StageIcon::clickButton_},
                                {"gradeSprite", &StageIcon::gradeSprite_},
                                {"choiceSprite", &StageIcon::choiceSprite_},
                                {"guangNode", &StageIcon::guangNode_}};
  return table;
}

const StageIcon::Selectors& StageIcon::selectors() {
  static const Selectors table = {{"onCheckpoint", &StageIcon::onCheckpoint}};
  return table;
}

void StageIcon::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  if (checkpointLabel_)
    checkpointLabel_->enableOutline(engine::Color4B::BLACK, kLabelOutlineWidth);
  // Drags that start on the icon still reach the page beneath.
  if (clickButton_)
    clickButton_->setSwallowTouches(false);
  // Hides both highlights whatever the file shows, so they agree with `isSelected_` from the
  // start.
  setSelected(false);
}

// The ids are stored first because `showGrade` reads them. Without a record `isBoss_` keeps its
// earlier value, while the number and grade are still refreshed.
void StageIcon::setStage(int chapter, int stage, int mode, ClickCallback callback, bool open) {
  bcrossId_ = chapter;
  mcrossId_ = stage;
  clickCallback_ = std::move(callback);
  if (CrossInfo* record = CrossInfoDao::getInstance()->findByb_m_sCross(chapter, stage, 1)) {
    showKind(record->getCrossType(), open);
    if (clickButton_)
      clickButton_->setEnabled(open);
  }
  if (checkpointLabel_)
    checkpointLabel_->setString(std::to_string(chapter) + "-" + std::to_string(stage));
  showGrade(mode, open);
}

void StageIcon::showKind(int crossType, bool open) {
  isBoss_ = crossType == kBossCrossType ? 1 : 0;
  if (isBoss_) {
    setColoured(typeSprite_.get(), open);
    setColoured(bossIconSprite_.get(), open);
    return;
  }
  const std::string picture =
      DictionaryDao::getInstance()->findInfoPathValue(kTypePictureKey, crossType);
  // An empty path keeps the current picture.
  if (typeSprite_ && !picture.empty())
    typeSprite_->setTexture(picture);
  setColoured(typeSprite_.get(), open);
  setColoured(normalIconSprite_.get(), open);
}

void StageIcon::showGrade(int mode, bool open) {
  if (!gradeSprite_)
    return;
  if (!open) {
    gradeSprite_->setVisible(false);
    return;
  }
  // Chapter 3 reads key 3 in normal mode and 2003 in hell.
  const int chapterKey = mode == kNormalMode ? bcrossId_ : bcrossId_ + PlayCrossDao::kHellOffset;
  PlayerCross* row = PlayCrossDao::getInstance()->findByB_M_S(chapterKey, mcrossId_, 1);
  // A row whose id is not positive counts as no stars, like a missing row.
  const int stars = row && row->getId() > 0 ? row->getStarCount() : 0;
  if (stars <= 0) {
    gradeSprite_->setVisible(false);
    return;
  }
  const std::string picture =
      DictionaryDao::getInstance()->findInfoPathValue(kGradePictureKey, stars);
  if (!picture.empty())
    gradeSprite_->setTexture(picture);
  gradeSprite_->setVisible(true);
}

void StageIcon::setSelected(bool selected) {
  isSelected_ = selected;
  setShown(choiceSprite_.get(), selected);
  setShown(guangNode_.get(), selected);
}

// Tapping a selected icon makes no sound but still calls back with true, so the receiver can tell
// a second tap from a first.
void StageIcon::onCheckpoint(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!isSelected_)
    SoundService::getInstance()->playEffect(kButtonSound, false);
  if (clickCallback_)
    clickCallback_(bcrossId_, mcrossId_, isSelected_);
}

void StageIcon::playAnimation() {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(isBoss_ ? kBossTimeline : kOrdinaryTimeline);
}

void StageIcon::onEnter() {
  CCBLayer::onEnter();
  // Set before playing, so that the end of the first run reaches this icon and the loop goes on.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  playAnimation();
}

void StageIcon::onExit() {
  // Cleared so that the manager stops reporting to an icon that has left the scene.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  CCBLayer::onExit();
}

void StageIcon::completedAnimationSequenceNamed(const char* name) {
  // A null name becomes empty, as building a string from null is undefined; it then matches
  // neither timeline. Restarting through `playAnimation` lets a kind changed by `setStage` take
  // effect at the next loop.
  const std::string finished = name ? name : "";
  if (finished == kBossTimeline || finished == kOrdinaryTimeline)
    playAnimation();
}
