/*
 * Fills one reward row and carries its claim through to the save. The row has two forms, decided
 * by which initWithData ran: a daily task kept in task_, or an endless reward kept in reward_ with
 * its gift bag in gift_. Filling a row looks up its config records, writes labels and icons, then
 * sets the buttons from saved state. onReceive tests task_ first and passes the press to claimTask
 * or claimReward; both change the save before they show the goods.
 */
#include "GameUI/Layer/Task/TaskCell.h"

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerTaskDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/GiftBagItemsInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/TaskInfo.h"
#include "Model/Data/PlayerTask.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/Finders/TaskInfoFinder.h"
#include "Service/DataBase/Finders/TriggerGiftBagInfoFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"

namespace {

constexpr int kDiamondReason = 6;
// Rewards above this id are announced in the news banner.
constexpr int kLastUnannouncedReward = 2;
constexpr size_t kTextBytes = 256;

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

[[nodiscard]] bool flagSet(const char* key) {
  return DictionaryDao::getInstance()->findIntValue(key) != 0;
}

// A goods of the catalogue in a reward cell, without texts or count, its details hidden.
void showGoodsIcon(EveryDayRewardCell* cell, int goodsId) {
  // An id missing from the catalogue still shows the cell, with an empty picture path and level 0.
  if (!cell)
    return;
  const GoodsInfo* goods = GoodsDao::getInstance()->findById(goodsId);
  cell->setVisible(true);
  cell->initCell(goods ? goods->getGoodPath() : "", "", "", goods ? goods->getLevel() : 0, 0,
                 goodsId);
  cell->setShowTips(false);
}

void setButton(engine::ControlButton* button, bool visible, bool enabled) {
  if (!button)
    return;
  button->setVisible(visible);
  button->setEnabled(enabled);
  // The helper's flag is the enabled state itself: true leaves the button in colour, false greys
  // it.
  UiService::getInstance()->setNodeToGray(button, enabled);
}

}  // namespace

// The keys are the node names of the screen file, so renaming a node means changing it here too.
// The table is a function static, which keeps the returned reference valid.
const TaskCell::Members& TaskCell::members() {
  static const Members table = {
      {"iconSprite", &TaskCell::iconSprite_},       {"receiveControl", &TaskCell::receiveControl_},
      {"switchControl", &TaskCell::switchControl_}, {"titleLabel", &TaskCell::titleLabel_},
      {"detailsLabel", &TaskCell::detailsLabel_},   {"itemCCB1", &TaskCell::itemCCB1_},
      {"itemCCB2", &TaskCell::itemCCB2_},           {"itemCCB3", &TaskCell::itemCCB3_},
      {"res_1Label", &TaskCell::res1Label_},        {"res_2Label", &TaskCell::res2Label_},
      {"res_3Label", &TaskCell::res3Label_}};
  return table;
}

const TaskCell::Selectors& TaskCell::selectors() {
  static const Selectors table = {{"onReceive", &TaskCell::onReceive},
                                  {"onSwitch", &TaskCell::onSwitch}};
  return table;
}

// The row's file embeds reward cells, so their loader is listed along with the row's own.
std::vector<ScreenLoaderPair> TaskCell::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

void TaskCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  ui->setLabelOutLine(receiveControl_.get());
  ui->setLabelOutLine(switchControl_.get());
}

// Asked both when the row is drawn and when the claim dialog is built, so the currency shown
// before and after a claim agrees.
bool TaskCell::paysDiamonds(int taskType) {
  return taskType == EM_TASK_SHARE || taskType == EM_TASK_MONTH_CARD_16 ||
         taskType == EM_TASK_MONTH_CARD_15;
}

// Unlisted types, such as the month-card tasks, fall to the default and keep their go-to. For a
// listed type the save key is read at each call, so a screen that opens later shows its button the
// next time the row is filled.
bool TaskCell::canGoTo(int taskType) {
  switch (taskType) {
    case EM_TASK_SHARE:
      return false;
    case EM_TASK_BATTLE:
    case EM_TASK_STAGE_WIN:
      return flagSet("isPvpOpen");
    case EM_TASK_ENDLESS:
      return flagSet("isEndlessOpen");
    case EM_TASK_TREASURE_DRAW:
    case EM_TASK_WINGMAN_LEVEL:
    case EM_TASK_WINGMAN_DRAW:
      return flagSet("isWingmanOpen");
    case EM_TASK_SKIN_LEVEL:
      return flagSet("isSkinOpen");
    default:
      return true;
  }
}

