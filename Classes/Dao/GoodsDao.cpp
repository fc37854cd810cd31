/*
 * Turns goods ids into row changes, catalogue reads and icon paths, and keeps the armour and the
 * market. `addGoods` hands the work to `GoodsGrant`, which comes back to `changePlayerProps` for
 * counted goods. Rows are looked up through `lookUpPlayerProps`, which joins the database's answer
 * with `pendingInserts_`, and written through `saveOrUpdate`. A new count row must go through
 * both, or a queued first write would be missed by the next change.
 */
#include "Dao/GoodsDao.h"

#include <algorithm>
#include <cstdint>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyWatch.h"
#include "Dao/GoodsGrant.h"
#include "Dao/HiddenSectionTally.h"
#include "Model/Config/RandMarketInfo.h"
#include "Model/Data/PlayerMarket.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GoodsInfoFinder.h"
#include "Service/DataBase/Finders/PlayerPropsFinder.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kLastCoefficientLevel = 9;

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// Both ends belong to the range.
[[nodiscard]] bool inRange(int id, int first, int last) {
  return id >= first && id <= last;
}

}  // namespace

// Out of line: the pending rows' class is complete only here.
GoodsDao::~GoodsDao() = default;

GoodsDao* GoodsDao::getInstance() {
  static GoodsDao* instance = new GoodsDao();
  return instance;
}

// These id ranges do not overlap those of the other `is...` tests, so `GoodsGrant` can ask them in
// any order. A new range must keep that, or the first test that matches would take the goods.
bool GoodsDao::isWeapon(int goodsId) {
  return inRange(goodsId, 10, 50) || inRange(goodsId, 110, 151) || inRange(goodsId, 210, 250);
}

bool GoodsDao::isWingman(int goodsId) {
  return inRange(goodsId, 301, 499);
}

bool GoodsDao::isTreasureBox(int goodsId) {
  return inRange(goodsId, 810, 813);
}

bool GoodsDao::isSkin(int goodsId) {
  return inRange(goodsId, 1110, 1160);
}

bool GoodsDao::isStone(int goodsId) {
  return inRange(goodsId, 501, 506);
}

bool GoodsDao::isPiece(int goodsId) {
  return inRange(goodsId, 701, 705);
}

std::map<int, int> GoodsDao::addGoods(int goodsId, int count, bool show) {
  if (goodsId == 0 || count == 0)
    return {};
  HiddenSectionTally& hiddenSection = HiddenSectionTally::current();
  if (hiddenSection.sectionInPlay() && count > 0 && (goodsId == kGold || count == 1))
    hiddenSection.countGoods(goodsId, count);
  // The write-now flag is the reverse of `writesQueued`: while writes are queued, the grant gets
  // false, and new count rows end up in `pendingInserts_`.
  return GoodsGrant(!database()->writesQueued(), show).grant(goodsId, count);
}

int GoodsDao::setPlayerProps(int goodsId, int count, bool now) {
  const PropsChange change = changePlayerProps(goodsId, count, now);
  if (!change.saved)
    LOG_ERROR("goods %d: the count %d is not saved", goodsId, change.count);
  return change.count;
}

GoodsDao::PropsChange GoodsDao::changePlayerProps(int goodsId, int count, bool now) {
  const Lookup<PlayerProps> lookup = lookUpPlayerProps(goodsId);
  PlayerProps* row = lookup.recordOrBlank();
  // No row at all means the read failed. Going on would treat an unknown count as 0, so the answer
  // is count 0, not saved.
  if (!row)
    return {};
  int result = 0;
  // A row waiting for the commit is looked up as present, not missing. A second grant therefore
  // takes the update branch below and adds to the first.
  const bool created = lookup.missing();
  const int countBefore = row->getNum();
  if (created) {
    // A first write never stores a negative count: taking what was never owned leaves 0.
    row->setId(goodsId);
    // For example, taking 3 of goods without a row stores 0 and answers 0, not -3.
    row->setNum(std::max(0, count));
    row->setLevel(0);
    row->setPower(0);
    if (const GoodsInfo* info = GoodsInfoFinder::byId(goodsId).record())
      row->getGoodsInfo()->copyWiteOther(info);
    result = row->getNum();
  } else {
    result = row->setNumberValue(count);
  }
  // A created row needs no restoring after a failure: it enters `pendingInserts_` only once the
  // save has been accepted.
  if (!saveOrUpdate(row, now)) {
    // The row may be the cached one: kept raised, the next write of it would store the grant.
    if (!created)
      row->setNum(countBefore);
    return {result, false};
  }
  // With `now` set, the row is written at once and the next lookup can read it from the database,
  // so it is not held here.
  if (created && !now)
    keepPending(row);
  return {result, true};
}

