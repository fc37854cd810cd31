/*
 * Shows the world boss rewards as a dialog with one page per reward band and the player's rank
 * beside them. Loading sets the rank text and guards clicks; entering shows the dialog, builds the
 * pages and then calls setClickEnable with a delay. The arrow buttons turn pages through turnTo,
 * and the page control reports movement back through onPagePositionChanged; both paths write
 * currentPage_, which the arrows use for their bounds. The close button and a tap outside the
 * close node both end in onClose.
 */
#include "GameUI/Layer/WorldBoss/WorldBossRewardDialog.h"

#include <string>

#include "Dao/WorldBossDao.h"
#include "Model/Config/WorldBossRewardInfo.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"

const WorldBossRewardDialog::Members& WorldBossRewardDialog::members() {
  using D = WorldBossRewardDialog;
  static const Members table = {{"contentLayer", &D::contentLayer_},
                                {"leftControl", &D::leftControl_},
                                {"rightControl", &D::rightControl_},
                                {"currentRankingLabel", &D::currentRankingLabel_},
                                {"closeNode", &D::closeNode_}};
  return table;
}

const WorldBossRewardDialog::Selectors& WorldBossRewardDialog::selectors() {
  using D = WorldBossRewardDialog;
  static const Selectors table = {
      {"onClose", &D::onClose}, {"onLeft", &D::onLeft}, {"onRight", &D::onRight}};
  return table;
}

std::vector<ScreenLoaderPair> WorldBossRewardDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), WorldBossRewardCell::ownLoader(), ownLoader()};
}

void WorldBossRewardDialog::onNodeLoaded(engine::Node* /*node*/,
                                         engine::NodeLoader* /*nodeLoader*/) {
  initWithData();
  // No button acts before the dialog is shown.
  setClickGuarded(true);
}

void WorldBossRewardDialog::initWithData() {
  if (currentRankingLabel_)
    currentRankingLabel_->setString(std::to_string(WorldBossDao::getInstance()->getMyRank()));
}

void WorldBossRewardDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  createPageControl();
  setClickEnable(kClickDelay);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened with %d pages", kClassName, pageCount_);
}

void WorldBossRewardDialog::createPageControl() {
  // onEnter can run more than once for the same dialog; an existing page control is kept, so the
  // pages are not added twice.
  if (pages_)
    return;
  if (!contentLayer_) {
    LOG_WARNING("world boss rewards: the screen file has no \"contentLayer\"; no pages");
    return;
  }
  pages_ = CCPageControl::make();
  if (!pages_)
    return;
  pages_->setCallback(this, this);
  pages_->setVertical(false);
  // The page control is given the panel's scale along with the content size; without a node under
  // kPanelTag the scale is 1.
  const engine::Node* panel = getChildByTag(kPanelTag);
  pages_->setContentSize(contentLayer_->getContentSize(), panel ? panel->getScaleX() : 1.0f,
                         panel ? panel->getScaleY() : 1.0f);
  pages_->setPageSpacing(0.0f);
  contentLayer_->addChild(pages_.get());
  const engine::Vector<WorldBossRewardInfo*> bands =
      WorldBossDao::getInstance()->getWorldBossRewardInfoByRank();
  pageCount_ = static_cast<int>(bands.size());
  // Null when the content node is not a scroll view; the pages then still stop their goods cells
  // from swallowing touches but pass them no view.
  auto* scroller = dynamic_cast<engine::ScrollView*>(contentLayer_.get());
  for (WorldBossRewardInfo* band : bands) {
    WorldBossRewardCell* page = WorldBossRewardCell::createInstance(band);
    if (!page)
      continue;  // logged by createInstance
    page->setScrollView(scroller);
    pages_->addPage(page);
  }
}

void WorldBossRewardDialog::turnTo(int page) {
  // The target is recorded before the animated turn starts; while the pages move,
  // onPagePositionChanged may write the control's best index over it.
  currentPage_ = page;
  if (pages_)
    pages_->gotoPage(page, true, kTurnSeconds);
}

void WorldBossRewardDialog::onLeft(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (currentPage_ > 0)
    turnTo(currentPage_ - 1);
}

void WorldBossRewardDialog::onRight(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // Indexes start at 0: with three pages, index 1 may go on to 2, but at index 2 the test 3 < 3
  // fails and the tap only plays the sound. With no pages neither arrow turns anything.
  if (currentPage_ + 1 < pageCount_)
    turnTo(currentPage_ + 1);
}

void WorldBossRewardDialog::onPageClicked(CCPageControl* /*control*/, int /*index*/,
                                          void* /*userData*/) {}

// Left empty because the current page is followed in onPagePositionChanged instead.
void WorldBossRewardDialog::onPageChanged(CCPageControl* /*control*/, int /*index*/,
                                          void* /*userData*/) {}

void WorldBossRewardDialog::onPagePositionChanged(CCPageControl* control, engine::Node* /*page*/,
                                                  float /*position*/, void* /*userData*/) {
  // A missing control counts as -1 and is ignored like a negative index. Returning early on an
  // unchanged index keeps the showGoodsDetails call below to changes of page, not every small
  // movement.
  const int best = control ? control->getBestIndex() : -1;
  if (best < 0 || best == currentPage_)
    return;
  currentPage_ = best;
  UiService::getInstance()->showGoodsDetails(false, nullptr, "", "", "", 0, 0);
}

void WorldBossRewardDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // When beginClick refuses, the dialog stays, though the button sound has already played.
  if (!beginClick())
    return;
  removeSelf();
}

bool WorldBossRewardDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);  // true: every touch is swallowed
}

void WorldBossRewardDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // Takes the same path as the close button, click guard included; the null sender is harmless
  // because onClose ignores its arguments.
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
