// What a delivered upgrade offer (pay type 17) raises: the offer names a weapon (ids 10 to
// 299), a wingman (300 to 399) or a skin family (1110 to 1199), and the owned item of it goes
// to level 5.
//   - A weapon's row is saved at level 5; the news banner tells of the weapon (by its goods
//     name) at level 5, the weapon-level tasks count, "weapon_update" is posted with its id, and
//     a weapon equipped in slot 0, 1 or 2 shows the power popup (`GameService::addZhanLi` (0,
//     unforced)).
//   - The owned wingman of the kind is saved at level 5; the wingman-level tasks count and
//     "wingman_update" is posted.
//   - The first skin row of the family is raised through the skin service
//     (`UserSkinService::upLevel` (skin, to the top)), so the worn skin is worn again with its
//     renewed health and buffs; a skin above level 4 stays as it is. The skin-level tasks
//     count and "skin_update" is posted; the worn skin shows the health popup from the health
//     (buff 41) it had before the raise.
// An id of no kind, or an item the player does not own, raises nothing.
//
// Stateless; GL thread only.
#pragma once

class UpgradeOfferRaise {
 public:
  static constexpr int kLevel = 5;

  // Raises the item the offer's id names; false when a write of the raise was refused (the
  // caller's transaction then takes back the rest).
  [[nodiscard]] static bool raise(int offerId);

 private:
  [[nodiscard]] static bool raiseWeapon(int weaponId);
  [[nodiscard]] static bool raiseWingman(int wingmanId);
  [[nodiscard]] static bool raiseSkin(int skinId);
};
