// Everything the player can receive or spend is a goods id, and every reward, purchase, drop
// and exchange of the game grants it through `addGoods`:
//
//   1 gold, 2 diamonds                     the player service's currencies
//   10-50, 110-151 guns, 210-250 knives    the weapon's "PlayerWeapons" row (bought: pieces;
//                                          one on try-out or locked after it becomes owned)
//   301-499 wingmen (kind id / 10)         the kind's "Wingman" row (owned kind: debris, goods 7)
//   810-813 treasure boxes                 a "PlayerTreasure" slot each, and the count
//   1110-1160 character skins              the skin's "UserSkin" row
//   any other id                           a counted item, one "PlayerProps" row per goods id
//                                          (3 grenades, 4 blood bags, 5 armour, 6 big-skill
//                                          charges, 501-506 stones, 701-705 pieces, 803 daily
//                                          activity points, also credited to 804 weekly ...)
//
// The answer of `addGoods` maps each goods id to the count really credited: a grant that does
// not reach the player (a skin without its row, a box without a free slot, a weapon or wingman
// without its configuration, a write that failed) is not in it, so no dialog shows goods that
// never arrived; a failed write is logged as an error and the grant has no further effects
// (the record in memory keeps the change, so a later write of the same row that succeeds
// carries it).
// While the database layer queues writes (`DataBaseService::writesQueued`: a battle or a
// tutorial step) the writes wait for the next `DataBaseService::commit`; their effect on the
// records in memory is immediate. A counted item's new row that waits for the
// commit is held here (one reference) and answered by the lookups until the commit has written
// it, so a second grant before the commit adds to it instead of writing a second first count.
//
// Also here: the counted items' rows, the goods catalogue and icon paths, the armour cap, the
// props' price coefficients and the random daily market ("PlayerMarket", one offer per type
// 1 to 14 of "RandMarketInfo").
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <map>
#include <string>

#include "Dao/BaseDao.h"
#include "Model/Base/Lookup.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"

class GoodsInfo;
class PlayerProps;

class GoodsDao : public BaseDao {
 public:
  static constexpr int kGold = 1;
  static constexpr int kDiamond = 2;
  static constexpr int kGrenade = 3;
  static constexpr int kBloodBag = 4;
  static constexpr int kArmour = 5;
  static constexpr int kBigSkill = 6;
  static constexpr int kWingmanDebris = 7;
  static constexpr int kFirstStone = 501;
  static constexpr int kFirstPiece = 700;  // a weapon's piece is 700 + its mark
  static constexpr int kDailyActivity = 803;
  static constexpr int kWeeklyActivity = 804;
  static constexpr int kMarketTypes = 14;

  [[nodiscard]] static GoodsDao* getInstance();

  [[nodiscard]] static bool isWeapon(int goodsId);
  [[nodiscard]] static bool isWingman(int goodsId);
  [[nodiscard]] static bool isTreasureBox(int goodsId);
  [[nodiscard]] static bool isSkin(int goodsId);
  [[nodiscard]] static bool isStone(int goodsId);
  [[nodiscard]] static bool isPiece(int goodsId);

  // Grants (count > 0) or takes (count < 0, counted goods only) the goods; `show` lets the
  // grant open its dialog. Answers what was credited; empty for goods 0 or count 0. While a
  // stage's hidden section is played (`HiddenSectionTally`), gold in any amount and other goods
  // granted one at a time count for the section's result.
  std::map<int, int> addGoods(int goodsId, int count, bool show);

  // What a count change did: the new count, and whether it was saved (or queued).
  struct PropsChange {
    int count = 0;
    bool saved = false;
  };
  // Adds the count to the goods' row (created when missing, never below 0) and saves it with
  // the `now` flag.
  [[nodiscard]] PropsChange changePlayerProps(int goodsId, int count, bool now);
  // The same, answering the new count; a save that fails is logged as an error.
  int setPlayerProps(int goodsId, int count, bool now);
  // The row, created with count 0 when missing (null only when the save cannot be read).
  [[nodiscard]] PlayerProps* getPlayerProps(int goodsId);
  // The row as read: a record with id -1 when missing, null when the save cannot be read.
  [[nodiscard]] PlayerProps* getPlayerPropsById(int goodsId);
  // The same read, found (a new row that waits for the commit included), missing or failed.
  Lookup<PlayerProps> lookUpPlayerProps(int goodsId);
  // The owned count (a missing row is created first).
  int getPlayerPropsNumById(int goodsId);
  // The same two reads under the names the battle uses.
  int getGamePlayerPropsNumById(int goodsId) { return getPlayerPropsNumById(goodsId); }
  [[nodiscard]] PlayerProps* getGamePlayerPropsById(int goodsId) {
    return getPlayerPropsById(goodsId);
  }
  ModelArray getPlayerPropsList();
  // Writes the row: every goods count is written here, and told to `EconomyWatch` once taken.
  [[nodiscard]] bool saveOrUpdate(PlayerProps* row, bool now);

  // The catalogue row (cached): a record with id -1 when missing. `getGoodsObject` answers
  // null for a missing row and for a record whose id is 0.
  [[nodiscard]] GoodsInfo* findById(int goodsId);
  [[nodiscard]] GoodsInfo* getGoodsObject(int goodsId);
  // The icon path of the goods ("" when its resource key has no path).
  std::string findGoodsPath(int goodsId);

  // Adds the amount to the armour (goods 5), capped by the `power` of its catalogue row: the
  // part above the cap is answered back (the whole amount when the armour is already full).
  int getTheRestOfTheDefenseValue(int amount);
  // Empties the armour (goods 5); other goods are saved unchanged.
  void repairPropsAction(int goodsId, int unused);
  // The price coefficient of a prop kind (3 grenades, 4 blood bags, 5 armour) at a level;
  // levels above 9 read level 0.
  float getPropsCoefficient(int kind, int level);

  // Rebuilds the market: one random offer of each type 1 to 14 (a type without offers is left
  // out), not bought yet.
  void updatePlayerMarket();
  // The market rows, built first when there are none.
  ModelArray getPlayerMarketInfo();

 private:
  GoodsDao() = default;
  ~GoodsDao() override;

  void keepPending(PlayerProps* row);

  std::map<int, engine::RefPtr<PlayerProps>> pendingInserts_;
};
