// What a bought month card gives, once per purchase, whichever road the purchase came by: the
// pay call's success (the mall's and the shop's card buttons) or an order the store delivered
// later (`PlayerService::grantOrderGoods`). The card's save row becomes claimable (status 1) and
// the card's purchase diamonds are added, in one transaction; then the diamonds are reported
// (reason 2), shown (`GoodsPresenter`) and "check_tips" and "reorder_update" are posted, so the
// screens that show the card refresh themselves. Nothing here depends on a screen.
//
// Stateless. GL thread only.
#pragma once

class MonthCardPurchase {
 public:
  // The grant of one purchase of the card of pay type 16 or 15; false (logged), with nothing
  // kept, for another pay type, a card without its configuration row or a refused write.
  [[nodiscard]] static bool grant(int payType);
};
