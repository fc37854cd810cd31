// The weapon records' factors from the rules: the dictionary's weapon power and damage
// coefficients (`DictionaryDao::getModulus`), the level coefficient
// (`WeaponsDao::getWeaponsCoefficient`) and the stored row (`WeaponsDao::findPlayerWeaponsById`).
//
// One process-wide instance, never destroyed; the start-up registers it as the weapon factors.
// GL thread only.
#pragma once

#include "Model/Data/WeaponFactors.h"

class WeaponCoefficients : public WeaponFactors {
 public:
  [[nodiscard]] static WeaponCoefficients* getInstance();

  float powerModulus(int index) override;
  float damageModulus(int index) override;
  float levelCoefficient(int level) override;
  [[nodiscard]] PlayerWeapons* storedRow(int weaponId) override;

 private:
  WeaponCoefficients() = default;
};
