/*
 * Gives callers the registered weapon factors or one shared fallback object, so they need no null
 * check on the factors themselves, only on the row that storedRow returns.
 */
#include "Model/Data/WeaponFactors.h"

namespace {

class NoFactors : public WeaponFactors {
 public:
  float powerModulus(int /*index*/) override { return 0.0f; }
  float damageModulus(int /*index*/) override { return 0.0f; }
  float levelCoefficient(int /*level*/) override { return 0.0f; }
  PlayerWeapons* storedRow(int /*weaponId*/) override { return nullptr; }
};

}  // namespace

WeaponFactors& WeaponFactors::current() {
  static NoFactors none;
  WeaponFactors* factors = registered();
  return factors ? *factors : none;
}
