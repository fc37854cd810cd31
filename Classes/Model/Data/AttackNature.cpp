#include "Model/Data/AttackNature.h"

// Every hit makes a description and most are never read by name: the fields are registered at
// the first lookup, so that a hit allocates nothing for them.
AttackNature::AttackNature() {
  registerOnFirstLookup(registerProperties);
}

AttackNature::AttackNature(const AttackNature& other) : ReflectBase() {
  copyValues(other);
  registerOnFirstLookup(registerProperties);
}

AttackNature& AttackNature::operator=(const AttackNature& other) {
  // The registered fields stay this object's own; only the values change.
  copyValues(other);
  return *this;
}

void AttackNature::registerProperties(ReflectBase& owner) {
  auto& nature = static_cast<AttackNature&>(owner);
  owner.setProperty("isAcrossCutting", DataType::BOOL, &nature.isAcrossCutting_);
  owner.setProperty("isHitKill", DataType::BOOL, &nature.isHitKill_);
  owner.setProperty("natureType", DataType::INT, &nature.natureType_);
  owner.setProperty("weaponType", DataType::INT, &nature.weaponType_);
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
