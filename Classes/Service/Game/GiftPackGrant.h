// The goods of a gift-pack offer (`TriggerGiftBagInfo`) handed to the player: the items of its
// bag (`GiftBagInfo` slots 1 to 3) and the object on top of it ("weaponid": a weapon, a wingman
// or any other goods). The orders the store delivers (`PlayerService::grantGiftPack`) and the
// gift-pack pages bought on screen grant through it, so one purchase gives the same goods
// whichever road it takes; each road reports and shows them its own way.
//
// Every grant is checked: a refused write stops the grant and answers nothing, and the caller's
// transaction rolls the step back. A diamond purchase takes its price and grants in one
// transaction (`buyWithDiamonds`). Stateless; GL thread only.
#pragma once

#include <map>
#include <optional>

class TriggerGiftBagInfo;

class GiftPackGrant {
 public:
  // The pack that also claims every online reward of the day.
  static constexpr int kOnlineRewardsPack = 19;

  // What the offer's object turned out to be.
  enum class Extra { kNone, kWeapon, kWingman, kGoods };

  // What the object on top is put to: a weapon into its slot and a wingman made the equipped
  // one (`kAll`), only the wingman (`kWingmanOnly`, a gun trial's purchase) or neither
  // (`kNothing`, the newbie gift).
  enum class Equip { kAll, kWingmanOnly, kNothing };

  struct Granted {
    // The bag's items, goods id to count; other goods on top are counted in as well.
    std::map<int, int> goods;
    Extra extra = Extra::kNone;
    int extraId = 0;
    // The weapon type of a weapon on top (3 a knife).
    int weaponType = 0;
  };

  // Grants the offer's bag (`grantBag`).
  [[nodiscard]] static std::optional<Granted> grant(const TriggerGiftBagInfo& offer, int packType,
                                                    Equip equip);
  // Grants the bag's items in slot order (diamonds reported as gained from a gift pack), then
  // the object on top (0 none), a weapon or a wingman equipped as `equip` says, other goods
  // counted into the goods. A pack of type 19 also claims every online reward of the day and
  // posts "receive_all_rewords". Nothing (logged) when there is no such bag or a grant was
  // refused.
  [[nodiscard]] static std::optional<Granted> grantBag(int bagId, int objectId, int packType,
                                                       Equip equip);
  // Takes the price in diamonds and grants the offer, saved together: when a write is refused
  // the balances are put back and nothing is granted (logged, nothing answered). The caller
  // has checked that the player holds the price.
  [[nodiscard]] static std::optional<Granted> buyWithDiamonds(const TriggerGiftBagInfo& offer,
                                                              int packType, int price, Equip equip);
};
