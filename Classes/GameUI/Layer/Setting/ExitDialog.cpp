/*
 * Lists what the player would receive tomorrow and offers to quit or stay. Each entry into the
 * scene collects the rewards afresh into one map from goods id to count; its size picks the
 * timeline, and its order, lowest id first, fills the cells. Because the sources all add to the
 * same map, gold from several of them ends up as one sum. Quitting goes straight to the exit call,
 * while the other ways out share close.
 */
#include "GameUI/Layer/Setting/ExitDialog.h"

#include "Dao/PVPDao.h"
#include "Dao/PlayerLoginDao.h"
#include "Dao/PlayerOlDao.h"
#include "Dao/SwitchsDao.h"
#include "Dao/VipDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Model/Config/PVPRewardInfo.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/WorldMessageManager.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kStone = 501;
// After the month's sign-in rows: stones, more from this VIP level on.
constexpr int kStonesAfterMonth = 30;
constexpr int kVipStonesAfterMonth = 60;
constexpr int kStoneVipLevel = 1;
// The online-time steps: 1 to 3 pay gold, 4 and 5 diamonds (from the server parameters where
// they are set).
constexpr int kOnlineSteps = 5;
constexpr int kLastGoldStep = 3;
constexpr int kFirstDiamondParameter = 4001;
// The daily bonus.
constexpr int kBonusDiamonds = 60;
constexpr int kBonusGold = 5000;
constexpr int kPvpRewardSlots = 3;
constexpr int kThreeCells = 3;

void addSignInReward(std::map<int, int>& rewards) {
  const int vip = VipDao::getInstance()->findMyVipLevel();
  PlayerLoginDao* login = PlayerLoginDao::getInstance();
  // Rows are indexed from 0. With 5 rewards taken and today's still open, today's row is 5 and
  // tomorrow's 6; once today's is taken the count is 6 and the result is again 6.
  const int next = login->alreadyGetCount() + (login->canGetToday() ? 1 : 0);
  ModelArray rows = login->findAll();
  if (next >= 0 && next < rows.size()) {
    if (auto* row = dynamic_cast<LoginRewordsInfo*>(rows.at(next))) {
      // A row with VIP level 0 has no doubling. For a row of 10 pieces at VIP level 2, a player of
      // level 3 gets 20 and one of level 1 gets 10.
      const bool doubled = row->getVipLvL() != 0 && vip >= row->getVipLvL();
      rewards[row->getGoodsId()] += doubled ? 2 * row->getCount() : row->getCount();
    }
    // While the month still has a row, no stones are added, even when the row is of another type.
    return;
  }
  rewards[kStone] += vip >= kStoneVipLevel ? kVipStonesAfterMonth : kStonesAfterMonth;
}

void addOnlineRewards(std::map<int, int>& rewards) {
  PlayerOlDao* online = PlayerOlDao::getInstance();
  for (int step = 1; step <= kOnlineSteps; ++step) {
    const int count = online->rewordsCount(step);
    if (step <= kLastGoldStep) {
      rewards[kGold] += count;
      continue;
    }
    // Step 4 gives 4001 + 4 - 3 - 1 = 4001 and step 5 gives 4002. A value of 0 counts as not set
    // and leaves the count from the online-time record.
    const int parameter = SwitchsDao::getInstance()->findOpenListValue(kFirstDiamondParameter +
                                                                       step - kLastGoldStep - 1);
    rewards[kDiamond] += parameter != 0 ? parameter : count;
  }
}

void addPvpReward(std::map<int, int>& rewards) {
  PVPDao* pvp = PVPDao::getInstance();
  PVPRewardInfo* tier = pvp->getPVPRewardInfoByRank(pvp->getMyPVPRank());
  if (!tier)
    return;
  for (int slot = 0; slot < kPvpRewardSlots; ++slot) {
    // An empty slot must add no key: id 0 would sort first and take a cell from a real reward.
    if (tier->getItemId(slot) != 0)
      rewards[tier->getItemId(slot)] += tier->getItemCount(slot);
  }
}

}  // namespace

const ExitDialog::Members& ExitDialog::members() {
  static const Members table = {{"outControl", &ExitDialog::outControl_},
                                {"continueControl", &ExitDialog::continueControl_},
                                {"closeNode", &ExitDialog::closeNode_},
                                {"propNode", &ExitDialog::propNode_}};
  return table;
}

const ExitDialog::Selectors& ExitDialog::selectors() {
  static const Selectors table = {{"onContinue", &ExitDialog::onContinue},
                                  {"onOut", &ExitDialog::onOut},
                                  {"onClose", &ExitDialog::onClose}};
  return table;
}

std::vector<ScreenLoaderPair> ExitDialog::screenLoaders() {
  // rewardCell casts the children of propNode to the cell class, so the loader of that class goes
  // along with the dialog's own.
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

std::map<int, int> ExitDialog::tomorrowRewards() {
  std::map<int, int> rewards;
  addSignInReward(rewards);
  addOnlineRewards(rewards);
  rewards[kDiamond] += kBonusDiamonds;
  rewards[kGold] += kBonusGold;
  addPvpReward(rewards);
  return rewards;
}

const char* ExitDialog::timelineFor(std::size_t goodsCount) {
  if (goodsCount >= kCellCount)
    return "tlInto2";
  return goodsCount == kThreeCells ? "tlInto" : "tlIntoTwo";
}

void ExitDialog::initData() {
  const std::map<int, int> rewards = tomorrowRewards();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(timelineFor(rewards.size()));
  int tag = 1;
  for (const auto& [goodsId, count] : rewards) {
    // The tags follow the map order: ids 1, 2 and 501 go to cells 1, 2 and 3. A missing propNode
    // also gives null and ends the loop at once.
    EveryDayRewardCell* cell = rewardCell(tag++);
    if (!cell)
      break;  // more goods than cells: the lowest ids are shown
    cell->initCellOfOnline(goodsId, count);
  }
}

EveryDayRewardCell* ExitDialog::rewardCell(int tag) const {
  return propNode_ ? dynamic_cast<EveryDayRewardCell*>(propNode_->getChildByTag(tag)) : nullptr;
}

void ExitDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  initData();
  engine::log("exit: the quit dialog is shown");
}

bool ExitDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void ExitDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void ExitDialog::onOut(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  WorldMessageManager::getInstance()->closeWorldMessage();
  WorldBossDao::getInstance()->closeWorldBossMessage();
  JniService::exitGame();
}

void ExitDialog::onContinue(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  close();
}

void ExitDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  close();
}

void ExitDialog::close() {
  SoundService::getInstance()->playEffect("zy_button", false);
  engine::log("exit: the quit dialog closes");
  removeSelf();
}
