/*
 * Fills the gift page once, when its layout is loaded, and afterwards changes only the claim
 * button. The task found at loading is kept in task_ and is the one that onReceive claims, so the
 * button's look and the claim rest on the same object.
 */
#include "GameUI/Layer/ReturnTask/ReturnReward.h"

#include <cstdlib>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "GameUI/Layer/ReturnTask/ReturnClaimLook.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"

namespace {

constexpr long long kSecondsOfDay = 86400;
constexpr long long kSecondsOfHour = 3600;

}  // namespace

const ReturnReward::Members& ReturnReward::members() {
  static const Members table = {
      {"ccbItem1", &ReturnReward::ccbItem1_}, {"ccbItem2", &ReturnReward::ccbItem2_},
      {"ccbItem3", &ReturnReward::ccbItem3_}, {"receiveControl", &ReturnReward::receiveControl_},
      {"dayLabel", &ReturnReward::dayLabel_}, {"timeLabel", &ReturnReward::timeLabel_}};
  return table;
}

const ReturnReward::Selectors& ReturnReward::selectors() {
  static const Selectors table = {{"onReceive", &ReturnReward::onReceive}};
  return table;
}

std::vector<ScreenLoaderPair> ReturnReward::screenLoaders() {
  return {TipsPoint::ownLoader(), EveryDayRewardCell::ownLoader(), ownLoader()};
}

// Whole units only, with the rest dropped: 200000 seconds are 2 days (172800) with 27200 left,
// which gives 7 hours (25200), and the last 2000 seconds are not shown.
void ReturnReward::daysAndHours(long long seconds, int& days, int& hours) {
  days = static_cast<int>(seconds / kSecondsOfDay);
  hours = static_cast<int>(seconds % kSecondsOfDay / kSecondsOfHour);
}

void ReturnReward::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->setLabelOutLine(receiveControl_.get());
  // The list is a temporary; task_ holds its own reference, so the task outlives it. An empty list
  // gives null.
  task_ = return_claim_look::taskAt(
      PlayerReturnTaskDao::getInstance()->getPlayerReturnTaskByIndex(kTab), 0);
  // Only a claimed gift changes the button here; in other states it keeps the look from the
  // layout.
  if (task_ && task_->getState() == PlayerReturnTaskDao::kDone)
    return_claim_look::show(receiveControl_.get(), PlayerReturnTaskDao::kDone);
  EveryDayRewardCell* const cells[] = {ccbItem1_.get(), ccbItem2_.get(), ccbItem3_.get()};
  // A null task is passed on as it is and empties the three cells.
  for (int item = 1; item <= 3; ++item)
    return_claim_look::showItem(cells[item - 1], task_.get(), item);
  const std::string away = DictionaryDao::getInstance()->findStringValue("lost_time");
  int days = 0;
  int hours = 0;
  // Text without a leading number reads as 0, so the labels show 0 days and 0 hours.
  daysAndHours(std::strtoll(away.c_str(), nullptr, 10), days, hours);
  if (dayLabel_)
    dayLabel_->setString(std::to_string(days));
  if (timeLabel_)
    timeLabel_->setString(std::to_string(hours));
}

// The button is redrawn only after a successful claim, from the state the task has by then.
void ReturnReward::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  // A task that is not claimable takes no claim (the Dao's own test).
  if (task_ && PlayerReturnTaskDao::getInstance()->getTaskReward(task_.get()))
    return_claim_look::show(receiveControl_.get(), task_->getState());
  // Lifted after a refused claim too, so the button can be pressed again.
  setClickGuarded(false);
}
