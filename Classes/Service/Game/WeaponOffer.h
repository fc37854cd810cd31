// What the armory's cards and details panel show of one gun, knife or wingman: its name, its
// prices, its pieces and why it may be locked, read once from the item's configuration and the
// save so that the card, the panel and the purchase agree.
//
// Lock states (weapon by `openCondition` oc, wingman by `price` p; an owned item is in state 0,
// except a weapon with oc above 999, which keeps its VIP badge):
//   0  no lock: oc 0, 1 to 99 below the furthest chapter reached, any other value; p 0 or above,
//      or -100 to -3
//   1  chapter lock: oc 1 to 99 and at least the furthest chapter reached (number oc); paid
//      with `openPrice` in diamonds while it holds
//   2  VIP-exclusive: oc above 999 (number oc % 1000)
//   3  sign-in reward: oc 100 to 999 (number oc % 100); p below -100 (number (-p) % 100)
//   4  event reward: -1        5  other reward: -2
// States 3 to 5 are never sold, nor is an item whose price is below 0.
//
// A plain value; GL thread only (it reads the save).
#pragma once

#include <string>

class PlayerWeapons;
class WingmanInfo;

struct WeaponOffer {
  enum LockState { kOpen = 0, kChapter = 1, kVip = 2, kSignIn = 3, kEvent = 4, kOther = 5 };
  static constexpr int kPieceGoodsBase = 700;
  static constexpr int kGoldCurrency = 0;

  int id = 0;
  bool gun = false;
  bool wingman = false;
  bool owned = false;
  int mark = 0;  // the quality; the wingman's `qualityType`
  int level = 0;
  int ssLevel = 0;
  std::string name;  // translated
  int price = 0;
  int currencyType = kGoldCurrency;
  int openPrice = 0;
  int openCondition = 0;
  int piecesNeeded = 0;  // for the next level when owned, else for the synthesis
  int exchangePieces = 0;
  int exchangeGold = 0;
  int lockState = kOpen;
  int lockNumber = 0;

  // A gun (`wType` 1 or 2) or knife (3) row; any other `wType` gives zeros and an empty name.
  static WeaponOffer ofWeapon(const PlayerWeapons& row);
  // A wingman step; owned when the save holds a row of exactly that step.
  static WeaponOffer ofWingman(const WingmanInfo& info);

  static int lockOfWeapon(int openCondition, bool owned, int furthestChapter, int* number);
  static int lockOfWingman(int price, bool owned, int* number);

  int pieceGoodsId() const { return kPieceGoodsBase + mark; }
  // Whether a purchase may take place now: not owned, not a reward-only item, a price of 0 or
  // more.
  bool isForSale() const;
  // The charge of a purchase now: `openPrice` while the chapter lock holds, else `price`.
  int charge() const { return lockState == kChapter ? openPrice : price; }
  bool chargesDiamonds() const {
    return wingman || lockState == kChapter || currencyType != kGoldCurrency;
  }
};

// "12345" below 100000, "10W" (the amount in ten thousands, as "%g") from 100000 up.
std::string weaponPriceAmount(int price);
// The share of the pieces bar in percent: held / needed x 100, full when none are needed.
float weaponPieceShare(int held, int needed);
