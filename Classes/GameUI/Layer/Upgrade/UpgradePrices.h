// The prices and pieces of one level-up step, as the level-up dialog shows them and charges.
//
// Stateless; GL thread only.
#pragma once

class PlayerWeapons;
class WingmanInfo;

namespace upgrade_prices {

// A weapon's steps are paid in gold up to this level, in diamonds after it.
constexpr int kLastGoldLevel = 2;
constexpr int kKnifeType = 3;

[[nodiscard]] bool isKnife(const PlayerWeapons& weapon);
// The weapon's mark (its pieces are goods 700 + mark, its stones 501 + mark).
[[nodiscard]] int markOf(const PlayerWeapons& weapon);
// The next step's price: `upPrice` up to level 2, `upDiamond` from 3, plus the price
// coefficient of the level, taken as a float and cut to a whole number.
[[nodiscard]] int weaponPrice(const PlayerWeapons& weapon);
[[nodiscard]] bool paysInDiamonds(const PlayerWeapons& weapon);
// The pieces the next step needs (`upNeedPiece` of the level).
[[nodiscard]] int piecesNeeded(const PlayerWeapons& weapon);
// A wingman's step: `upPrice` + level x the dictionary value "wingmanPriceModulus%d" of its
// quality type.
[[nodiscard]] int wingmanPrice(const WingmanInfo& wingman, int level);

}  // namespace upgrade_prices
