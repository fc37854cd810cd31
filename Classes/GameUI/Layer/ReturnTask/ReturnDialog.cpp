/*
 * Builds the tab column once when the layout is loaded, then swaps one page at a time under it.
 * Every change of tab goes through loadUI, called by createInstance for the first page and by a
 * tab's callback afterwards; it replaces the page and moves the selection mark. The task page
 * reports a go button back through a callback to gotoScene, which closes the dialog and pushes the
 * next screen. The tabs must exist before loadUI runs, because it finds them by tag.
 */
#include "GameUI/Layer/ReturnTask/ReturnDialog.h"

#include <string>

#include "Dao/PlayCrossDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Layer/ReturnTask/ReturnOnline.h"
#include "GameUI/Layer/ReturnTask/ReturnReward.h"
#include "GameUI/Layer/ReturnTask/ReturnTask.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

// Serves both as the opened stage that bossStage compares with and as the stage handed to the map.
constexpr int kLastStage = 5;

}  // namespace

const ReturnDialog::Members& ReturnDialog::members() {
  static const Members table = {{"contentLayer", &ReturnDialog::contentLayer_},
                                {"navigationLayer", &ReturnDialog::navigationLayer_},
                                {"closeNode", &ReturnDialog::closeNode_}};
  return table;
}

const ReturnDialog::Selectors& ReturnDialog::selectors() {
  static const Selectors table = {{"onClose", &ReturnDialog::onClose}};
  return table;
}

std::vector<ScreenLoaderPair> ReturnDialog::screenLoaders() {
  return {TipsPoint::ownLoader(), ActivityLeftCell::ownLoader(), ownLoader()};
}

ReturnDialog* ReturnDialog::createInstance(int index) {
  ReturnDialog* dialog = createInstance();
  if (dialog)
    dialog->loadUI(index, false);
  return dialog;
}

// Falls back one chapter while the last stage is not open. Chapter 4 with stage 5 opened points at
// chapter 4, and with stage 3 opened at chapter 3. Chapter 1 has no chapter before it, so with
// stage 3 opened the result is false, although pointedChapter is still set to 1.
bool ReturnDialog::bossStage(int chapter, int openedStage, int& pointedChapter) {
  if (chapter > 1) {
    pointedChapter = openedStage == kLastStage ? chapter : chapter - 1;
    return true;
  }
  pointedChapter = chapter;
  return openedStage == kLastStage;
}

void ReturnDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kOverlayName);
  if (!navigationLayer_) {
    LOG_WARNING("returning-player dialog: its file has no \"navigationLayer\"; no tabs");
    return;
  }
  const float top = navigationLayer_->getContentSize().height;
  for (int index = 1; index <= kTabs; ++index) {
    ActivityLeftCell* tab = ActivityLeftCell::createInstance();
    if (!tab)
      return;  // logged by createInstance
    tab->ignoreAnchorPointForPosition(false);
    // The anchor is the top left corner, so a position is the tab's upper edge: in a layer 600
    // high, tabs 100 high sit at 600, 500 and 400.
    tab->setAnchorPoint(engine::Vec2(0, 1));
    // getTab finds the tab again by this tag, so it has to equal the index given to loadUI.
    tab->setTag(index);
    tab->initReturnData(LanguageService::getInstance()->getInternationString("return_task_" +
                                                                             std::to_string(index)),
                        index, [this](int selected, bool unused) { loadUI(selected, unused); });
    tab->setSelect(false);
    tab->setPosition(
        engine::Vec2(0, top - static_cast<float>(index - 1) * tab->getContentSize().height));
    navigationLayer_->addChild(tab);
  }
}

void ReturnDialog::loadUI(int index, bool /*unused*/) {
  if (contentLayer_) {
    // The old page goes first, so the content layer holds at most one page and getPage can take
    // the front child.
    contentLayer_->removeAllChildren();
    if (!PlayerReturnTaskDao::getInstance()->getPlayerReturnTaskByIndex(index).empty()) {
      CCBLayer* page = nullptr;
      if (index == ReturnReward::kTab) {
        page = ReturnReward::createInstance();
      } else if (index == ReturnOnline::kTab) {
        page = ReturnOnline::createInstance();
      } else if (index == ReturnTask::kTab) {
        ReturnTask* tasks = ReturnTask::createInstance();
        if (tasks)
          tasks->setGotoCallback([this](int type) { gotoScene(type); });
        page = tasks;
      }
      if (page)
        contentLayer_->addChild(page);
    }
  }
  // The old tab is cleared before the new one is marked. When the same tab is chosen again both
  // are one object, and the reverse order would leave it unmarked.
  if (selected_)
    selected_->setSelect(false);
  // A plain pointer to a child of the navigation layer, which owns the tab; it is null for an
  // index without a tab.
  selected_ = getTab(index);
  if (selected_)
    selected_->setSelect(true);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s shows tab %d", kOverlayName, index);
}

engine::Node* ReturnDialog::getPage() const {
  return contentLayer_ && !contentLayer_->getChildren().empty()
             ? contentLayer_->getChildren().front()
             : nullptr;
}

ActivityLeftCell* ReturnDialog::getTab(int index) const {
  return navigationLayer_ ? dynamic_cast<ActivityLeftCell*>(navigationLayer_->getChildByTag(index))
                          : nullptr;
}

void ReturnDialog::gotoScene(int type) {
  engine::Layer* screen = nullptr;
  if (type == kPvpWins) {
    screen = BattleChallengeLayer::createInstance();
  } else if (type == kStageWins) {
    screen = MapLayer::createInstance();
  } else if (type == kBossKills) {
    MapLayer* map = MapLayer::createInstance();
    PlayCrossDao* stages = PlayCrossDao::getInstance();
    const int chapter = stages->findMaxBcrossID();
    int pointed = 0;
    // When no boss stage is pointed at, the map still opens, just without a stage set.
    if (map && bossStage(chapter, stages->findMaxMCrossNum(chapter), pointed))
      map->setStageInfo(pointed, kLastStage);
    screen = map;
  }
  // An unknown type or a screen that could not be created leaves the dialog open.
  if (!screen)
    return;
  // Removing the dialog can drop its last reference, so only the local screen is used after this.
  removeSelf();
  SceneManager::getInstance()->pushScene(screen);
}

void ReturnDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

void ReturnDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // The guard is not lifted again, since the dialog leaves with this click.
  if (!beginClick())
    return;
  removeSelf();
}

bool ReturnDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);  // true: every touch is swallowed
}

void ReturnDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // The null sender is fine because onClose reads neither of its arguments.
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