PlayerProps* GoodsDao::getPlayerProps(int goodsId) {
  const Lookup<PlayerProps> row = lookUpPlayerProps(goodsId);
  // A failed read is not "missing", so it answers null here and never leads to a new row over a
  // count that could not be read.
  if (!row.missing())
    return row.recordOrBlank();
  // Adding 0 creates the row, and writing it now lets the read below find it.
  setPlayerProps(goodsId, 0, true);
  return getPlayerPropsById(goodsId);
}

PlayerProps* GoodsDao::getPlayerPropsById(int goodsId) {
  return lookUpPlayerProps(goodsId).recordOrBlank();
}

// When the database has no row, the pending one answers. When it has the row, the pending
// reference is dropped. When the read fails, the failure is answered and the pending row stays,
// since nothing shows that it was written.
Lookup<PlayerProps> GoodsDao::lookUpPlayerProps(int goodsId) {
  const Lookup<PlayerProps> row = PlayerPropsFinder::byId(goodsId);
  auto pending = pendingInserts_.find(goodsId);
  if (pending == pendingInserts_.end())
    return row;
  if (row.missing())
    return Lookup<PlayerProps>::ofRow(pending->second.get());
  // The commit gave the pending row its place in the file (and the record cache).
  if (row.found())
    pendingInserts_.erase(pending);
  return row;
}

void GoodsDao::keepPending(PlayerProps* row) {
  pendingInserts_[row->getId()] = row;
}

int GoodsDao::getPlayerPropsNumById(int goodsId) {
  PlayerProps* row = getPlayerProps(goodsId);
  return row ? static_cast<int>(row->getNum()) : 0;
}

ModelArray GoodsDao::getPlayerPropsList() {
  return database()->findByPropetries(PlayerProps::CLAZZ, "SELECT * FROM PlayerProps ", false);
}

bool GoodsDao::saveOrUpdate(PlayerProps* row, bool now) {
  if (!database()->saveOrUpdate(row, now, true))
    return false;
  EconomyWatch::goodsSet(row->getId(), row->getNum());
  return true;
}

GoodsInfo* GoodsDao::findById(int goodsId) {
  return GoodsInfoFinder::byId(goodsId).recordOrBlank();
}

GoodsInfo* GoodsDao::getGoodsObject(int goodsId) {
  GoodsInfo* info = GoodsInfoFinder::byId(goodsId).record();
  // A row of id 0 is no goods either.
  return info && info->getId() != 0 ? info : nullptr;
}

std::string GoodsDao::findGoodsPath(int goodsId) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  // Goods with their own picture are matched by exact id first, then the weapon and stone ranges
  // use the id as an index into their icon key.
  switch (goodsId) {
    case kGold:
      return dictionary->findInfoPathValue("LIBAO_GOLD");
    case kDiamond:
      return dictionary->findInfoPathValue("LIBAO_MEDEL");
    case kGrenade:
      return dictionary->findInfoPathValue("PROPICON", 10001);
    case kBloodBag:
      return dictionary->findInfoPathValue("PROPICON", 10002);
    case kBigSkill:
      return dictionary->findInfoPathValue("PROPICON", 10003);
    case kWingmanDebris:
      return dictionary->findInfoPathValue("WINGMAN_SUIPIAN_PATH");
    case 1110:
      return dictionary->findInfoPathValue("SKIN_ORIGINAL_PATH");
    case 1120:
      return dictionary->findInfoPathValue("SKIN_HUNTSMAN_PATH");
    case 1140:
      return dictionary->findInfoPathValue("SKIN_ROBOT_PATH");
    default:
      break;
  }
  if (inRange(goodsId, 10, 50))
    return dictionary->findInfoPathValue("SQ", goodsId);
  if (inRange(goodsId, 110, 151))
    return dictionary->findInfoPathValue("PISTOLICON", goodsId);
  if (inRange(goodsId, 210, 250))
    return dictionary->findInfoPathValue("KNIFEICON", goodsId);
  // Stone indexes start at 0: 501 reads index 0 and 506 reads index 5.
  if (isStone(goodsId))
    return dictionary->findInfoPathValue("STONEICON", goodsId - kFirstStone);
  // Everything else, such as armour, pieces and the other skins, shares the icon of stone 506.
  return dictionary->findInfoPathValue("STONEICON", 5);
}

