// The player's economy: gold and diamonds (cached here, mirrored into the save dictionary
// under "money" and "medal"), the spend checks with their refusal messages (told to the message
// presenter), the equipment slots and the player's power.
//
// Every change of gold or diamonds goes through `addMoney` / `addDiamond`, which clamp at 0 and
// write the new balance to the save at once, or with `now` false (a battle or a tutorial step)
// at the next commit; a diamond spend writes its tally ("cost_diamond") with the balance. Once
// written (or queued), the change is reported to analytics ("get_goods" events 900001/910001
// and 900002/910002), taken as the balance and, unless a battle runs unpaused, posted as
// "update_diamond_gold" and "check_tips" with the gold or diamond achievements advanced. A
// write the save refuses is logged as an error and leaves everything as it was; the answer
// says whether the change was taken.
//
// The player's `Player` record (row 1) is held here with one reference, read (and made when the
// save lacks it) by `PlayerDao::initPlayer` at every `init`.
//
// Equipment slots are save keys: 0 the knife ("weaponIdKey1"), 1 and 2 the guns
// ("weaponIdKey2", "weaponIdKey3"), 5 the wingman ("Equipment_Wingman_ID"), 6 the skin
// ("usingUserSkinId"); any other slot s reads "weaponIdKey%d" with s + 1. 0 means empty.
//
// Singleton made and initialised on first use, never released. GL thread only.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class PayInfo;
class Player;

class PlayerService : public engine::Ref {
 public:
  static constexpr int kKnifeSlot = 0;
  static constexpr int kFirstGunSlot = 1;
  static constexpr int kSecondGunSlot = 2;
  static constexpr int kWingmanSlot = 5;
  static constexpr int kSkinSlot = 6;

  static PlayerService* getInstance();

  // Re-reads the player's row (`PlayerDao::initPlayer`), then gold, diamonds and the
  // remove-advertising flag from the save dictionary.
  void init();

  // The player's row; null when the save could not give it.
  Player* getPlayer() const { return player_.get(); }
  void setPlayer(Player* player);

  int getMoney() const { return money_; }
  int getDiamond() const { return diamond_; }
  bool isBuyDeleteAdvert() const { return buyDeleteAdvert_; }

  [[nodiscard]] bool addMoney(const int& amount, bool now);
  [[nodiscard]] bool addDiamond(int amount, bool now);

  // Whether the gold held is at least |amount|; otherwise false, with the "NEEDMONEY" message
  // when `message` is set.
  bool isThereEnoughMoney(int amount, bool message);
  // A price is a negative amount: true when amount >= 0 or the diamonds held are at least
  // -amount; otherwise false, with the "NEEDMEDAL" message when `message` is set.
  bool isMoreDiamond(int amount, bool message);
  // Whether the owned count of the goods is at least |n|.
  bool isMoreStrengthenStone(int goodsId, int n);

  int getEquipmentWeaponId(int slot);
  // Writes the slot's key at once; slot 5 goes to `setEquipmentWingmanid`.
  void setEquipmentWeaponId(int slot, int id);
  // Writes "Equipment_Wingman_ID" at once, then posts "wingman_update" with the old id and
  // with the new one.
  void setEquipmentWingmanid(int id);

  // The highest damage per second among the weapons of slots 0 to 2.
  int getMaxDps();
  // The player's power: over slots 0 to 2, the largest int(sqrt(dps x int(max hp x 1.5)) x
  // 5); with `save` the player's leaderboard score is raised to it (never lowered).
  int getPower(bool save);

  // ---- purchase fulfilment ----
  // A purchase is booked once: its price goes to the spending totals ("activity_cost_rmb",
  // "today_cost_rmb") and to the VIP total ("BuyCount"), its pay type is counted
  // ("payInfoNum_%d") and a diamond pack (pay types 5 to 8, 20, 21) adds the diamonds of its
  // shop offer and switches the adverts off. The writes of one purchase share one transaction.
  //
  // The shared booking step of a purchase the game started: analytics, the pack's diamonds and
  // the pay type's count; the price and diamonds are kept for `buySuccessFc`. False, with
  // nothing booked, for a pay type without a `PayInfo` row or a save that refused the writes.
  bool setSuccess(int payType);
  // The booking of a purchase the game started, once the store confirmed it: `setSuccess`,
  // then the spending totals; the VIP total takes the pack's diamonds when the property
  // "code_type" is 5, else its price. The buying screen's own callback grants the goods.
  void buySuccessFc(int payType);
  // An order the Java side delivered on its own (a decimal text N: 101 to 299 is `PayInfo` 25
  // with gift key N, 301 to 399 is `PayInfo` 26 with gift key N, any other N is `PayInfo` N):
  // grants its goods and books it. During an unpaused battle it waits in the save instead
  // (`saveBuyOrder`). Answers 1 when granted, 0 when it waits, was set aside (no `PayInfo`
  // row) or the save refused the grant (then it waits too, so a paid order is never lost).
  int reorder(const std::string& order);
  // Appends the order to the waiting orders and starts the 10 s retry.
  void saveBuyOrder(const std::string& order);
  // Outside an unpaused battle: grants the first waiting order, removing it from the list in
  // the same transaction; a first order without a `PayInfo` row is set aside instead, so the
  // ones behind it go on. Stops the retry once nothing waits.
  void checkBuyOrder();
  // Grants, unshown, the goods of the gift bag's item slots 0 to 6.
  void addBuySure(int giftBagId);
  float getLastBuyPrice() const { return lastBuyPrice_; }
  int getLastBuyDiamond() const { return lastBuyDiamond_; }

 private:
  enum class OrderSource { kDelivered, kFirstWaiting };
  int fulfilOrder(const std::string& order, OrderSource source);
  // The goods of the order's pay type; false when nothing could be granted.
  bool grantOrderGoods(PayInfo* pay, int giftKey);
  bool grantUpgradeOffer(int giftKey);
  bool grantGiftPack(PayInfo* pay, int giftKey);
  // The spending totals and the VIP total of one purchase; false when the save refused them.
  bool bookSpending(double vipAmount, float price);
  bool switchAdvertsOff();

  float lastBuyPrice_ = 0.0f;
  int lastBuyDiamond_ = 0;
  // ---- end of purchase fulfilment ----

 private:
  PlayerService() = default;

  static bool battleRunsUnpaused();
  static int weaponDps(int weaponId);
  // Writes the diamond balance, and the spend tally for a spend, together; false when refused.
  [[nodiscard]] bool saveDiamonds(int balance, int amount, bool now);
  void saveScore(int power);

  engine::RefPtr<Player> player_;
  int money_ = 0;
  int diamond_ = 0;
  bool buyDeleteAdvert_ = false;
};