// ---- the daily-task form ----

void TaskCell::initWithData(PlayerTask* task) {
  if (!task)
    return;
  // Kept as a plain pointer: the list that supplied the task must outlive its use here.
  task_ = task;
  const TaskInfo* info = TaskInfoFinder::byTaskId(task->getTaskId()).record();
  // Without a config row the labels and icons keep what they had, but the buttons still follow the
  // task's state.
  if (!info) {
    LOG_WARNING("the daily task %d has no task row %d", task->getId(), task->getTaskId());
    checkRewardButton();
    return;
  }
  if (titleLabel_)
    titleLabel_->setString(
        ConfigFormat::format(text(info->getTaskDesc()), kTextBytes, task->getTarget()));
  if (iconSprite_ && !iconSprite_->setTexture(info->getIcon()))
    LOG_WARNING("the task icon %s cannot be read", info->getIcon().c_str());
  // Progress against target: 3 of 10 reads "3/10".
  if (detailsLabel_)
    detailsLabel_->setString(
        ConfigFormat::format("%d/%d", kTextBytes, task->getJinDu(), task->getTarget()));
  showTaskGoods(*info);
  checkRewardButton();
}

// A daily task pays two things, money and points, so the first two slots are filled and the third
// is hidden with its label.
void TaskCell::showTaskGoods(const TaskInfo& info) {
  showGoodsIcon(itemCCB1_.get(),
                paysDiamonds(info.getTaskType()) ? GoodsDao::kDiamond : GoodsDao::kGold);
  if (res1Label_)
    res1Label_->setString(ConfigFormat::format("x%d", kTextBytes, info.getTaskRewords()));
  showGoodsIcon(itemCCB2_.get(), kDailyPoints);
  if (res2Label_)
    res2Label_->setString(ConfigFormat::format("x%d", kTextBytes, info.getActive()));
  if (itemCCB3_)
    itemCCB3_->setVisible(false);
  if (res3Label_)
    res3Label_->setVisible(false);
}

// Chooses between the two buttons by state: finished shows a live claim button, claimed shows it
// greyed, running swaps it for the go-to. Also called after a refused claim, to switch the claim
// button back on.
void TaskCell::checkRewardButton() {
  if (!task_)
    return;
  switch (task_->getIsDo()) {
    case kFinished:
      setButton(receiveControl_.get(), true, true);
      if (switchControl_)
        switchControl_->setVisible(false);
      return;
    case kClaimed:
      setButton(receiveControl_.get(), true, false);
      if (switchControl_)
        switchControl_->setVisible(false);
      return;
    case kRunning:
      if (receiveControl_)
        receiveControl_->setVisible(false);
      if (switchControl_)
        switchControl_->setVisible(canGoTo(task_->getTaskType()));
      return;
    default:
      return;  // a state the screen does not know keeps its buttons
  }
}

// Needs a non-null task_ in the finished state; onReceive checks both before calling.
void TaskCell::claimTask() {
  const TaskInfo* info = TaskInfoFinder::byTaskId(task_->getTaskId()).record();
  if (!info) {
    LOG_WARNING("the daily task %d has no task row %d; nothing is claimed", task_->getId(),
                task_->getTaskId());
    return;
  }
  SoundService::getInstance()->playEffect("gq_rewards", false);
  // Switched off before the save is asked; on refusal checkRewardButton turns it on again, since
  // the task is still finished.
  if (receiveControl_)
    receiveControl_->setEnabled(false);
  // Only a claim the save took pays and shows; a refused one leaves the row claimable.
  if (!PlayerTaskDao::getInstance()->CompleteTask(task_->getId(), info->getTaskRewords(),
                                                  info->getActive())) {
    LOG_WARNING("the daily task %d is not claimed", task_->getId());
    checkRewardButton();
    return;
  }
  const int money = paysDiamonds(info->getTaskType()) ? GoodsDao::kDiamond : GoodsDao::kGold;
  GetDialog::showGetDialog(
      GetDialog::Goods{{money, info->getTaskRewords()}, {kDailyPoints, info->getActive()}});
  // The closure may refill this very row with another task, so the report below takes its id from
  // info, fetched before the claim, and not from task_.
  if (update_)
    update_();
  JniService::onEventOneByOne(analytics_event::kTaskReward, "task_Id",
                              std::to_string(info->getTaskId()), "", "");
}

