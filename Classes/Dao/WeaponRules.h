// The tests behind the weapon screens' buy buttons and red dots: whether a weapon can be
// bought (by its "openCondition" and price), made from pieces, levelled up or strengthened now,
// and what a level-up costs. The tests only ask; paying is the caller's. Every non-zero
// "status" counts as owned (a weapon locked after a try-out, or on try-out today, can be
// neither bought nor made).
//
// "openCondition", with C the furthest normal chapter reached:
//   0                on sale from the start at its price
//   1 to 99          a chapter: while the value is C or more it can be unlocked early for
//                    "openPrice" diamonds; once it is below C it is on sale at its price
//   100 to 999, -1, -2   not for sale
//   below -2         on sale at its price
//   1000 and above   on sale at its price from the VIP level value % 1000
//
// Stateless; GL thread only (it reads the save and the player's currencies).
#pragma once

class PlayerWeapons;
struct WeaponTerms;

class WeaponRules {
 public:
  enum class Kind { kGun, kKnife };

  // What a level-up from a level costs: gold from levels 0 to 2, diamonds from 3 and 4.
  struct Price {
    int amount = 0;
    bool diamonds = false;
  };

  [[nodiscard]] static bool isOwned(const PlayerWeapons& row);
  [[nodiscard]] static bool isOfKind(const PlayerWeapons& row, Kind kind);

  [[nodiscard]] static bool canBuy(const PlayerWeapons& row, Kind kind);
  [[nodiscard]] static bool canExchange(const PlayerWeapons& row, Kind kind);
  [[nodiscard]] static bool canLevelUp(const PlayerWeapons& row, Kind kind);
  // False at the highest strengthen level (no next step).
  [[nodiscard]] static bool canStrengthen(const PlayerWeapons& row, Kind kind);

  // The base price of the level ("upPrice" to level 2, "upDiamond" from 3) plus the price
  // coefficient of the level.
  static Price levelUpPrice(const WeaponTerms& terms, int level);
  // The sum of the configured whole numbers "weaponPriceModulus%d" from index 0 (levels 0 to
  // 2) or 3 (levels 3 and 4) up to the level, each read back from its float hundredths.
  static float priceCoefficient(int level);

 private:
  [[nodiscard]] static bool canPay(int price, bool diamonds);
  [[nodiscard]] static bool canPayPrice(const WeaponTerms& terms);
};
