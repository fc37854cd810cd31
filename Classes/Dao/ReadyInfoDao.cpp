/*
 * Keeps the player's pre-battle items: it reads the configured items, writes the owned counts and
 * settles which items the running battle has. At battle start setConsumeAllPlayerReady asks
 * getPlayerReady once per item id, and the answers stay in consumed_ until the cache is emptied.
 * allRows_ is a second, separate cache that serves setPlayerReadyNum as a list of positions. Count
 * changes go through the row's record and are saved at once, and callers learn of a failed save
 * from the answer.
 */
#include "Dao/ReadyInfoDao.h"

#include <cstdint>

#include "Dao/RandomRows.h"
#include "Model/Config/ReadyInfo.h"
#include "Model/Data/PlayerReady.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/PlayerReadyFinder.h"
#include "Service/DataBase/Finders/ReadyInfoFinder.h"
#include "engine/base/Log.h"

namespace {

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

ModelArray itemsWhere(const char* sql, int value) {
  return database()->findByPropetries(ReadyInfo::CLAZZ, sql, {SqlValue(std::int64_t{value})}, true);
}

}  // namespace

ReadyInfoDao* ReadyInfoDao::getInstance() {
  static ReadyInfoDao* instance = new ReadyInfoDao();
  return instance;
}

ReadyInfoDao::ReadyInfoDao() {
  cleanUseUpBUFFList();
}

void ReadyInfoDao::setConsumeAllPlayerReady() {
  // The cache must be empty before the loop: an entry left from the battle before would answer for
  // its item, and no unit would be taken for this one.
  cleanUseUpBUFFList();
  // Asked only to take each item's unit now; the battle reads the entries this leaves.
  for (int id = 1; id <= kLastConsumedItem; ++id) static_cast<void>(getPlayerReady(id, true));
  // Positions are read afresh at the next setPlayerReadyNum, so rows added since then get a
  // position too.
  allRows_.reset();
}

ReadyInfo* ReadyInfoDao::getPlayerReady(int readyInfoId, bool consume) {
  // A known entry decides alone, whatever `consume` says, so asking twice never takes two units.
  // An entry without a row is a remembered refusal and answers null.
  auto known = consumed_.find(readyInfoId);
  if (known != consumed_.end())
    return known->second.row ? known->second.row->getReadyInfo() : nullptr;
  ConsumeBUFF entry;
  entry.readyInfoId = readyInfoId;
  PlayerReady* row = PlayerReadyFinder::byReadyinfoid(readyInfoId).record();
  // takeOneUnit comes last because it writes: it runs only for a row that exists and has a count
  // above 0. If any test fails, the entry is still stored below, without a row, so an item bought
  // later in the battle does not become active.
  if (consume && row && row->getNumber() > 0 && takeOneUnit(row)) {
    entry.state = ConsumeBUFF::CONSUMED;
    entry.row = row;
  }
  // Read before the entry is moved into the map, since its contents may not be relied on
  // afterwards.
  ReadyInfo* answer = entry.row ? entry.row->getReadyInfo() : nullptr;
  consumed_.emplace(readyInfoId, std::move(entry));
  return answer;
}

// setNumberValue adds its argument to the count. With 3 owned, the record goes to 2 and is saved;
// if the save fails, adding 1 brings the record back to 3, so that memory agrees with the table.
bool ReadyInfoDao::takeOneUnit(PlayerReady* row) {
  row->setNumberValue(-1);
  if (database()->saveOrUpdate(row, true, true))
    return true;
  LOG_ERROR("pre-battle item %d: the count of row %d is not saved; the item stays unused",
            row->getReadyinfoid(), row->getId());
  row->setNumberValue(1);
  return false;
}

void ReadyInfoDao::cleanUseUpBUFFList(bool /*unused*/) {
  consumed_.clear();
}

ModelArray ReadyInfoDao::getReadyInfoList() {
  return itemsWhere("SELECT * FROM ReadyInfo WHERE id <= ? ORDER BY id", kLastOfferedItem);
}

ModelArray ReadyInfoDao::getOtherReadyInfoList() {
  return itemsWhere("SELECT * FROM ReadyInfo WHERE id > ? ORDER BY id", kLastOfferedItem);
}