int GoodsDao::getTheRestOfTheDefenseValue(int amount) {
  PlayerProps* armour = getPlayerProps(kArmour);
  if (!armour)
    return amount;
  const int cap = armour->getGoodsInfo()->getPower();
  if (armour->getNum() == cap)
    return amount;
  // With a cap of 100 and 80 held, adding 50 gives 130: 100 is stored and 30 answered. A negative
  // amount stops at 0, so 80 and -100 store 0 and answer 0.
  const int sum = std::max(0, static_cast<int>(armour->getNum()) + amount);
  int rest = 0;
  if (sum > cap) {
    rest = sum - cap;
    armour->setNum(cap);
  } else {
    armour->setNum(sum);
  }
  // A failed save is only logged; the rest is still answered from the count set in memory.
  if (!saveOrUpdate(armour, true))
    LOG_ERROR("the armour count %d is not saved", static_cast<int>(armour->getNum()));
  return rest;
}

void GoodsDao::repairPropsAction(int goodsId, int /*unused*/) {
  // This lookup does not create the row: goods the player has no row for stay without one.
  PlayerProps* row = lookUpPlayerProps(goodsId).record();
  if (!row)
    return;
  if (goodsId == kArmour)
    row->setNum(0);
  if (!saveOrUpdate(row, true))
    LOG_ERROR("goods %d: the repaired count is not saved", goodsId);
}

float GoodsDao::getPropsCoefficient(int kind, int level) {
  // Level 9 reads index 9 and level 10 reads index 0; a negative level is passed on as it is.
  const int index = level > kLastCoefficientLevel ? 0 : level;
  return DictionaryDao::getInstance()->getModulus(kind, index);
}

void GoodsDao::updatePlayerMarket() {
  // The delete and the inserts below are not written one by one; the commit at the end writes them
  // together.
  if (!database()->delAll(PlayerMarket::CLAZZ, false)) {
    // New offers beside the old ones would give a type two offers.
    LOG_ERROR("the old market cannot be cleared: the market is not rebuilt");
    return;
  }
  for (int type = 1; type <= kMarketTypes; ++type) {
    // Every offer of the type is read and one is drawn with the game's seeded random source,
    // so a replayed run builds the same market.
    const ModelArray offers = database()->findByPropetries(
        RandMarketInfo::CLAZZ, "SELECT * FROM RandMarketInfo WHERE type = ? ORDER BY id",
        {std::int64_t{type}}, false);
    if (offers.empty()) {
      LOG_WARNING("the market has no offer of type %d", type);
      // The remaining types are still drawn, so the market can hold fewer rows than there are
      // types.
      continue;
    }
    const auto pick = UtilMath::getRandNumber(static_cast<int>(offers.size()), 0);
    const engine::RefPtr<PlayerMarket> offer = engine::makeRef<PlayerMarket>();
    offer->setID(-1);
    offer->getRandMarketInfo()->copyWiteOther(offers.at(pick));
    offer->setIsBuy(0);
    if (!database()->saveByAutoIncrement(offer.get(), false))
      LOG_ERROR("the market offer of type %d is not saved", type);
  }
  if (!database()->commit())
    LOG_ERROR("the new market is not saved whole; the rest stays queued");
}

ModelArray GoodsDao::getPlayerMarketInfo() {
  ModelArray rows = database()->findAll(PlayerMarket::CLAZZ);
  // The rebuild is tried once. If it stores nothing, the second read is empty too, and the caller
  // gets an empty list.
  if (rows.empty()) {
    updatePlayerMarket();
    rows = database()->findAll(PlayerMarket::CLAZZ);
  }
  return rows;
}
