// The reward of a redeem code as the server's "checkCDkey" reply names it, checked whole before
// any of it is granted, and its grant.
//
// The reply is a list of `CDKey` records; the first one counts:
//   - a gift id other than 0: the `TriggerGiftBagInfo` row of that id, its `GiftBagInfo` pack
//     and the pack's non-empty item slots (`GiftBagItemsInfo` rows) make the goods;
//   - gift id 0: the record's non-empty item slots (id 0 is an empty slot) make the goods.
// Goods of one id are summed. The reward is refused whole when any part is bad: an offer, pack
// or item row that does not exist, a goods id that names no `GoodsInfo` row, a count that is
// not above 0, or no goods at all; a refusal is logged with its reason.
//
// Stateless. GL thread only (it reads the configuration and writes the save).
#pragma once

#include <map>

#include "Model/Base/ModelBase.h"

class RedeemCodeReward {
 public:
  using Goods = std::map<int, int>;
  // The analytics event every gift-pack reply and every plain-goods reward reports.
  static constexpr int kAnalyticsEvent = 840000;

  struct Checked {
    // Nothing at all in the reply: no record.
    bool empty = true;
    // The record's gift id (0 for plain goods).
    int giftId = 0;
    // The goods to grant; empty when the reward was refused.
    Goods goods;
  };

  // Reads the reply's first record and checks its reward (see above).
  [[nodiscard]] static Checked check(const ModelArray& records);
  // Grants the goods in one save step, unseen by the grant dialogs; false (logged) when the
  // step did not commit, and then nothing of it is kept.
  [[nodiscard]] static bool grant(const Goods& goods);
  // Reports the analytics event of a reply: the gift id, "0" for plain goods.
  static void report(int giftId);
};