ModelArray ReadyInfoDao::getAllPlayerReadyList() {
  return database()->findByPropetries(PlayerReady::CLAZZ, "SELECT * FROM PlayerReady ORDER BY id",
                                      false);
}

PlayerReady* ReadyInfoDao::findPlayerReadyByReadyInfoId(int readyInfoId) {
  return PlayerReadyFinder::byReadyinfoid(readyInfoId).recordOrBlank();
}

PlayerReady* ReadyInfoDao::findPlayerReadyById(int id) {
  return PlayerReadyFinder::byId(id).recordOrBlank();
}

ModelArray ReadyInfoDao::findReadyByType(int type) {
  return itemsWhere("SELECT * FROM ReadyInfo WHERE type = ? ORDER BY id", type);
}

ReadyInfo* ReadyInfoDao::getReadyInfoById(int id) {
  return ReadyInfoFinder::byId(id).record();
}

bool ReadyInfoDao::addBuff(int readyInfoId, int number) {
  const Lookup<PlayerReady> lookup = PlayerReadyFinder::byReadyInfo(readyInfoId);
  PlayerReady* row = lookup.recordOrBlank();
  if (!row)
    return false;
  // A blank record does not know its item yet. Without the id set here the saved row could not be
  // found by item later.
  if (lookup.missing()) {
    row->setReadyinfoid(readyInfoId);
    row->getReadyInfo()->setId(readyInfoId);
  }
  row->setNumber(number);
  if (database()->saveOrUpdate(row, true, true))
    return true;
  LOG_ERROR("pre-battle item %d: the count %d is not saved", readyInfoId, number);
  return false;
}

// `index` is a position counted from 0 in the list ordered by row id, not an id: with 5 rows, 0 to
// 4 are valid. The position is turned into a row id, and the row is then looked up again by that
// id.
bool ReadyInfoDao::setPlayerReadyNum(int index, ReadyInfo* info, int delta) {
  if (!allRows_)
    allRows_ = getAllPlayerReadyList();
  if (index < 0 || index >= static_cast<int>(allRows_->size())) {
    LOG_WARNING("pre-battle items: no row at position %d of %d", index,
                static_cast<int>(allRows_->size()));
    return false;
  }
  // The kept rows give the position only: the row itself is the one every other rule reads
  // and writes, so a count changed since the rows were kept is not written back over.
  const int rowId = static_cast<PlayerReady*>(allRows_->at(index))->getId();
  PlayerReady* row = PlayerReadyFinder::byId(rowId).record();
  if (!row)
    return false;
  if (row->getId() == 1) {
    // Tested before the row is touched, so a refused call leaves row 1 unchanged.
    if (!info) {
      LOG_WARNING("pre-battle items: row 1 needs the item it is pointed at");
      return false;
    }
    row->setReadyinfoid(info->getId());
    row->getReadyInfo()->copyWiteOther(info);
    // Clearing the count makes `delta` the whole new count: row 1 holding 4 of another item and a
    // delta of 2 ends at 2, not 6.
    row->setNumber(0);
  }
  row->setNumberValue(delta);
  if (database()->saveOrUpdate(row, true, true))
    return true;
  LOG_ERROR("pre-battle items: the count of row %d is not saved", row->getId());
  return false;
}

ReadyInfo* ReadyInfoDao::getRandReadyInfo() {
  // Tells a table that cannot be read (null) from a pool that is merely empty (the item with
  // kEmptyPoolId); the list alone would be empty in both cases.
  if (!database()->getConnet(ReadyInfo::CLAZZ))
    return nullptr;
  const ModelArray pool = getOtherReadyInfoList();
  if (pool.empty()) {
    auto* none = new ReadyInfo();
    // The new item belongs to the autorelease pool, so a caller that keeps it must retain it.
    none->autorelease();
    none->setId(kEmptyPoolId);
    return none;
  }
  return static_cast<ReadyInfo*>(RandomRows::pickWeighted(
      pool, [](ModelBase* item) { return static_cast<ReadyInfo*>(item)->getChance(); }));
}
