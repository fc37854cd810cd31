// The player's economy: gold and diamonds (cached here, mirrored into the save dictionary
// under "money" and "medal"), the spend checks with their refusal messages (told to the message
// presenter), the equipment slots, the player's power, the VIP purchase total with its level-up,
// the free wingman draw's badge and the daily bookkeeping keys.
//
// Every change of gold or diamonds goes through `addMoney` / `addDiamond`, which keep the
// balance from 0 to `kMaxBalance` (summed in 64 bits; a gain beyond the cap stores the cap and
// logs a warning) and write the new balance to the save at once, or with `now` false (a battle
// or a tutorial step) at the next commit; a diamond spend writes its tally ("cost_diamond",
// kept within the same cap) with the balance. Once written (or queued), the change is reported
// to analytics ("get_goods" events 900001/910001 and 900002/910002), taken as the balance and,
// unless a battle runs unpaused, posted as "update_diamond_gold" and "check_tips" with the gold
// or diamond achievements advanced. A write the save refuses is logged as an error and leaves
// everything as it was; the answer says whether the change was taken. `setMoney` /
// `setDiamond` change only the cache and tell no one; the game puts a rolled-back diamond
// balance back with `putBackDiamond`. Every balance taken or reloaded is told to `EconomyWatch`.
//
// The player's `Player` record (row 1) is held here with one reference, read (and made when the
// save lacks it) by `PlayerDao::initPlayer` at every `init`.
//
// Equipment slots are save keys: 0 the knife ("weaponIdKey1"), 1 and 2 the guns
// ("weaponIdKey2", "weaponIdKey3"), 5 the wingman ("Equipment_Wingman_ID"), 6 the skin
// ("usingUserSkinId"); any other slot s reads "weaponIdKey%d" with s + 1. 0 means empty.
//
// The VIP total ("BuyCount") is summed in double precision; a rise of the VIP level renews the
// day's VIP-boss challenges once per level gained and shows the VIP-up popup once
// (`VipUpPresenter`).
//
// Singleton made and initialised on first use, never released. GL thread only.
#pragma once

#include <limits>
#include <string>

#include "Dao/PlayerEquipment.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class PayInfo;
class Player;

class PlayerService : public engine::Ref {
 public:
  static constexpr int kKnifeSlot = PlayerEquipment::kKnifeSlot;
  static constexpr int kFirstGunSlot = PlayerEquipment::kFirstGunSlot;
  static constexpr int kSecondGunSlot = PlayerEquipment::kSecondGunSlot;
  static constexpr int kWingmanSlot = PlayerEquipment::kWingmanSlot;
  static constexpr int kSkinSlot = 6;

  // The most equipment slots `setEquipmentslot` unlocks.
  static constexpr int kMaxEquipmentSlots = 6;
  // The most gold, and the most diamonds, the player can hold: the save stores each as an int.
  static constexpr int kMaxBalance = std::numeric_limits<int>::max();

  [[nodiscard]] static PlayerService* getInstance();

  // Re-reads the player's row (`PlayerDao::initPlayer`), then gold, diamonds and the
  // remove-advertising flag from the save dictionary.
  void init();

  // The player's row; null when the save could not give it.
  [[nodiscard]] Player* getPlayer() const { return player_.get(); }
  void setPlayer(Player* player);

  // Balances and spend checks ------------------------------------------------------------
  int getMoney() const { return money_; }
  void setMoney(int money) { money_ = money; }
  int getDiamond() const { return diamond_; }
  void setDiamond(int diamond) { diamond_ = diamond; }
  // The diamond balance before a spend whose transaction rolled back, taken again.
  void putBackDiamond(int diamond);
  // The balances as the save holds them.
  static int getMoneyByDatabase();
  static int getDiamondByDatabase();

  [[nodiscard]] bool addMoney(const int& amount, bool now);
  [[nodiscard]] bool addDiamond(int amount, bool now);
  // Writes the cached gold under "money" (at once, or with the next commit); false, logged,
  // when the save refused it.
  [[nodiscard]] bool saveMoneyToDatabase(bool now);

  // Whether the gold held is at least |amount|; otherwise false, with the "NEEDMONEY" message
  // when `message` is set.
  [[nodiscard]] bool isThereEnoughMoney(int amount, bool message);
  // A price is a negative amount: true when amount >= 0 or the diamonds held are at least
  // -amount; otherwise false, with the "NEEDMEDAL" message when `message` is set.
  [[nodiscard]] bool isMoreDiamond(int amount, bool message);
  // Whether the owned count of the goods is at least |n|.
  [[nodiscard]] bool isMoreStrengthenStone(int goodsId, int n);
  // Skin spirit is not a currency of this game: never enough.
  [[nodiscard]] bool isThereEnoughSkinSpirit(int goodsId, int n, bool message);

