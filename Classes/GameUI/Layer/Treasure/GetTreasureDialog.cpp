/*
 * Shows one chest and lets the player claim it, draw towards it or leave. Reading the screen file
 * binds the labels, buttons and numbered reward cells; initWithData then fills them from the chest
 * row and picks the timeline from the chest's state and number of goods. The handlers work on the
 * row kept in chest_ and on the callback set by the page, and they end by removing the dialog,
 * except when a claim does not go through.
 */
#include "GameUI/Layer/Treasure/GetTreasureDialog.h"

#include <string>

#include "Dao/ActivityRewardDao.h"
#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Treasure/TreasureDrawPurchase.h"
#include "Model/Config/ActivityRewardInfo.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/NullSafeNodes.h"
#include "Util/NumberedName.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kClaimEvent = 312000;
const char* const kOpenTimelines[] = {"TL1", "TL2", "TL3", "TL4"};
const char* const kReachedTimelines[] = {"TL1_1", "TL2_1", "TL3_1", "TL4_1"};

void clickSound() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

}  // namespace

const GetTreasureDialog::Members& GetTreasureDialog::members() {
  static const Members table = {{"amountLabel", &GetTreasureDialog::amountLabel_},
                                {"againAmountLabel", &GetTreasureDialog::againAmountLabel_},
                                {"priceLabel", &GetTreasureDialog::priceLabel_},
                                {"receiveControl", &GetTreasureDialog::receiveControl_},
                                {"toCompleteControl", &GetTreasureDialog::toCompleteControl_},
                                {"diamondOpenControl4", &GetTreasureDialog::diamondOpenControl4_},
                                {"closeNode", &GetTreasureDialog::closeNode_}};
  return table;
}

const GetTreasureDialog::Selectors& GetTreasureDialog::selectors() {
  static const Selectors table = {{"onReceive", &GetTreasureDialog::onReceive},
                                  {"onToComplete", &GetTreasureDialog::onToComplete},
                                  {"onDiamondOpen", &GetTreasureDialog::onDiamondOpen},
                                  {"onClose", &GetTreasureDialog::onClose}};
  return table;
}

bool GetTreasureDialog::onAssignCCBMemberVariable(engine::Ref* target,
                                                  const char* memberVariableName,
                                                  engine::Node* node) {
  if (Screen::onAssignCCBMemberVariable(target, memberVariableName, node))
    return true;
  const int item =
      target == this ? numbered_name::numberOf(memberVariableName, "propCCB", kItems) : 0;
  // 0 means the name is not one of the cells. The names count from 1 and the array from 0, so
  // "propCCB3" fills items_[2].
  if (item == 0)
    return false;
  auto* cell = dynamic_cast<EveryDayRewardCell*>(node);
  // A node of another class is logged and stored as null, yet the name still counts as handled;
  // initWithData skips the null cell.
  if (node && !cell)
    logWrongKind(memberVariableName, node);
  items_[item - 1] = cell;
  pushNodeToMap(memberVariableName, cell);
  return true;
}

void GetTreasureDialog::releaseBoundMembers() {
  // The cells are not in the members() table, so they are let go here beside the base class's own
  // release.
  Screen::releaseBoundMembers();
  items_ = {};
}

const char* GetTreasureDialog::timelineFor(int state, int items) {
  // The range check comes first because both arrays are indexed with items - 1. Three goods give
  // "TL3" for an open chest and "TL3_1" for a reached one.
  if (items < 1 || items > kItems)
    return nullptr;
  if (state == kOpen)
    return kOpenTimelines[items - 1];
  return state == kReached ? kReachedTimelines[items - 1] : nullptr;
}

void GetTreasureDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  for (engine::ControlButton* button :
       {receiveControl_.get(), toCompleteControl_.get(), diamondOpenControl4_.get()}) {
    if (button)
      ui->setLabelOutLine(button);
  }
}

// Call it once the screen file has been read, since it writes into the bound cells and labels. A
// null chest or one without a config row is logged and leaves the dialog's contents as they were.
void GetTreasureDialog::initWithData(PlayerActive* chest, int price) {
  chest_ = chest;
  const ActivityRewardInfo* info = chest ? chest->getActivityRewardInfo() : nullptr;
  if (!info) {
    LOG_WARNING("roulette chest: no chest row to show");
    return;
  }
  const int items = info->getItemNum();
  // The config row numbers its goods from 1. Goods beyond the last cell are not filled in, and for
  // such a count timelineFor answers null, so no timeline runs either.
  for (int item = 1; item <= items && item <= kItems; ++item) {
    if (EveryDayRewardCell* cell = items_[item - 1].get())
      cell->initCellOfOnline(info->getItemIdByIndex(item), info->getItemCountByIndex(item));
  }
  const int draws = DictionaryDao::getInstance()->findIntValue(TreasureDrawPurchase::kWeekDrawsKey);
  null_safe::setText(amountLabel_.get(), std::to_string(draws));
  // Only an open chest still needs draws: with a target of 50 and 35 draws this week the label
  // reads 15.
  if (chest->getState() == kOpen) {
    null_safe::setText(priceLabel_.get(), std::to_string(price));
    null_safe::setText(againAmountLabel_.get(), std::to_string(info->getTarget() - draws));
  }
  const char* timeline = timelineFor(chest->getState(), items);
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (timeline && manager)
    manager->runAnimationsForSequenceNamed(timeline);
}

void GetTreasureDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

void GetTreasureDialog::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  // A press in any other state ends after the click sound, so a chest that is not reached cannot
  // be claimed from here.
  if (!chest_ || chest_->getState() != kReached)
    return;
  SoundService::getInstance()->playEffect("gq_rewards", false);
  // The claim decides the rest: the report, the tips update and the closing follow only when it
  // succeeds.
  if (!ActivityRewardDao::getInstance()->getActivityReward(chest_.get()))
    return;  // logged by the Dao; the chest can be claimed again
  JniService::onEventOneByOne(kClaimEvent, "draw_reward",
                              std::to_string(chest_->getActivityRewardInfo()->getTarget()), "", "");
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  removeSelf();
}

void GetTreasureDialog::onDiamondOpen(engine::Ref* /*sender*/,
                                      engine::Control::EventType /*event*/) {
  clickSound();
  // The extra reference keeps the object alive until removeSelf below has run, even if the
  // callback takes the dialog out of the scene.
  const engine::RefPtr<GetTreasureDialog> keep(this);  // the draw may show dialogs over this one
  if (drawCallback_)
    drawCallback_();
  removeSelf();
}

void GetTreasureDialog::onToComplete(engine::Ref* /*sender*/,
                                     engine::Control::EventType /*event*/) {
  clickSound();
  removeSelf();
}

void GetTreasureDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  removeSelf();
}

bool GetTreasureDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);  // true: every touch is swallowed
}

// Goes through onClose so that a tap outside sounds and closes like the button; the null sender is
// fine because that handler does not use it.
void GetTreasureDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
