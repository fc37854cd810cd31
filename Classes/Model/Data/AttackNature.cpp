#include "Model/Data/AttackNature.h"

AttackNature::AttackNature() {
  registerProperties();
}

AttackNature::AttackNature(const AttackNature& other) : ReflectBase() {
  copyValues(other);
  registerProperties();
}

AttackNature& AttackNature::operator=(const AttackNature& other) {
  // The registered fields stay this object's own; only the values change.
  copyValues(other);
  return *this;
}

void AttackNature::registerProperties() {
  setProperty("isAcrossCutting", DataType::BOOL, &isAcrossCutting_);
  setProperty("isHitKill", DataType::BOOL, &isHitKill_);
  setProperty("natureType", DataType::INT, &natureType_);
  setProperty("weaponType", DataType::INT, &weaponType_);
}

void AttackNature::copyValues(const AttackNature& other) {
  isAcrossCutting_ = other.isAcrossCutting_;
  isHitKill_ = other.isHitKill_;
  isProtectable_ = other.isProtectable_;
  natureType_ = other.natureType_;
  weaponType_ = other.weaponType_;
  hitRate_ = other.hitRate_;
  hitPoint_ = other.hitPoint_;
  damagePercent_ = other.damagePercent_;
}