  // Equipment ----------------------------------------------------------------------------
  int getEquipmentWeaponId(int slot);
  // Writes the slot's key at once; slot 5 goes to `setEquipmentWingmanid`.
  void setEquipmentWeaponId(int slot, int id);
  int getEquipmentWingmanId();
  // Writes "Equipment_Wingman_ID" at once, then posts "wingman_update" with the old id and
  // with the new one.
  void setEquipmentWingmanid(int id);
  // Whether the id is in the slot; slot -1 asks the knife and both gun slots.
  [[nodiscard]] bool isExistEquipmentWeapon(int slot, int id);
  // How many of the two gun slots hold a weapon.
  int getEquipmentWeaponNum();
  // The gun held first in battle ("currentweaponkey").
  int getCurrnetWeapon();
  void setCurrnetWeapon(int id);
  // Keeps the gun held first on an equipped gun: unchanged while it is the gun of slot 1 or
  // 2, else the gun of slot 1, else the gun of slot 2; unchanged when both are empty.
  void checkCurrnetWeapon();
  // Equips the best owned items (non-zero status and damage per second): the strongest knife
  // in slot 0 (the first of equals), the two strongest guns in slots 1 and 2 in row order (an
  // equal gun never displaces an earlier one), and the wingman of the highest quality step,
  // then the higher level (the first of equals). A slot without a candidate keeps its item.
  void autoEquipAll();
  // The unlocked equipment slots ("equipmentslot"); `setEquipmentslot` unlocks one more, at
  // most kMaxEquipmentSlots.
  int getEquipmentslot();
  void setEquipmentslot();

  // Power --------------------------------------------------------------------------------
  // The highest damage per second among the weapons of slots 0 to 2.
  int getMaxDps();
  // The player's power: over slots 0 to 2, the largest int(sqrt(dps x int(max hp x 1.5)) x
  // 5), the product taken in 64 bits; with `save` the player's leaderboard score is raised to
  // it (never lowered).
  int getPower(bool save);
  // A weapon's damage: the gun configuration's power when the weapon has no row, else the
  // row's attack at its level, cut to a whole number.
  int getWeaponsHurt(int weaponId);
  // Weapons above id 1000 need the VIP level id % 1000: true when the player has it (or the
  // id is below 1001), else false with the "VIPEXCLUSIVE2" message formatted with the level.
  [[nodiscard]] bool isBuyWeaponAction(int weaponId);
  // "wingmanPriceModulus%d" of the wingman's quality step, in hundredths.
  float getWingmanUpdateCoefficient(int wingmanId);

  // The free wingman draw's badge: once wingmen are open ("isWingmanOpen"), true when one of
  // the day's five free gold draws ("isGoldOneFree_1" to "_5") is untaken and more than
  // "gold_free_cd" seconds passed since the last ("freeByGoldTime"), or the day's free draw
  // ("Free_One_Number") is untaken, or a draw coupon (710 or 720) is held.
  [[nodiscard]] bool isGetWingmanFreeEnable();

  // Daily and battle bookkeeping ---------------------------------------------------------
  int getCurrentHurt() const { return currentHurt_; }
  void setCurrentHurt(int hurt) { currentHurt_ = hurt; }
  void addCurrentHurt(int hurt) { currentHurt_ += hurt; }
  // When a battle is left: "dieTime" = now in seconds, "reliveCount" + 1, written at once.
  void savaDieTime();
  // The daily reset: loads the damage counter from "currentHurt"; on a local day other than
  // the one stored in "lastLoginYear/Month/Day" it zeroes the counter, "reliveCount",
  // "dieTime" and "isExchange1" to "isExchange5" and stores today, in one transaction.
  void restLoginInfo();
  // Festival flags: "isReceive_NewYear<n>" (1 once taken) and "isReceive_YuanXiao<n>"
  // (`getCanReceive` is true while it is 0).
  int getIsReceive(int n);
  void setIsReceive(int n);
  [[nodiscard]] bool getCanReceive(int n);
  void setCanReceive(int n);
  // The first-purchase flag ("isbuy") and the key "buyMedal".
  int getIsBuy();
  void setIsBuy(int isBuy);
  int getBuyMedal();
  // Adverts are switched off for good ("DELETE_ADVERT" = 1).
  [[nodiscard]] bool isBuyDeleteAdvert() const { return buyDeleteAdvert_; }
  void setBuyDeleteAdvertType();
  // Add n to the grenades or blood bags of the player's row (written at once with `save`);
  // a count that would go below 0 becomes 0 and the answer is false.
  [[nodiscard]] bool setGrenadeNumber(int n, bool save);
  [[nodiscard]] bool setBloodBagNumber(int n, bool save);

