/*
 * Moves boxes through the slot rows, where two numbers hold the whole state: box 0 is an empty
 * slot, and start time 0 is a box still waiting. The five methods that change a slot all go
 * through `writeSlot`, and goods, reports and notifications follow only after it succeeds. The
 * slot and the count of box goods are separate records: `addTreasure` writes the slot alone, while
 * throwing away and opening also take one of the goods. Nothing here checks the clock before
 * paying, so the caller decides when `getTreasureReward` may run.
 */
#include "Dao/PlayerTreasureDao.h"

#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/RandomRows.h"
#include "Dao/VipDao.h"
#include "Model/Config/TreasureInfo.h"
#include "Model/Data/PlayerTreasure.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kOpenEvent = 398100;
constexpr int kPaidRewardEvent = 398200;
constexpr int kRewardEvent = 398300;
constexpr int kDiamondSource = 9;
// Both drop rolls are out of 10000; the first one drops nothing below half of it.
constexpr int kRollRange = 10000;
constexpr int kFirstRollToDrop = 5000;
constexpr int kItemSlots = 4;

// The start time is kept as an int, so the 64-bit seconds are clamped to that range.
int nowSeconds() {
  return engine::clampToInt(static_cast<long long>(TimeUtil::currentTimeMillis() / 1000));
}

void postCheckTips() {
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
}

void reportBox(int event, const char* action, int box) {
  AnalyticsReporter::event(event, action, std::to_string(box), "", "");
}

}  // namespace

PlayerTreasureDao* PlayerTreasureDao::getInstance() {
  static PlayerTreasureDao* instance = new PlayerTreasureDao();
  return instance;
}

ModelArray PlayerTreasureDao::getAllPlayerTreasure() {
  return DataBaseService::getInstance()->findByPropetries(
      PlayerTreasure::CLAZZ, "SELECT * FROM PlayerTreasure ORDER BY id", false);
}

ModelArray PlayerTreasureDao::getTreasureByBoxId(int box) {
  return DataBaseService::getInstance()->findByPropetries(
      TreasureInfo::CLAZZ, "SELECT * FROM TreasureInfo WHERE treasureId = ? ORDER BY id",
      {SqlValue(std::int64_t{box})}, true);
}

bool PlayerTreasureDao::addTreasure(int box) {
  const int vipLevel = VipDao::getInstance()->findMyVipLevel();
  // Rows come in id order, so the lowest free slot wins. With slots of VIP levels 0, 0 and 3, the
  // first one filled, a player of level 1 gets the second; with both filled the third is passed
  // over and the answer is false.
  for (ModelBase* record : getAllPlayerTreasure()) {
    auto* slot = static_cast<PlayerTreasure*>(record);
    if (slot->getTreasureId() != 0 || slot->getVipLevel() > vipLevel)
      continue;
    // A failed write ends the search; no later slot is tried.
    if (writeSlot(slot, box, 0))
      return true;
    LOG_ERROR("box %d: its slot %d is not saved", box, slot->getId());
    return false;
  }
  return false;
}

bool PlayerTreasureDao::openTreasure(PlayerTreasure* slot) {
  if (!slot || slot->getTreasureId() == 0)
    return false;
  // The box id is written back unchanged and only the start time moves. The old start is not
  // looked at, so a call on a running box begins its wait again.
  if (!writeSlot(slot, slot->getTreasureId(), nowSeconds())) {
    LOG_ERROR("box %d: the start in slot %d is not saved", slot->getTreasureId(), slot->getId());
    return false;
  }
  reportBox(kOpenEvent, "open_box", slot->getTreasureId());
  postCheckTips();
  return true;
}

bool PlayerTreasureDao::addTreasureTime(PlayerTreasure* slot, int seconds) {
  if (!slot)
    return false;
  // Added in 64 bits, then clamped. A start of 1000 moved by -600 becomes 400, which counts as 600
  // more seconds waited.
  const int moved = engine::clampToInt(static_cast<long long>(slot->getOpenTime()) + seconds);
  if (writeSlot(slot, slot->getTreasureId(), moved))
    return true;
  LOG_ERROR("slot %d: the moved start of its box is not saved", slot->getId());
  return false;
}

bool PlayerTreasureDao::isShowTreasureTips(PlayerTreasure* slot) {
  if (!slot) {
    // Null asks for the whole table: each row is passed back to this method, so the recursion goes
    // one level deep and stops at the first slot that shows the dot.
    for (ModelBase* record : getAllPlayerTreasure()) {
      if (isShowTreasureTips(static_cast<PlayerTreasure*>(record)))
        return true;
    }
    return false;
  }
  if (slot->getTreasureId() == 0)
    return false;
  if (slot->getOpenTime() == 0)
    return true;
  const int needed = openSeconds(slot->getTreasureId());
  // Without this test the -1 of a kind without variants would count as a wait already over, and
  // the dot would show.
  if (needed < 0)
    return false;
  // A box started at 1000 that needs 600 seconds shows the dot from 1600 on.
  return static_cast<long long>(nowSeconds()) - slot->getOpenTime() >= needed;
}

