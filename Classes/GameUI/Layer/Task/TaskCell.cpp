#include "GameUI/Layer/Task/TaskCell.h"

#include <cstdio>
#include <cstdlib>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/GiftBagItemsInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/Finders/TriggerGiftBagInfoFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/Log.h"

namespace {

constexpr int kDiamondReason = 6;
// Rewards above this id are announced in the news banner.
constexpr int kLastUnannouncedReward = 2;

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

std::string formatted(const std::string& format, int value) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format.c_str(), value);
  return buffer;
}

}  // namespace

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

std::vector<ScreenLoaderPair> TaskCell::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

void TaskCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  ui->setLabelOutLine(receiveControl_.get());
  ui->setLabelOutLine(switchControl_.get());
}

void TaskCell::initWithData(EndlessRewardInfo* reward) {
  if (!reward)
    return;
  reward_ = reward;
  gift_ = TriggerGiftBagInfoFinder::byId(reward->getTriggerId()).record();
  if (!gift_)
    LOG_WARNING("the endless reward %d has no gift bag %d", reward->getId(),
                reward->getTriggerId());
  if (titleLabel_)
    titleLabel_->setString(text(reward->getDesc()));
  if (detailsLabel_)
    detailsLabel_->setString(formatted(text("endless_reward_score"), reward->getScore()));
  if (iconSprite_ && !iconSprite_->setTexture(kRewardIcon))
    LOG_WARNING("the endless reward icon %s cannot be read", kRewardIcon);
  showGoods();
  showClaimButton();
}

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
      counts[slot]->setString(entry ? formatted("x%d", entry->getNumber()) : "");
  }
}

std::string TaskCell::rewardKey() const {
  return reward_ ? kRewardKeyPrefix + std::to_string(reward_->getTriggerId() - kRewardKeyBase) : "";
}

bool TaskCell::canClaim() const {
  if (!reward_ || !gift_)
    return false;
  if (DictionaryDao::getInstance()->findIntValue(rewardKey()) != 0)
    return false;
  const Rank* mine = RankDao::getInstance()->findMyRankInfo();
  return mine && mine->getEndlessScore() >= reward_->getScore();
}

void TaskCell::showClaimButton() {
  if (!receiveControl_)
    return;
  const bool open = canClaim();
  receiveControl_->setEnabled(open);
  UiService::getInstance()->setNodeToGray(receiveControl_.get(), open);
}

void TaskCell::setScrollView(engine::ScrollView* view) {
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
  // A reward already claimed or not yet reached takes no claim, whatever its button shows.
  if (!canClaim())
    return;
  sound->playEffect("gq_rewards", false);
  claim();
}

void TaskCell::claim() {
  const std::vector<std::pair<int, int>> goods = rewardGoods();
  std::map<int, int> granted;
  {
    SaveTransaction transaction;
    // The claim is marked first: a mark the save refuses grants nothing.
    if (!DictionaryDao::getInstance()->setValue(1, rewardKey(), true)) {
      LOG_WARNING("the endless reward %d is not marked claimed; nothing is granted",
                  reward_->getId());
      return;
    }
    for (const auto& [goodsId, count] : goods) {
      for (const auto& [id, credited] : GoodsDao::getInstance()->addGoods(goodsId, count, false))
        granted[id] += credited;
    }
    if (!transaction.commit()) {
      LOG_ERROR("the endless reward %d is not saved", reward_->getId());
      return;
    }
  }
  if (granted.count(GoodsDao::kDiamond) != 0)
    JniService::onEventDiamondByOther(kDiamondReason, granted[GoodsDao::kDiamond]);
  if (reward_->getId() > kLastUnannouncedReward)
    WorldMessageManager::getInstance()->checkItemAndShowMSG(EM_MESSAGE_TYPE_ENDLESS_REWARD,
                                                            reward_->getId());
  initWithData(reward_.get());
  static_cast<void>(GetDialog::showGetDialog(granted));
  JniService::onEventOneByOne(analytics_event::kEndlessReward, "id",
                              std::to_string(reward_->getId()), "", "");
}

void TaskCell::onSwitch(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // The go-to button belongs to the daily-task form of the row.
  SoundService::getInstance()->playEffect("zy_button", false);
}
