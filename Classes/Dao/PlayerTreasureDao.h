// The timed treasure boxes: the slots of the save table `PlayerTreasure` (a box 810 to 813 per
// slot, 0 an empty slot; a slot is usable from its "vipLevel" on), the boxes' contents in
// `TreasureInfo` (several rows per box kind, each a reward variant, the first giving the time a
// started box needs), the box drop of a won battle and the opening of a box.
//
// A box is started (`openTime` = the device time in seconds), and opened when the caller says
// so (ready by time, sped up or paid for). Every change of a slot is written at once; a write
// that fails leaves the slot in memory as it was and is logged. Opening or throwing away a box
// empties its slot in the file before the box pays or is taken, so a slot that cannot be emptied
// pays nothing and cannot pay twice.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <map>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerTreasure;
class TreasureInfo;

class PlayerTreasureDao : public BaseDao {
 public:
  static constexpr int kFirstBox = 810;
  static constexpr int kBoxKinds = 4;

  [[nodiscard]] static PlayerTreasureDao* getInstance();

  // Every slot row, in table order.
  ModelArray getAllPlayerTreasure();
  // The reward variants of a box kind, in table order.
  ModelArray getTreasureByBoxId(int box);
  // Puts the box in the first empty slot usable at the player's VIP level and writes it at
  // once; false when no such slot exists (or the write fails).
  [[nodiscard]] bool addTreasure(int box);
  // Starts the slot's box now; reports "open_box" and posts "check_tips". False for a null or
  // empty slot, or when the write fails.
  [[nodiscard]] bool openTreasure(PlayerTreasure* slot);
  // Moves the start of the slot's box by the seconds (below 0 brings it closer to ready).
  // False for a null slot or when the write fails.
  [[nodiscard]] bool addTreasureTime(PlayerTreasure* slot, int seconds);
  // The seconds a started box of the kind needs (its first variant's), -1 for a kind without
  // variants. The boxes page and the red dot both time a box by it.
  int openSeconds(int box);
  // The red dot of a slot: a box not started yet, or one whose time has run (`openSeconds`).
  // With a null slot: whether any slot shows it.
  [[nodiscard]] bool isShowTreasureTips(PlayerTreasure* slot);
  // The box drop of a won battle: when the save key "isBoxOpen" is not 0, half of the battles
  // drop a box, of the kind chosen by the configuration keys "chest1_pro" to "chest4_pro"
  // (cumulative bounds out of 10000); the box is granted with its dialog. Answers the box
  // dropped, 0 for none.
  int getRandTreasureBox();
  // Throws away a box that was not started: empties its slot, then takes one of its box goods.
  // False for a null, empty or started slot, or when the slot cannot be emptied.
  [[nodiscard]] bool removeTreasure(PlayerTreasure* slot);
  // Opens the slot's box and pays one variant of its kind, chosen evenly: empties the slot,
  // takes one of its box goods, grants the variant's items and shows them together; posts
  // "check_tips". `paid` says whether diamonds opened it (reported apart). False for a null or
  // empty slot, a kind without variants, or when the slot cannot be emptied (nothing paid).
  [[nodiscard]] bool getTreasureReward(PlayerTreasure* slot, bool paid);

 private:
  PlayerTreasureDao() = default;

  // Writes the slot with the box and start time; on failure puts the old values back in memory.
  [[nodiscard]] bool writeSlot(PlayerTreasure* slot, int box, int openTime);
  // The box kind of a second drop roll, 0 for none.
  static int boxOfRoll(int roll);
  // Grants the variant's items without dialogs; answers what they credited.
  static std::map<int, int> grantItems(const TreasureInfo& variant);
};
