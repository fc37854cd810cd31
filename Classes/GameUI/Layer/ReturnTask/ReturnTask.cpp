/*
 * Shows the tasks in up to three rows and the reward for the whole list below them. Both come from
 * tasks_: entries of the final type are kept out of the rows, and one in last place supplies the
 * bottom reward. A row number is the count of row tasks up to that entry, not its list position.
 * onNodeLoaded, checkReward and onSwitch each count this way and must skip the same entries, or a
 * button would act for the wrong task.
 */
#include "GameUI/Layer/ReturnTask/ReturnTask.h"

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
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"

const ReturnTask::Members& ReturnTask::members() {
  using P = ReturnTask;
  static const Members table = {{"iconSprite1", &P::iconSprite1_},
                                {"iconSprite2", &P::iconSprite2_},
                                {"iconSprite3", &P::iconSprite3_},
                                {"switchControl1", &P::switchControl1_},
                                {"switchControl2", &P::switchControl2_},
                                {"switchControl3", &P::switchControl3_},
                                {"titleLabel1", &P::titleLabel1_},
                                {"titleLabel2", &P::titleLabel2_},
                                {"titleLabel3", &P::titleLabel3_},
                                {"numLabel1", &P::numLabel1_},
                                {"numLabel2", &P::numLabel2_},
                                {"numLabel3", &P::numLabel3_},
                                {"detailsLabel1", &P::detailsLabel1_},
                                {"detailsLabel2", &P::detailsLabel2_},
                                {"detailsLabel3", &P::detailsLabel3_},
                                {"receiveControl", &P::receiveControl_},
                                {"ccbItem1", &P::ccbItem1_},
                                {"ccbItem2", &P::ccbItem2_},
                                {"ccbItem3", &P::ccbItem3_},
                                {"ccbItem4", &P::ccbItem4_}};
  return table;
}

const ReturnTask::Selectors& ReturnTask::selectors() {
  static const Selectors table = {{"onSwitch", &ReturnTask::onSwitch},
                                  {"onReceive", &ReturnTask::onReceive}};
  return table;
}

std::vector<ScreenLoaderPair> ReturnTask::screenLoaders() {
  return {TipsPoint::ownLoader(), EveryDayRewardCell::ownLoader(), ownLoader()};
}

engine::ControlButton* ReturnTask::switchButton(int row) const {
  const engine::RefPtr<engine::ControlButton>* buttons[] = {&switchControl1_, &switchControl2_,
                                                            &switchControl3_};
  // Null for a row outside 1 to 3, which checkReward relies on for tasks that have no row.
  return row >= 1 && row <= kRows ? buttons[row - 1]->get() : nullptr;
}

PlayerReturnTask* ReturnTask::finalTask() const {
  // An empty list asks for position -1, which taskAt answers with null.
  PlayerReturnTask* last = return_claim_look::taskAt(tasks_, tasks_.size() - 1);
  const ReturnTaskInfo* info = last ? last->getReturnTaskInfo() : nullptr;
  // Only the last entry is tested, so a final-type task elsewhere in the list is neither a row nor
  // the bottom reward.
  return info && info->getType() == kFinalType ? last : nullptr;
}

void ReturnTask::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  for (int row = 1; row <= kRows; ++row) ui->setLabelOutLine(switchButton(row));
  ui->setLabelOutLine(receiveControl_.get());
  // The list has to be set before anything below, since finalTask and checkReward read it from the
  // field.
  setTaskList(PlayerReturnTaskDao::getInstance()->getPlayerReturnTaskByIndex(kTab));
  int row = 0;
  for (std::ptrdiff_t i = 0; i < tasks_.size(); ++i) {
    const PlayerReturnTask* task = return_claim_look::taskAt(tasks_, i);
    const ReturnTaskInfo* info = task ? task->getReturnTaskInfo() : nullptr;
    // Tasks without a config row take no row either, and they do not raise the count.
    if (!info || info->getType() == kFinalType)
      continue;
    // The count goes up before the test. Two row tasks and a final one fill rows 1 and 2 and leave
    // row 3 to be hidden below; a fourth row task raises it to 4 and is only logged.
    if (++row > kRows) {
      LOG_WARNING("returning-player tasks: task %d has no row on the page", info->getId());
      continue;
    }
    showRow(row, task);
    // Takes the position in the list, not the row, and works out the row itself.
    checkReward(static_cast<int>(i));
  }
  // The rows there are no tasks for are not shown.
  for (int empty = row + 1; empty <= kRows; ++empty) {
    // The go button's parent is the node of the whole row, so hiding it takes the icon and the
    // labels along.
    if (engine::Node* rowNode = switchButton(empty) ? switchButton(empty)->getParent() : nullptr)
      rowNode->setVisible(false);
  }
  const PlayerReturnTask* finalReward = finalTask();
  EveryDayRewardCell* const cells[] = {ccbItem1_.get(), ccbItem2_.get(), ccbItem3_.get(),
                                       ccbItem4_.get()};
  for (int item = 1; item <= 4; ++item) {
    // Without a final reward the four cells are hidden, not just emptied, and so is the claim
    // button below.
    if (cells[item - 1])
      cells[item - 1]->setVisible(finalReward != nullptr);
    if (finalReward)
      return_claim_look::showItem(cells[item - 1], finalReward, item);
  }
  if (receiveControl_)
    receiveControl_->setVisible(finalReward != nullptr);
  // finalTask accepts only the last entry, so its position is the size less one.
  if (finalReward)
    checkReward(static_cast<int>(tasks_.size() - 1));
}

