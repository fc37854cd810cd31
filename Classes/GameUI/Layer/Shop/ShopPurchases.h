// The purchases of the mall and the shop, shared by both and by their cells. None keeps any
// state of a screen: each closure handed to the pay call captures, at the press, the values it
// shows (the pack's id and diamonds, the card's pay type), so an answer that comes after a page
// switch, a second press or the dialog's close shows what was bought and touches no screen.
//
// Real money goes only through `JniService::toPay`, which refuses a purchase while one is in
// flight: a second press then starts and shows nothing. With "code_type" 4 the reorder id rides
// along (the five-argument form). Gold packs and market offers are paid in the game's
// currencies; their spend and their grant are written in one transaction, so a refused write
// or a grant that gives nothing (a box with no free slot) takes nothing.
//
// Stateless. GL thread only.
#pragma once

#include <functional>

#include "Model/Base/ModelBase.h"

class PlayerMarket;
class ShopInfo;

class ShopPurchases {
 public:
  enum class Result {
    kDone,        // bought (or claimed); the goods are shown
    kNoDiamonds,  // not enough diamonds: the message is shown, nothing spent
    kNoGold,      // not enough gold: the message is shown, nothing spent
    kRefused,     // nothing bought: not on sale, bought already or a refused write (logged)
  };

  // The `ShopInfo` packs of page 1 (gold) or 2 (diamonds), in their order.
  static ModelArray packsOf(int page);
  // A gold pack: its price in diamonds (truncated) for usenum + moreAdd gold.
  static Result buyGoldPack(const ShopInfo& pack);
  // Starts the pay call of the diamond pack at the position (1 to 6); a position without a
  // pay type sells nothing (logged). On success the pack's id is posted as "send_event" and its
  // usenum + moreAdd diamonds are shown (the purchase fulfilment added them).
  static void buyDiamondPack(const ShopInfo& pack, int position);
  // Starts the pay call of the month card of pay type 16 or 15; on success the card's grant
  // (`MonthCardPurchase::grant`).
  static void buyMonthCard(int payType);
  // Today's reward of the card (`PayInfoDao::rewardCard`), with "gq_rewards"; kRefused when
  // nothing was granted.
  static Result claimMonthCard(int payType);
  // A market offer: its price in diamonds (price type 1) or gold (2) for its goods; the row is
  // marked bought in the same transaction. Any other price type, or a row bought already,
  // sells nothing.
  static Result buyMarketOffer(PlayerMarket& row);
  // A renewal of the market for "refresh_market_cost" diamonds; false when not enough or not
  // saved.
  [[nodiscard]] static bool payForRefresh();

  // Whether a shortfall of diamonds turns a screen to its diamond page ("code_type" not 3 or 6).
  [[nodiscard]] static bool shortfallOpensDiamonds();

 private:
  // The pay call with or without the reorder id, by "code_type".
  static void pay(int sdkId, int payType, int reorderId, const std::function<void()>& success);
};
