// The pre-battle items: the configuration table `ReadyInfo` (ids up to 9 are offered before a
// battle, ids above 9 form the pool of the random draw) and the owned counts of the save table
// `PlayerReady`, one row per item.
//
// Consumption: at battle start `setConsumeAllPlayerReady` takes one unit of every owned item
// with an id from 1 to 30 and remembers, per item asked, whether the battle has it (a
// `ConsumeBUFF` entry). During the battle `getPlayerReady` answers from those entries, so the
// battle keeps the items it started with whatever is bought or spent meanwhile. The entries
// live until `cleanUseUpBUFFList` (at construction, battle start and battle teardown). A unit
// is taken only when its new count is written: an item whose count cannot be saved is not
// active in the battle and keeps its count.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <map>
#include <optional>

#include "Dao/BaseDao.h"
#include "Dao/ConsumeBUFF.h"
#include "Model/Base/ModelBase.h"

class PlayerReady;
class ReadyInfo;

class ReadyInfoDao : public BaseDao {
 public:
  static constexpr int kLastOfferedItem = 9;
  static constexpr int kLastConsumedItem = 30;
  // The id of the item `getRandReadyInfo` answers when the pool has no row.
  static constexpr int kEmptyPoolId = -2;

  [[nodiscard]] static ReadyInfoDao* getInstance();

  // Battle start: empties the consumption cache, then takes one unit of every owned item with
  // an id from 1 to 30 (see getPlayerReady) and lets go of the rows kept by setPlayerReadyNum.
  void setConsumeAllPlayerReady();
  // The item the running battle has, or null. The first question about an item in a battle
  // decides: with `consume` and a count above 0 one unit is taken and written at once and the
  // item is the battle's; otherwise (also on a first question without `consume`) the item is
  // not available for the rest of the battle.
  [[nodiscard]] ReadyInfo* getPlayerReady(int readyInfoId, bool consume);
  // Empties the consumption cache; the flag is not read.
  void cleanUseUpBUFFList(bool unused = false);

  // The items offered before a battle (ids up to 9) and the pool (ids above 9), by id.
  ModelArray getReadyInfoList();
  ModelArray getOtherReadyInfoList();
  // Every owned-count row.
  ModelArray getAllPlayerReadyList();
  // The row of the item, or of the row id: a record with id -1 when missing, null when the
  // read failed.
  [[nodiscard]] PlayerReady* findPlayerReadyByReadyInfoId(int readyInfoId);
  [[nodiscard]] PlayerReady* findPlayerReadyById(int id);
  // The items whose table column "type" is the value (the failure screen's offers are type 1).
  ModelArray findReadyByType(int type);
  // The item of that id, or null.
  [[nodiscard]] ReadyInfo* getReadyInfoById(int id);
  // Sets the owned count of the item to `number` (not an addition) and writes it at once; an
  // item without its row gets one. False when the write fails (logged).
  [[nodiscard]] bool addBuff(int readyInfoId, int number);
  // Adds `delta` to the row at position `index` of every owned-count row (read once and kept
  // until the next battle start) and writes it at once; the row of id 1 is first pointed at
  // `info` with a count of 0. An index outside the rows changes nothing. False when nothing
  // was written.
  [[nodiscard]] bool setPlayerReadyNum(int index, ReadyInfo* info, int delta);
  // An item of the pool drawn by its "chance" (the game's weighted draw); an item of id -2
  // when the pool has no row; null when the table cannot be read.
  [[nodiscard]] ReadyInfo* getRandReadyInfo();

 private:
  ReadyInfoDao();
  // Takes one unit of the row for the battle: true when the new count was written.
  [[nodiscard]] static bool takeOneUnit(PlayerReady* row);

  std::map<int, ConsumeBUFF> consumed_;
  std::optional<ModelArray> allRows_;
};
