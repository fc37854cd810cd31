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

  // The booking of a purchase the game started, once the store confirmed it: counts the
  // purchase of the pay type (`PayInfoDao::AddPayNum`). The buying screen's own callback grants
  // the goods.
  void buySuccessFc(int payType);
  // An order the Java side delivered on its own (paid, not yet given): appended to the orders
  // waiting in the save ("reorderString", joined with ","), written at once, so that a paid
  // order is never lost. Answers 0: nothing was granted yet (a save that fails is logged).
  int reorder(const std::string& order);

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