  // VIP total ----------------------------------------------------------------------------
  // Adds the amount to "BuyCount" (written at once) and brings the leaderboard's VIP level up
  // to date; a rise of the VIP level renews the VIP-boss challenges once per level gained,
  // shows the VIP-up popup once and reports event 700000. Always posts "update_vip_level" and
  // "check_tips". False, changing nothing, when the total was not saved (logged).
  [[nodiscard]] bool addBuyMeal(float amount);

  // ---- purchase fulfilment ----
  // A purchase is booked once: its price goes to the spending totals ("activity_cost_rmb",
  // "today_cost_rmb") and to the VIP total ("BuyCount"), its pay type is counted
  // ("payInfoNum_%d") and a diamond pack (pay types 5 to 8, 20, 21) adds the diamonds of its
  // shop offer and switches the adverts off. The writes of one purchase share one transaction.
  //
  // The shared booking step of a purchase the game started: analytics, the pack's diamonds and
  // the pay type's count; the price and diamonds are kept for `buySuccessFc`. False, with
  // nothing booked, for a pay type without a `PayInfo` row or a save that refused the writes.
  [[nodiscard]] bool setSuccess(int payType);
  // The booking of a purchase the game started, once the store confirmed it: `setSuccess`,
  // then the spending totals; the VIP total takes the pack's diamonds when the property
  // "code_type" is 5, else its price. The buying screen's own callback grants the goods.
  void buySuccessFc(int payType);
  // An order the Java side delivered on its own (a decimal text N of digits only, within the
  // int range: 101 to 299 is `PayInfo` 25 with gift key N, 301 to 399 is `PayInfo` 26 with
  // gift key N, any other N is `PayInfo` N): grants its goods and books it. During an unpaused
  // battle it waits in the save instead (`saveBuyOrder`). Answers 1 when granted, 0 when it
  // waits, was set aside or the save refused the grant (then it waits too, so a paid order is
  // never lost). Set aside, with a warning, are a text that is no such number (refused: never
  // granted, never retried) and an order without a `PayInfo` row. The order of a channel
  // purchase already fulfilled by its payment, or delivered twice, grants nothing and answers 0
  // (`ChannelPurchases`).
  int reorder(const std::string& order);
  // Appends the order to the waiting orders and starts the 10 s retry; a text that is no
  // order is refused and set aside instead.
  void saveBuyOrder(const std::string& order);
  // Outside an unpaused battle: grants the first waiting order, removing it from the list in
  // the same transaction; a first order that cannot be granted is set aside instead, so the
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
  [[nodiscard]] bool grantOrderGoods(PayInfo* pay, int giftKey);
  [[nodiscard]] bool grantUpgradeOffer(int giftKey);
  [[nodiscard]] bool grantGiftPack(PayInfo* pay, int giftKey);
  // The spending totals and the VIP total of one purchase; false when the save refused them.
  [[nodiscard]] bool bookSpending(double vipAmount, float price);
  [[nodiscard]] bool switchAdvertsOff();

  float lastBuyPrice_ = 0.0f;
  int lastBuyDiamond_ = 0;
  // ---- end of purchase fulfilment ----

 private:
  PlayerService() = default;

  [[nodiscard]] static bool battleRunsUnpaused();
  static int weaponDps(int weaponId);
  // The level of the VIP row the total reaches; 0 without a row.
  static int currentVipLevel();
  // Renews the VIP-boss challenges once per level gained, shows the popup once, reports it.
  static void celebrateVipRise(int before, int after);
  // Writes an integer key at once; false, logged, when refused.
  [[nodiscard]] static bool storeNow(const std::string& key, int value);
  // Adds n to a count of the player's row through `add`, floored at 0.
  [[nodiscard]] bool addPlayerCount(int n, bool save, void (Player::*add)(int),
                                    int (Player::*get)() const, void (Player::*set)(int));
  // Writes the diamond balance, and the spend tally for a spend, together; false when refused.
  [[nodiscard]] bool saveDiamonds(int balance, int amount, bool now);
  void saveScore(int power);

  engine::RefPtr<Player> player_;
  int money_ = 0;
  int diamond_ = 0;
  int currentHurt_ = 0;
  bool buyDeleteAdvert_ = false;
};
