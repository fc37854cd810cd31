// What a weapon row's computed values (`PlayerWeapons::getWeaponsHurt`, `getWeaponsDps`,
// `getWeaponsHurtLevel`, `getWeaponsAddHurt`) read above the records: the weapon coefficients
// of the configuration dictionary and the stored row of the weapon. The weapon rules implement
// it and the start-up registers it. With none registered every coefficient reads 0 and no
// stored row is found, so a weapon has no damage per second.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class PlayerWeapons;

class WeaponFactors : public RegisteredPresenter<WeaponFactors> {
 public:
  virtual ~WeaponFactors() = default;

  // The registered factors, else ones that are all 0 and find no row.
  static WeaponFactors& current();

  // The power coefficient of a class ("mark") or level index.
  virtual float powerModulus(int index) = 0;
  // The damage coefficient of a class.
  virtual float damageModulus(int index) = 0;
  // The weapon coefficient of a level (the power coefficient of level 0 above level 4).
  virtual float levelCoefficient(int level) = 0;
  // The weapon's row as the save holds it; null when it cannot be read.
  [[nodiscard]] virtual PlayerWeapons* storedRow(int weaponId) = 0;
};
