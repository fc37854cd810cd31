// The drop tables props are rolled from, and the rules of one roll.
//
// A drop table is the list of `DropConfigInfo` rows of one `configType`; each row offers the
// `GoodsDropInfo` rows of its `goodsDropType`. Both lists are read from the database once per
// number and kept for the whole run, a number without rows too, so later rolls read nothing.
//
// The candidates of a roll are the offered rows in order, leaving out the rows of type
// kWeaponBoundType whose goods id is not a weapon the player carries in slot 1 or 2
// (`weaponSet`, refilled by `loadParameters` when a battle starts) and the rows with an id above
// kNoticeBoundIdsAbove while no notice of type kNoticeBoundType exists. Each draw takes a
// candidate by weight with the game's shared rule (`WeightedChoice`: every candidate wins on as
// many draws as it weighs; when all weigh 0 the first one is taken).
//
// Process-wide statics, empty at load. GL thread only.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "Model/Base/ModelBase.h"

class GoodsDropInfo;

class PropDropTables {
 public:
  // Rows bound to a weapon: their goods id is the weapon's id.
  static constexpr int kWeaponBoundType = 2;
  // Rows with an id above this drop only while a notice of kNoticeBoundType exists.
  static constexpr int kNoticeBoundIdsAbove = 80000;
  static constexpr int kNoticeBoundType = 7;
  // The weapon slots whose weapons the bound rows follow.
  static constexpr int kFirstWeaponSlot = 1;
  static constexpr int kSecondWeaponSlot = 2;

  using RowCache = std::map<int, ModelArray>;

  // Drop table number to its `DropConfigInfo` rows; goods drop type to its `GoodsDropInfo` rows.
  static RowCache& dropConfigTypeCache();
  static RowCache& goodsDropTypeCache();
  // The weapon ids carried in slots 1 and 2.
  static std::set<int>& weaponSet();

  // Refills `weaponSet` from the player's slots 1 and 2 (an empty slot, below 1, is left out).
  static void loadParameters();
  // The rows of the table that may drop now, in order. The answer is reused by the next call.
  static const std::vector<GoodsDropInfo*>& candidates(int configType);
  // The candidate one draw from the game's random source takes, or null when there is none.
  [[nodiscard]] static GoodsDropInfo* draw(const std::vector<GoodsDropInfo*>& candidates);
  // The candidate the draw value takes (0 to the total weight less 1, -1 when all weigh 0), or
  // null when there is none.
  [[nodiscard]] static GoodsDropInfo* candidateFor(const std::vector<GoodsDropInfo*>& candidates,
                                                   int drawValue);
  // The sideways speed the draw of that number (from 0) throws its prop with: 0.8 per place in
  // a round of eight, to the left for odd numbers.
  static float throwVx(int drawNumber);

 private:
  static const ModelArray& configRows(int configType);
  static const ModelArray& goodsRows(int goodsDropType);
  static const std::vector<int>& weightsOf(const std::vector<GoodsDropInfo*>& candidates);
  [[nodiscard]] static GoodsDropInfo* at(const std::vector<GoodsDropInfo*>& candidates, int index);
  // Whether the row may drop; `noticeBoundOpen` is asked only for a notice-bound row.
  [[nodiscard]] static bool mayDrop(const GoodsDropInfo& row, int& noticeBoundOpen);
};