// ---- the endless score-reward form ----

void TaskCell::initWithData(EndlessRewardInfo* reward) {
  if (!reward)
    return;
  reward_ = reward;
  // A missing gift bag leaves gift_ null, which empties the three slots and makes canClaim false.
  gift_ = TriggerGiftBagInfoFinder::byId(reward->getTriggerId()).record();
  if (!gift_)
    LOG_WARNING("the endless reward %d has no gift bag %d", reward->getId(),
                reward->getTriggerId());
  if (titleLabel_)
    titleLabel_->setString(text(reward->getDesc()));
  if (detailsLabel_)
    detailsLabel_->setString(
        ConfigFormat::format(text("endless_reward_score"), kTextBytes, reward->getScore()));
  if (iconSprite_ && !iconSprite_->setTexture(kRewardIcon))
    LOG_WARNING("the endless reward icon %s cannot be read", kRewardIcon);
  showGoods();
  showClaimButton();
}

// Empty slots are dropped, so positions in the result need not match the bag's slots: entries in
// slots 0 and 2 with slot 1 empty give two pairs. Use it for granting; showGoods walks the slots
// itself to keep each icon in its place.
std::vector<std::pair<int, int>> TaskCell::rewardGoods() const {
  std::vector<std::pair<int, int>> goods;
  const GiftBagInfo* bag = gift_ ? GiftBagInfoFinder::byId(gift_->getGiftId()).record() : nullptr;
  for (int slot = 0; bag && slot < kRewardSlots; ++slot) {
    const int entryId = bag->getItemByIndex(slot);
    const GiftBagItemsInfo* entry =
        entryId == 0 ? nullptr : GiftBagItemsInfoFinder::byId(entryId).record();
    if (entry && entry->getItemId() != 0)
      goods.emplace_back(entry->getItemId(), entry->getNumber());
  }
  return goods;
}

void TaskCell::showGoods() {
  const GiftBagInfo* bag = gift_ ? GiftBagInfoFinder::byId(gift_->getGiftId()).record() : nullptr;
  EveryDayRewardCell* const cells[] = {itemCCB1_.get(), itemCCB2_.get(), itemCCB3_.get()};
  engine::Label* const counts[] = {res1Label_.get(), res2Label_.get(), res3Label_.get()};
  // Each slot is written even when empty, because a refilled row would otherwise keep the former
  // reward's icon and count.
  for (int slot = 0; slot < kRewardSlots; ++slot) {
    const int entryId = bag ? bag->getItemByIndex(slot) : 0;
    const GiftBagItemsInfo* entry =
        entryId == 0 ? nullptr : GiftBagItemsInfoFinder::byId(entryId).record();
    if (cells[slot]) {
      cells[slot]->setVisible(entry != nullptr);
      if (entry) {
        const GoodsInfo* goods = GoodsDao::getInstance()->findById(entry->getItemId());
        cells[slot]->initCell(entry->getImagePath(), "", "", goods ? goods->getLevel() : 0, 0,
                              entry->getItemId());
        cells[slot]->setShowTips(false);
      }
    }
    if (counts[slot])
      counts[slot]->setString(entry ? ConfigFormat::format("x%d", kTextBytes, entry->getNumber())
                                    : "");
  }
}

// Trigger id 2003 gives "ENDLESSREWARD3". The key is stored in the player's save, so changing the
// prefix or the base would make claimed rewards look unclaimed.
std::string TaskCell::rewardKey() const {
  return reward_ ? kRewardKeyPrefix + std::to_string(reward_->getTriggerId() - kRewardKeyBase) : "";
}

