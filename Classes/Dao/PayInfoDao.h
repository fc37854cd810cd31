// The real-money side of the economy: how often each purchase kind was bought (the save key
// "payInfoNum_%d" of the pay type, only ever raised), the lookups of the pay, shop, card and
// gift tables, which gift pack the game offers next (`GiftBagChain`), the time-limited pack's
// odds, the pack switches and one day's claim of a month card (`MonthCardClaim`).
//
// Pay types with a meaning here: 1 the weapon gift chain, 2 the wingman gift chain, 3 the skin
// gift chain, 4 a single weapon's gift, 10 the pack whose purchase hides the lobby's gift
// button, 15 and 16 the month cards. A `PayInfo` row's "giftId" is both its first
// `TriggerGiftBagInfo` and the id of the `SwitchsInfo` switch that governs the pack.
//
// State: the weapon-package and limit-package flags, both true at construction, for the
// process lifetime; and the row first drawn for each (pay type, type) pair by
// `getPayInfoByIdAndWeapon`, which answers that same row for the rest of the run (held with
// one reference). Singleton made on first use, never released. GL thread only.
#pragma once

#include <map>
#include <utility>

#include "Dao/BaseDao.h"
#include "engine/base/RefPtr.h"

class CardInfo;
class GiftBagInfo;
class GiftBagItemsInfo;
class PayInfo;
class ShopInfo;
class TriggerGiftBagInfo;

class PayInfoDao : public BaseDao {
 public:
  static constexpr int kWeaponChain = 1;
  static constexpr int kWingmanChain = 2;
  static constexpr int kSkinChain = 3;
  static constexpr int kSingleWeapon = 4;
  static constexpr int kGiftButtonPack = 10;
  static constexpr int kSecondMonthCard = 15;
  static constexpr int kFirstMonthCard = 16;

  [[nodiscard]] static PayInfoDao* getInstance();

  // Whether the pay type sells a diamond offer of the shop (5 to 8, 20 and 21): its `PayInfo`
  // row's "type" is a `ShopInfo` id.
  [[nodiscard]] static bool isShopPayType(int payType);

  // Counts one completed purchase of the pay type, written at once; false when the save
  // refused it (logged).
  [[nodiscard]] bool AddPayNum(int payType);
  int getPayNum(int payType);

  // Lookups. Those answering a record with id -1 for a missing row: getPayInfo (by "payType",
  // cached), getPayInfoGiftId (by "giftId", not cached), getCardInfo (by "type"),
  // getShopInfoById and the gift lookups (cached). Every lookup answers null when the
  // configuration cannot be read. They run on the typed finders (`PayInfoFinder::byPayType`
  // ...), which the rules ask when they must tell a found row from a missing one.
  [[nodiscard]] PayInfo* getPayInfo(int payType);
  // Null when missing.
  [[nodiscard]] PayInfo* getPayInfoById(int id);
  [[nodiscard]] PayInfo* getPayInfoGiftId(int giftId);
  // One row of the pay type and type, drawn evenly among them the first time the pair is asked
  // and the same row ever after; null when there is none.
  [[nodiscard]] PayInfo* getPayInfoByIdAndWeapon(int payType, int type);
  [[nodiscard]] CardInfo* getCardInfo(int type);
  [[nodiscard]] ShopInfo* getShopInfoById(int id);
  [[nodiscard]] TriggerGiftBagInfo* findTriggerGiftBagInfoById(int id);
  [[nodiscard]] TriggerGiftBagInfo* findTriggerGiftBagInfoByGiftId(int giftId);
  [[nodiscard]] GiftBagInfo* findGiftBagInfoById(int id);
  [[nodiscard]] GiftBagItemsInfo* findGiftBagItemInfoById(int id);
  // The first try-out bag (9000 < id < 10000) of the weapon, or null.
  [[nodiscard]] TriggerGiftBagInfo* findTryTriggerGiftBagInfo(int weaponId);

  // The bag to offer for the pay type (1 to 4), or null (see GiftBagChain).
  [[nodiscard]] TriggerGiftBagInfo* isShowGiftByWeapon(int payType);
  // True while a chain of pay type 1, 3, 2 or 4 has a bag to offer; otherwise true exactly when
  // switch 6 is on and the pack of pay type 10 was never bought.
  [[nodiscard]] bool isShowGiftButton();
  // Whether to show the time-limited pack now: never during a tutorial step, while the
  // limit-package flag is false or while switch 7 is on; otherwise a draw r from 0 to 9999
  // shows it when r < int(chance x factor), the chance being the configuration integer
  // "package_per_black" when the gift-pack type (switch 2) is 1, else "package_per".
  [[nodiscard]] bool isShowTimePackage(float factor);
  // Whether the switch of the pack drawn by getPayInfoByIdAndWeapon is on: true without such a
  // pack or without its switch row, else whether the switch text reads as a non-zero number.
  [[nodiscard]] bool isSwitchOn(int payType, int type);

  // One day's claim of the month card of pay type 16 or 15 (see MonthCardClaim); false when
  // nothing was granted.
  [[nodiscard]] bool rewardCard(int payType);

  [[nodiscard]] bool getShowWeaponPackage() const { return showWeaponPackage_; }
  void setShowWeaponPackage(bool show) { showWeaponPackage_ = show; }
  [[nodiscard]] bool getShowLimitPackage() const { return showLimitPackage_; }
  void setShowLimitPackage(bool show) { showLimitPackage_ = show; }

 private:
  PayInfoDao() = default;
  ~PayInfoDao() override;

  bool showWeaponPackage_ = true;
  bool showLimitPackage_ = true;
  std::map<std::pair<int, int>, engine::RefPtr<PayInfo>> drawnPayInfo_;
};
