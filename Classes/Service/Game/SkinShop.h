// The purchase of a hero skin for its "buyPrice" in diamonds. The skin's row is read again at
// the tap: a skin the player owns, one without its row and one priced below 0 are not sold.
// The diamonds and the grant go to the save in one transaction, so a grant that is not
// credited takes nothing. The purchase's analytics are reported here; the caller presents the
// outcome (the mall when the player is short, "GOUMAI" when bought).
//
// Stateless; GL thread only.
#pragma once

class SkinShop {
 public:
  enum class Outcome { kBought, kNotSold, kShortOfDiamonds, kNotSaved };

  [[nodiscard]] static Outcome buySkin(int skinId);
};
