/*
 * Shows the online steps row by row and counts down the first one still running. Two fields drive
 * the page: steps_, where row r is position r - 1, and lastCheck_, the moment in seconds from
 * which the running time is measured. Loading fills both and draws the rows, then timer compares
 * them with the clock and has the Dao credit a step that is due. A claim in onReceive redraws its
 * row and reads lastCheck_ again, so that the next step counts from the right moment.
 */
#include "GameUI/Layer/ReturnTask/ReturnOnline.h"

#include <cstdlib>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "GameUI/Layer/ReturnTask/ReturnClaimLook.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "Model/Config/ReturnTaskInfo.h"
#include "Model/Data/PlayerReturnTask.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/TimeUtil.h"

namespace {

// The same key must be used to start and to stop the timer.
const char* const kTimer = "returnOnline";

}  // namespace

const ReturnOnline::Members& ReturnOnline::members() {
  using P = ReturnOnline;
  static const Members table = {{"ccbItem1", &P::ccbItem1_},
                                {"ccbItem2", &P::ccbItem2_},
                                {"ccbItem3", &P::ccbItem3_},
                                {"receiveControl1", &P::receiveControl1_},
                                {"receiveControl2", &P::receiveControl2_},
                                {"receiveControl3", &P::receiveControl3_},
                                {"timeLabel1", &P::timeLabel1_},
                                {"timeLabel2", &P::timeLabel2_},
                                {"timeLabel3", &P::timeLabel3_},
                                {"targetLabel1", &P::targetLabel1_},
                                {"targetLabel2", &P::targetLabel2_},
                                {"targetLabel3", &P::targetLabel3_}};
  return table;
}

const ReturnOnline::Selectors& ReturnOnline::selectors() {
  static const Selectors table = {{"onReceive", &ReturnOnline::onReceive}};
  return table;
}

std::vector<ScreenLoaderPair> ReturnOnline::screenLoaders() {
  return {TipsPoint::ownLoader(), EveryDayRewardCell::ownLoader(), ownLoader()};
}

engine::ControlButton* ReturnOnline::receiveButton(int row) const {
  // The array holds the addresses of the members, so a lookup changes no reference count. The same
  // goes for the three lookups below.
  const engine::RefPtr<engine::ControlButton>* buttons[] = {&receiveControl1_, &receiveControl2_,
                                                            &receiveControl3_};
  // A row outside 1 to 3 gives null, as does a control missing from the layout; callers test for
  // it or pass it to code that does.
  return row >= 1 && row <= kRows ? buttons[row - 1]->get() : nullptr;
}

engine::Label* ReturnOnline::timeLabel(int row) const {
  const engine::RefPtr<engine::Label>* labels[] = {&timeLabel1_, &timeLabel2_, &timeLabel3_};
  return row >= 1 && row <= kRows ? labels[row - 1]->get() : nullptr;
}

engine::Label* ReturnOnline::targetLabel(int row) const {
  const engine::RefPtr<engine::Label>* labels[] = {&targetLabel1_, &targetLabel2_, &targetLabel3_};
  return row >= 1 && row <= kRows ? labels[row - 1]->get() : nullptr;
}

EveryDayRewardCell* ReturnOnline::goodsCell(int row) const {
  const engine::RefPtr<EveryDayRewardCell>* cells[] = {&ccbItem1_, &ccbItem2_, &ccbItem3_};
  return row >= 1 && row <= kRows ? cells[row - 1]->get() : nullptr;
}

void ReturnOnline::readLastCheck() {
  lastCheck_ = PlayerReturnTaskDao::getInstance()->getLastCheckTime();
  // 0 means no check time is stored, and the login time stands in for it. Both have to be in
  // seconds, since timer subtracts them from the clock divided by 1000.
  if (lastCheck_ == 0)
    lastCheck_ = std::strtoll(
        DictionaryDao::getInstance()->findStringValue("last_login_time").c_str(), nullptr, 10);
}

