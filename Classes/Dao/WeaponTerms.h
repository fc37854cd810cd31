// The sale and upgrade terms of one weapon, read alike from a gun's `GunInfo` or a knife's
// `WeaponInfo`: its class ("mark": pieces are goods 700 + mark, stones 501 + mark), its price
// and currency, how it unlocks ("openCondition"), its level-up prices and pieces and its
// exchange for pieces. The weapon rules read these instead of the two record kinds.
//
// A plain value; any thread.
#pragma once

#include <array>

class GunInfo;
class PlayerWeapons;
class WeaponInfo;

struct WeaponTerms {
  static constexpr int kLevels = 5;

  int id = 0;
  int mark = 0;
  int price = 0;
  int currencyType = 0;  // 0 gold, any other diamonds
  int openPrice = 0;
  int openCondition = 0;
  int upPrice = 0;    // gold base of the level-ups from levels 0 to 2
  int upDiamond = 0;  // diamond base of the level-ups from levels 3 and 4
  int exchangeNeedPiece = 0;
  int exchangeNeedGold = 0;
  int exchangePiece = 0;
  std::array<int, kLevels> upNeedPiece{};  // pieces of the level-up from level L, L = 0 to 4

  static WeaponTerms of(const GunInfo& gun);
  static WeaponTerms of(const WeaponInfo& knife);
  // The terms of the row's gun (`knife` false) or knife (`knife` true) configuration.
  static WeaponTerms of(const PlayerWeapons& row, bool knife);

  int pieceGoods() const;
  int stoneGoods() const;
};