// Expects a row from 1 to 3 and a task with a config row; neither is tested here, as onNodeLoaded
// has done so before the call.
void ReturnTask::showRow(int row, const PlayerReturnTask* task) {
  const ReturnTaskInfo* info = task->getReturnTaskInfo();
  engine::Sprite* const icons[] = {iconSprite1_.get(), iconSprite2_.get(), iconSprite3_.get()};
  engine::Label* const titles[] = {titleLabel1_.get(), titleLabel2_.get(), titleLabel3_.get()};
  engine::Label* const details[] = {detailsLabel1_.get(), detailsLabel2_.get(),
                                    detailsLabel3_.get()};
  engine::Label* const counts[] = {numLabel1_.get(), numLabel2_.get(), numLabel3_.get()};
  // An icon that cannot be read is only noted, and the rest of the row is still filled.
  if (icons[row - 1] && !icons[row - 1]->setTexture(info->getIcon()))
    LOG_NOTE("the returning-player task icon %s cannot be read", info->getIcon().c_str());
  if (titles[row - 1])
    titles[row - 1]->setString("");
  if (details[row - 1])
    details[row - 1]->setString(
        LanguageService::getInstance()->getInternationString(info->getDesKey()));
  // Progress against target, such as 2/5 for a count of 2 and a target of 5.
  if (counts[row - 1])
    counts[row - 1]->setString(
        ConfigFormat::format("%d/%d", 32, task->getNum(), info->getTarget()));
  // While PVP is closed only the go button is hidden; the row keeps its text and progress.
  if (info->getType() == kPvpType && DictionaryDao::getInstance()->findIntValue("isPvpOpen") == 0 &&
      switchButton(row))
    switchButton(row)->setVisible(false);
}

// Redraws the button belonging to the task at a list position: the bottom claim button for the
// final type, otherwise the go button of its row. A position outside the list or a task without a
// config row changes nothing.
void ReturnTask::checkReward(int index) {
  const PlayerReturnTask* task = return_claim_look::taskAt(tasks_, index);
  const ReturnTaskInfo* info = task ? task->getReturnTaskInfo() : nullptr;
  if (!info)
    return;
  if (info->getType() == kFinalType) {
    return_claim_look::show(receiveControl_.get(), task->getState());
    return;
  }
  // The row of the task: its place among the list's row tasks.
  int row = 0;
  // Counts the row tasks up to and including this one. If position 0 has no config row and 1 and 2
  // are row tasks, index 2 gives row 2, the row onNodeLoaded filled for it.
  for (std::ptrdiff_t i = 0; i <= index; ++i) {
    const PlayerReturnTask* earlier = return_claim_look::taskAt(tasks_, i);
    if (earlier && earlier->getReturnTaskInfo() &&
        earlier->getReturnTaskInfo()->getType() != kFinalType)
      ++row;
  }
  engine::ControlButton* button = switchButton(row);
  // An unfinished row task keeps its go button as it is; only a done one is changed.
  if (!button || task->getState() != PlayerReturnTaskDao::kDone)
    return;
  // Set here and not through return_claim_look::show, because a done row reads "completed" and not
  // the claimed text of a reward.
  button->setEnabled(false);
  UiService::getInstance()->setNodeToGray(button, false);
  if (auto* label =
          dynamic_cast<engine::Label*>(button->getChildByTag(return_claim_look::kLabelTag)))
    label->setString(LanguageService::getInstance()->getInternationString("completed"));
}

void ReturnTask::onSwitch(engine::Ref* sender, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;  // the guard stays set: the dialog leaves
  SoundService::getInstance()->playEffect("zy_button", false);
  auto* button = dynamic_cast<engine::Node*>(sender);
  // The row number is the tag of the button's parent, not of the button. Without a parent it is 0,
  // which the count below never equals, so no task is chosen.
  const int row = button && button->getParent() ? button->getParent()->getTag() : 0;
  int seen = 0;
  for (std::ptrdiff_t i = 0; i < tasks_.size(); ++i) {
    const PlayerReturnTask* task = return_claim_look::taskAt(tasks_, i);
    const ReturnTaskInfo* info = task ? task->getReturnTaskInfo() : nullptr;
    // The order of the tests matters: seen goes up only for an entry that has passed the first
    // two, which keeps the count in step with the rows.
    if (!info || info->getType() == kFinalType || ++seen != row)
      continue;
    // The callback may remove the dialog and this page with it, so nothing of the page is touched
    // after it.
    if (goto_)
      goto_(info->getType());
    return;
  }
}

void ReturnTask::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  // The final task is looked up at each click; without one nothing is claimed, but the guard is
  // still lifted below.
  if (PlayerReturnTask* finalReward = finalTask()) {
    // A reward that is not claimable takes no claim (the Dao's own test).
    static_cast<void>(PlayerReturnTaskDao::getInstance()->getTaskReward(finalReward));
    // Redraws from the task's state after the attempt, whether or not the claim went through.
    checkReward(static_cast<int>(tasks_.size() - 1));
  }
  // Unlike onSwitch, a claim leaves the page open, so its buttons have to work again.
  setClickGuarded(false);
}
