// One call of `GoodsDao::addGoods`, by goods range: what each kind of goods changes, which
// notifications and analytics events go with it, what it has the player see (told to the goods
// and message presenters where the grant shows it) and what was really credited. GoodsDao is its
// only user; it carries the call's write-now and show flags.
//
// A plain value made for one grant; GL thread only.
#pragma once

#include <map>

class PlayerWeapons;

class GoodsGrant {
 public:
  using Credited = std::map<int, int>;

  GoodsGrant(bool now, bool show) : now_(now), show_(show) {}

  // `count` is not 0 and the goods id is not 0.
  Credited grant(int goodsId, int count) const;

 private:
  Credited grantGold(int count) const;
  Credited grantDiamonds(int count) const;
  Credited grantWeapon(int goodsId) const;
  Credited grantWingman(int goodsId) const;
  Credited grantBoxes(int goodsId, int count) const;
  Credited grantSkin(int goodsId) const;
  Credited grantCounted(int goodsId, int count) const;

  // Adds the gold (goods 1) or the diamonds (goods 2) through the registered `CurrencyWallet`;
  // false when none is registered or the save refused the change (logged either way).
  [[nodiscard]] bool addToWallet(int goodsId, int count) const;
  // The pieces an owned weapon turns into; the pieces dialog opens whatever `show` says.
  Credited exchangeForPieces(PlayerWeapons* row) const;
  // Raises an owned wingman of the kind to the goods' step when it is higher; answers the
  // debris the grant gives, or -1 when the raise is not saved (logged).
  int raiseOwnedWingman(int goodsId) const;
  // False when the new row is not saved (logged).
  [[nodiscard]] bool addNewWingman(int goodsId) const;
  // When the save key reads 0: sets it, posts "check_function" and shows the text of the key
  // (whatever `show` says).
  static void openFeature(const char* saveKey, const char* textKey);
  // How much armour fits below its cap (the catalogue power of goods 5); no cap without the
  // catalogue row.
  static int armourRoom();
  // Logs the grant whose write failed; answers the empty credit.
  static Credited notSaved(int goodsId, int count);
  // Notify the registered goods presenter, if any.
  static void showGoods(int goodsId, int count);
  static void showReveal(int goodsId, int weaponType, bool wingman);

  bool now_;
  bool show_;
};
