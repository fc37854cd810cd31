/*
 * Shows what a rise changed by writing the player's power, leaderboard place and, when asked,
 * health before and after into labels. The factory loads the screen file and fills it straight
 * away, so the numbers are fixed before the popup enters a scene; entering then shows it, logs it
 * and applies the tutorial restrictions. The label texts also serve as the data for the log line
 * and the share card. Closing and sharing take the same click guard, so one blocks the other.
 */
#include "GameUI/Layer/Tips/UpZhanLiDialog.h"

#include <cstdio>
#include <string>

#include "Dao/RankDao.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Tips/PowerShareCard.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

// Asked afresh at each use, so a tap outside closes the popup again once the tutorial step has
// ended.
[[nodiscard]] bool guiding() {
  return GuideService::getInstance()->isGuiding(-1, -1);
}

// An unbound label yields an empty text, so logging and sharing need no checks of their own.
std::string textOf(const engine::Label* label) {
  return label ? label->getString() : std::string();
}

}  // namespace

const UpZhanLiDialog::Members& UpZhanLiDialog::members() {
  static const Members table = {{"lastPowerLabel", &UpZhanLiDialog::lastPowerLabel_},
                                {"curPowerLabel", &UpZhanLiDialog::curPowerLabel_},
                                {"upPowerLabel", &UpZhanLiDialog::upPowerLabel_},
                                {"maxPowerLabel", &UpZhanLiDialog::maxPowerLabel_},
                                {"lastRankLabel", &UpZhanLiDialog::lastRankLabel_},
                                {"curRankLabel", &UpZhanLiDialog::curRankLabel_},
                                {"upRankLabel", &UpZhanLiDialog::upRankLabel_},
                                {"lastHpLabel", &UpZhanLiDialog::lastHpLabel_},
                                {"curHpLabel", &UpZhanLiDialog::curHpLabel_},
                                {"upHpLabel", &UpZhanLiDialog::upHpLabel_},
                                {"shareControl", &UpZhanLiDialog::shareControl_},
                                {"closeControl", &UpZhanLiDialog::closeControl_},
                                {"infernalFx", &UpZhanLiDialog::infernalFx_},
                                {"closeNode", &UpZhanLiDialog::closeNode_}};
  return table;
}

const UpZhanLiDialog::Selectors& UpZhanLiDialog::selectors() {
  static const Selectors table = {{"onClose", &UpZhanLiDialog::onClose},
                                  {"onDetermine", &UpZhanLiDialog::onDetermine}};
  return table;
}

UpZhanLiDialog* UpZhanLiDialog::createInstance(int previousHealth) {
  UpZhanLiDialog* dialog = createInstance();
  // Filling needs the labels and timelines bound by the load, so it is skipped when the load
  // fails.
  if (dialog)
    dialog->initData(previousHealth);
  return dialog;
}

void UpZhanLiDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->setLabelOutLine(shareControl_.get());
  resetParticles(infernalFx_.get());
  if (shareControl_ && PropertiesService::getInstance()->getIntDataForKey("show_share") == 0)
    shareControl_->setVisible(false);
}

void UpZhanLiDialog::initData(int previousHealth) {
  SoundService::getInstance()->playEffect("gq_zdlup", false);
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  // Zero is the mark of the power variant, not a health value. The health labels are filled even
  // when there is no animation manager to play the timeline.
  if (previousHealth != 0) {
    if (manager)
      manager->runAnimationsForSequenceNamed("tlInto_health");
    fillHealth(previousHealth);
    // Tells `logOpened` that the health labels hold real numbers.
    healthShown_ = true;
  } else if (manager) {
    manager->runAnimationsForSequenceNamed("tlInto");
  }
  fillPower();
}

// The new health is read here, so the rise must already be in effect when the popup is made. From
// 500 to 560 the labels read "500", "560" and "60)".
void UpZhanLiDialog::fillHealth(int previousHealth) {
  const int health = UserSkinService::getInstance()->getBuffHelper()->getBuffValue(kHealthBuff);
  setNumber(lastHpLabel_.get(), previousHealth, false);
  setNumber(curHpLabel_.get(), health, false);
  setNumber(upHpLabel_.get(), health - previousHealth, true);
}