int PlayerTreasureDao::openSeconds(int box) {
  const ModelArray variants = getTreasureByBoxId(box);
  return variants.empty() ? -1 : static_cast<TreasureInfo*>(variants.at(0))->getOpenTime();
}

int PlayerTreasureDao::getRandTreasureBox() {
  if (DictionaryDao::getInstance()->findIntValue("isBoxOpen") == 0)
    return 0;
  // A roll of 4999 ends here and 5000 goes on. The kind is chosen by a fresh roll, so the chest
  // bounds cover the full range and not only its upper half.
  if (UtilMath::getRandNumber(kRollRange, 0) < kFirstRollToDrop)
    return 0;
  const int box = boxOfRoll(UtilMath::getRandNumber(kRollRange, 0));
  if (box == 0)
    return 0;
  // `addGoods` answers what it credited; a box missing from that answer is reported as no drop.
  return GoodsDao::getInstance()->addGoods(box, 1, true).count(box) != 0 ? box : 0;
}

bool PlayerTreasureDao::removeTreasure(PlayerTreasure* slot) {
  if (!slot || slot->getTreasureId() == 0 || slot->getOpenTime() != 0)
    return false;
  // Read before `writeSlot` sets the slot's box to 0, because the goods are taken by this id
  // afterwards.
  const int box = slot->getTreasureId();
  if (!writeSlot(slot, 0, 0)) {
    LOG_ERROR("box %d: slot %d is not emptied, the box stays", box, slot->getId());
    return false;
  }
  GoodsDao::getInstance()->addGoods(box, -1, false);
  return true;
}

bool PlayerTreasureDao::getTreasureReward(PlayerTreasure* slot, bool paid) {
  if (!slot || slot->getTreasureId() == 0)
    return false;
  const int box = slot->getTreasureId();
  const ModelArray variants = getTreasureByBoxId(box);
  // Tested before the slot is emptied, so a kind without contents keeps its box.
  if (variants.empty())
    return false;
  const auto* variant = static_cast<TreasureInfo*>(RandomRows::pickOne(variants));
  // The emptied slot is the record that the box was opened: without it nothing is paid.
  if (!writeSlot(slot, 0, 0)) {
    LOG_ERROR("box %d: slot %d is not emptied, nothing is paid", box, slot->getId());
    return false;
  }
  if (paid)
    reportBox(kPaidRewardEvent, "diamond_reward_box", box);
  else
    reportBox(kRewardEvent, "reward_box", box);
  // The box and its items are booked without dialogs; the merged result is then shown once.
  // Without a registered presenter the items are still granted.
  GoodsDao::getInstance()->addGoods(box, -1, false);
  const std::map<int, int> reward = grantItems(*variant);
  GoodsPresenter* presenter = GoodsPresenter::registered();
  if (presenter && !reward.empty())
    presenter->presentGoodsList(reward);
  postCheckTips();
  return true;
}

// Saves through the live record, so the new values must be set first and undone when the save
// fails. Callers may therefore go on using the slot after false.
bool PlayerTreasureDao::writeSlot(PlayerTreasure* slot, int box, int openTime) {
  const int boxBefore = slot->getTreasureId();
  const int openTimeBefore = slot->getOpenTime();
  slot->setTreasureId(box);
  slot->setOpenTime(openTime);
  if (DataBaseService::getInstance()->saveOrUpdate(slot, true, true))
    return true;
  slot->setTreasureId(boxBefore);
  slot->setOpenTime(openTimeBefore);
  return false;
}

// The bounds are cumulative and must rise with the kind. With bounds 4000, 7000, 9000 and 10000, a
// roll of 7500 fails the first two and passes the third, giving box 812. A last bound below 10000
// leaves the rolls above it without a box.
int PlayerTreasureDao::boxOfRoll(int roll) {
  for (int kind = 1; kind <= kBoxKinds; ++kind) {
    const int bound =
        DictionaryDao::getInstance()->findInfoIntValue("chest" + std::to_string(kind) + "_pro");
    if (roll < bound)
      return kFirstBox + kind - 1;
  }
  return 0;
}

std::map<int, int> PlayerTreasureDao::grantItems(const TreasureInfo& variant) {
  std::map<int, int> reward;
  for (int index = 1; index <= kItemSlots; ++index) {
    const int goodsId = variant.getItemIdByIndex(index);
    // Id 0 is an unused item slot; later ones are still read, so gaps are allowed.
    if (goodsId == 0)
      continue;
    // The credited goods are summed by id, so two items crediting 50 and 30 of the same goods
    // appear as one entry of 80.
    for (const auto& [credited, count] :
         GoodsDao::getInstance()->addGoods(goodsId, variant.getItemCountByIndex(index), false))
      reward[credited] += count;
  }
  // The count is tested first because `operator[]` would add a zero diamond entry to the reward
  // shown to the player.
  if (reward.count(GoodsDao::kDiamond) != 0)
    AnalyticsReporter::diamondsGained(kDiamondSource, reward[GoodsDao::kDiamond]);
  return reward;
}
