// Which gift pack the game offers next for a pay type. The pay type's `PayInfo` names the first
// `TriggerGiftBagInfo` bag ("giftId"); each bag is about one object ("weaponid") and names the
// bag to offer instead when the player already holds that object ("check_next", 0 ends the
// chain):
//
//   1 weapon chain    the first bag whose weapon is not owned (its PlayerWeapons "status" 0)
//   2 wingman chain   the first bag whose wingman kind (id / 10) has no owned wingman, of any
//                     quality step
//   3 skin chain      the first bag whose skin family (id / 10) has its first skin row not
//                     owned ("state" 0); a bag whose family has no skin row ends the chain
//   4 single weapon   the first bag, while its weapon is not owned
//
// No bag is offered for any other pay type, a pay type without its `PayInfo`, a missing bag or
// a chain that ends. A chain that leads back to a bag it has visited (configuration that the
// server can rewrite) stops there, offering nothing, with a warning.
//
// Stateless; GL thread only.
#pragma once

class TriggerGiftBagInfo;

class GiftBagChain {
 public:
  // The bag to offer for the pay type, or null.
  [[nodiscard]] static TriggerGiftBagInfo* offer(int payType);

 private:
  // What the player holds of a bag's object.
  enum class Holding { kNotOwned, kOwned, kNoRow };

  static Holding weaponHolding(int weaponId);
  static Holding wingmanHolding(int wingmanId);
  static Holding skinHolding(int skinId);
  // Follows the chain from the bag while the player owns each bag's object.
  [[nodiscard]] static TriggerGiftBagInfo* firstNotOwned(TriggerGiftBagInfo* bag,
                                                         Holding (*holding)(int));
  [[nodiscard]] static TriggerGiftBagInfo* findBag(int id);
};