// Needs a reward with its gift bag, an unset claim key and a rank record. Both the button's look
// and the press in onReceive depend on this one test.
bool TaskCell::canClaim() const {
  if (!reward_ || !gift_)
    return false;
  if (DictionaryDao::getInstance()->findIntValue(rewardKey()) != 0)
    return false;
  const Rank* mine = RankDao::getInstance()->findMyRankInfo();
  // Reaching the score exactly is enough: a reward at 5000 opens at 5000.
  return mine && mine->getEndlessScore() >= reward_->getScore();
}

// Unlike the daily form, this one changes only whether the button works and its colour, not its
// visibility.
void TaskCell::showClaimButton() {
  if (!receiveControl_)
    return;
  const bool open = canClaim();
  receiveControl_->setEnabled(open);
  UiService::getInstance()->setNodeToGray(receiveControl_.get(), open);
}

// Relies on the caller having checked canClaim, so reward_ and gift_ are set here.
void TaskCell::claimReward() {
  const std::vector<std::pair<int, int>> goods = rewardGoods();
  std::map<int, int> granted;
  {
    // The inner block ends the transaction before any report or dialog, so those run only after a
    // successful commit.
    SaveTransaction transaction;
    // The claim is marked first: a mark the save refuses grants nothing.
    if (!DictionaryDao::getInstance()->setValue(1, rewardKey(), true)) {
      LOG_WARNING("the endless reward %d is not marked claimed; nothing is granted",
                  reward_->getId());
      return;
    }
    for (const auto& [goodsId, count] : goods) {
      // What addGoods reports as credited is summed by goods id, not what was asked for. Two slots
      // crediting 40 and 60 of the same goods appear as one entry of 100.
      for (const auto& [id, credited] : GoodsDao::getInstance()->addGoods(goodsId, count, false))
        granted[id] += credited;
    }
    if (!transaction.commit()) {
      LOG_ERROR("the endless reward %d is not saved", reward_->getId());
      return;
    }
  }
  // The count test comes first because operator[] would insert a zero diamond entry, and granted
  // is shown in the dialog below.
  if (granted.count(GoodsDao::kDiamond) != 0)
    JniService::onEventDiamondByOther(kDiamondReason, granted[GoodsDao::kDiamond]);
  if (reward_->getId() > kLastUnannouncedReward)
    WorldMessageManager::getInstance()->checkItemAndShowMSG(EM_MESSAGE_TYPE_ENDLESS_REWARD,
                                                            reward_->getId());
  // Redrawn after the commit: the claim key is now set, so canClaim is false and the button goes
  // grey.
  initWithData(reward_.get());
  GetDialog::showGetDialog(granted);
  JniService::onEventOneByOne(analytics_event::kEndlessReward, "rewardId",
                              std::to_string(reward_->getId()), "", "");
}

// ---- the buttons ----

void TaskCell::setScrollView(engine::ScrollView* view) {
  // Touches are not swallowed, so a drag that begins on a button also reaches the list behind it.
  // Call this after the nodes are loaded; missing buttons are skipped.
  for (engine::ControlButton* button : {receiveControl_.get(), switchControl_.get()}) {
    if (!button)
      continue;
    button->setScrollView(view);
    button->setSwallowTouches(false);
  }
}

void TaskCell::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService* sound = SoundService::getInstance();
  sound->playEffect("zy_button", false);
  // The form is told by task_, so a row once filled with a daily task does not reach the endless
  // branch.
  if (task_) {
    if (task_->getIsDo() == kFinished)
      claimTask();
    else if (goto_)
      goto_(task_->getTaskType());
    return;
  }
  // A reward already claimed or not yet reached takes no claim, whatever its button shows.
  if (!canClaim())
    return;
  sound->playEffect("gq_rewards", false);
  claimReward();
}

// Does nothing for the endless form, for a finished task, or without a go-to closure; the click
// sound plays regardless.
void TaskCell::onSwitch(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (task_ && task_->getIsDo() != kFinished && goto_)
    goto_(task_->getTaskType());
}
