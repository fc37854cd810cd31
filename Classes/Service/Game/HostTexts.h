// The structured texts the Java side pushes to the game, parsed here with their effects:
//
// - the store's product list: records separated by "|", each with the labelled fields
//   "productId = ID;", "price = TEXT;" and "price_amount = NUMBER;" in any order. Each store
//   product ("kordu_duskvolley_00" to "_14") stands for one or more `PayInfo` rows, whose shown
//   price and amounts take the store's; the shop offer or gift pack each row sells takes them
//   too (a pack with a discount also gets its price before the discount).
// - rewards: entries "GOODS,COUNT" separated by ";" (empty entries skipped). Only goods of the
//   catalogue (`GoodsInfo`) with a count from 1 to `kMaxRewardCount` are granted, unshown, in
//   the order of the text; every other entry is logged and dropped. A text of more than
//   `kMaxRewardEntries` entries, or whose entries together give more than `kMaxRewardTotal` of
//   one goods, is refused whole with a warning: nothing of it is granted. A reward comes from
//   outside the battle, so it is written at once and whole even during a battle
//   (`OutsideGrant`).
// - leaderboard names: names separated by "@@##", empty ones dropped.
//
// Stateless; the writes go through the Daos. GL thread only.
#pragma once

#include <string>
#include <vector>

class HostTexts {
 public:
  // The most of one goods a single reward entry may give.
  static constexpr int kMaxRewardCount = 1000000;
  // The most entries a reward text may hold: a reward names a handful of goods.
  static constexpr int kMaxRewardEntries = 100;
  // The most of one goods all the entries of a reward text may give together.
  static constexpr int kMaxRewardTotal = 10 * kMaxRewardCount;

  // Applies every record of the product list; unknown products and missing rows change
  // nothing.
  static void applyProductList(const std::string& products);
  static void grantRewards(const std::string& rewards);
  static std::vector<std::string> splitNames(const std::string& names);

  // The pay ids a store product stands for: the first one and how many follow it (pay id 0,
  // which has no row, for an unknown product).
  struct PayIds {
    int first = 0;
    int count = 1;
  };
  static PayIds payIdsOf(const std::string& productId);
};