void ReturnOnline::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  for (int row = 1; row <= kRows; ++row) ui->setLabelOutLine(receiveButton(row));
  // The steps and the check time are both read before the page enters a scene, because onEnter
  // runs the first tick at once.
  readLastCheck();
  setOnlineList(PlayerReturnTaskDao::getInstance()->getPlayerReturnTaskByIndex(kTab));
  for (int row = 1; row <= kRows; ++row) {
    const PlayerReturnTask* step = return_claim_look::taskAt(steps_, row - 1);
    // A row without a step is not shown at all.
    for (engine::Node* part : {static_cast<engine::Node*>(goodsCell(row)),
                               static_cast<engine::Node*>(receiveButton(row)),
                               static_cast<engine::Node*>(timeLabel(row)),
                               static_cast<engine::Node*>(targetLabel(row))}) {
      if (part)
        part->setVisible(step != nullptr);
    }
    if (!step)
      continue;
    // An online step shows only the first of its goods.
    return_claim_look::showItem(goodsCell(row), step, 1);
    if (targetLabel(row))
      targetLabel(row)->setString(LanguageService::getInstance()->getInternationString(
          step->getReturnTaskInfo() ? step->getReturnTaskInfo()->getDesKey() : ""));
    // This leaves the countdown blank; the first tick in onEnter fills it in.
    checkReward(row);
  }
}

// Draws from the step now in steps_, so after the Dao has credited steps the list has to be read
// again before this call.
void ReturnOnline::checkReward(int row) {
  const PlayerReturnTask* step = return_claim_look::taskAt(steps_, row - 1);
  if (!step)
    return;
  return_claim_look::show(receiveButton(row), step->getState());
  if (timeLabel(row))
    timeLabel(row)->setString("");
}

void ReturnOnline::timer() {
  // Seconds since the last check, which the credited count of a step does not hold yet.
  const int64_t elapsed = TimeUtil::currentTimeMillis() / 1000 - lastCheck_;
  for (int row = 1; row <= kRows; ++row) {
    const PlayerReturnTask* step = return_claim_look::taskAt(steps_, row - 1);
    const ReturnTaskInfo* info = step ? step->getReturnTaskInfo() : nullptr;
    // The first row without a step or without its config row ends the tick, and later rows are
    // left alone.
    if (!info)
      return;
    // For example, a target of 600 with 200 seconds credited and 100 elapsed leaves 300 to count
    // down.
    const int64_t remaining = info->getTarget() - step->getNum() - elapsed;
    if (remaining > 0) {
      if (timeLabel(row))
        timeLabel(row)->setString(TimeUtil::timeFormatToHMS(static_cast<int>(remaining)));
      // Only one row counts at a time, so the rows below a running step are not reached.
      return;
    }
    // The time is up but the step is not credited yet. Once it has left this state, later ticks
    // pass this block, so the Dao is not asked again every second.
    if (step->getState() == PlayerReturnTaskDao::kInProgress) {
      PlayerReturnTaskDao* dao = PlayerReturnTaskDao::getInstance();
      dao->checkReturnTask(PlayerReturnTaskDao::kOnlineTime);
      // The Dao credits its own rows: the page reads the steps again to show their states.
      setOnlineList(dao->getPlayerReturnTaskByIndex(kTab));
      // The list was just replaced, so the old step pointer must not be used here; the row number
      // finds the new one.
      checkReward(row);
      return;
    }
    if (step->getState() != PlayerReturnTaskDao::kDone)
      return;  // claimable: the next steps wait for its claim
    if (timeLabel(row))
      timeLabel(row)->setString("");
  }
}

void ReturnOnline::onEnter() {
  CCBLayer::onEnter();
  // Without this call the countdown would stay blank until the first scheduled tick.
  timer();
  schedule([this](float) { timer(); }, 1.0f, kTimer);
}

void ReturnOnline::onExit() {
  // Entering again schedules the timer anew, so it has to be stopped on each exit.
  unschedule(kTimer);
  CCBLayer::onExit();
}

void ReturnOnline::onReceive(engine::Ref* sender, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  auto* button = dynamic_cast<engine::Node*>(sender);
  // The button's tag is its row. Another kind of sender gives row 0, hence position -1 and no
  // step.
  const int row = button ? button->getTag() : 0;
  PlayerReturnTask* step = return_claim_look::taskAt(steps_, row - 1);
  if (step) {
    // A step that is not claimable takes no claim (the Dao's own test).
    static_cast<void>(PlayerReturnTaskDao::getInstance()->getTaskReward(step));
    checkReward(row);
    // The claim can move the Dao's check time; with the old value the next step would count time
    // from before the claim.
    readLastCheck();
  }
  // The page stays open after a claim, so the guard is lifted for the next click.
  setClickGuarded(false);
}