void UpZhanLiDialog::fillPower() {
  RankDao* ranks = RankDao::getInstance();
  // The old place and score must be read before the power is saved below; afterwards they would
  // already include the rise and the differences would be lost.
  const int oldPlace = ranks->findMyRank();
  const int oldScore = ranks->findMyRankScore();
  // Reading the power with `save` raises the player's leaderboard row to it.
  const int power = PlayerService::getInstance()->getPower(true);
  // Looked up again after the save to get the updated row; without a row the power just read
  // stands in for its score.
  const Rank* me = ranks->findMyRankInfo();
  const int newPlace = ranks->findMyRank();
  setNumber(lastPowerLabel_.get(), oldScore, false);
  setNumber(curPowerLabel_.get(), power, false);
  setNumber(upPowerLabel_.get(), power - oldScore, true);
  setNumber(maxPowerLabel_.get(), me ? me->getScore() : power, false);
  setNumber(lastRankLabel_.get(), oldPlace, false);
  setNumber(curRankLabel_.get(), newPlace, false);
  // Subtracted the other way round from the power, because a better place is a smaller number:
  // from 40 to 35 gives 5 places gained.
  setNumber(upRankLabel_.get(), oldPlace - newPlace, true);
}

void UpZhanLiDialog::setNumber(engine::Label* label, int value, bool rise) {
  if (!label)
    return;
  // Large enough for any 32-bit int: the longest, -2147483648, takes 13 bytes with the parenthesis
  // and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, rise ? "%d)" : "%d", value);
  label->setString(text);
}

void UpZhanLiDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  // Reads the labels back, so it relies on `initData` having run before the popup is added to a
  // scene.
  logOpened();
  if (!guiding())
    return;
  // With sharing disabled and taps outside ignored, the player is led to the close button.
  if (shareControl_)
    shareControl_->setEnabled(false);
  const engine::Node* panel = getChildByTag(kPanelTag);
  // The inverse scale cancels the panel's own: a panel at 0.8 gives 1.25, and 0.8 * 1.25 = 1, so
  // the hand keeps its normal size.
  if (closeControl_ && panel) {
    // The hand is the close button's sibling; the scene owns it, so the answer may be dropped.
    static_cast<void>(GuideDialog::addGuideDialogToNode(
        closeControl_.get(), 1.0f / panel->getScaleX(), 1.0f / panel->getScaleY()));
  }
}

void UpZhanLiDialog::logOpened() const {
  const std::string health =
      healthShown_ ? ", health " + textOf(lastHpLabel_.get()) + " -> " + textOf(curHpLabel_.get())
                   : "";
  engine::log("screen: UpZhanLiDialog opened (power %s -> %s, place %s -> %s%s)",
              textOf(lastPowerLabel_.get()).c_str(), textOf(curPowerLabel_.get()).c_str(),
              textOf(lastRankLabel_.get()).c_str(), textOf(curRankLabel_.get()).c_str(),
              health.c_str());
}

// Records where the touch began; `onTouchEnded` needs that as well as the end point to accept a
// tap as outside.
bool UpZhanLiDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void UpZhanLiDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // Goes through `onClose` so that the click guard applies here too: a tap while the share card is
  // open closes nothing.
  if (isTapOutside(closeNode_.get(), touch) && !guiding())
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void UpZhanLiDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  engine::log("screen: UpZhanLiDialog closes");
  // Kept last, since leaving the scene may release the final reference to the popup.
  removeSelf();
}

void UpZhanLiDialog::onDetermine(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  // The card's callback holds this reference, so clearing the guard stays valid even if the popup
  // has left the scene before the card closes.
  engine::RefPtr<UpZhanLiDialog> self(this);
  engine::Node* card =
      PowerShareCard::open(textOf(lastRankLabel_.get()), textOf(curRankLabel_.get()),
                           [self] { self->setClickGuarded(false); });
  // Without a card no callback will ever clear the guard, and the popup could no longer be closed.
  if (!card)
    setClickGuarded(false);
}
