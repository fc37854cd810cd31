// The description of one hit, handed with every damage call: the kind of weapon that dealt it,
// the elemental nature it carries, where it landed, the attacker's hit rate, the share of the
// computed damage that applies and whether the target's protection window after a hurt stops it.
//
// Four fields are registered by name so that level scripts and trigger conditions can read and
// set them: "isAcrossCutting" and "isHitKill" (bool), "natureType" and "weaponType" (int). They
// are registered at the first lookup by name. A copy carries the copied values and registers its
// own fields.
//
// Plain value type, passed by constant reference. GL thread only, like the property map.
#pragma once

#include "Model/Base/IntEnc.h"
#include "Model/Base/ReflectBase.h"
#include "engine/base/Geometry.h"

class AttackNature : public ReflectBase {
 public:
  // The weapon kind of a hit.
  enum WeaponType : int {
    WEAPON_NONE = 0,     // poison, falls, the big skill, skin skills, scripted hurts
    WEAPON_GUN = 1,      // bullets
    WEAPON_KNIFE = 2,    // melee blows
    WEAPON_GRENADE = 3,  // grenades
  };
  // The elemental nature of a hit.
  enum NatureType : int {
    NATURE_NONE = 0,
    NATURE_FIRE = 1,        // the target burns
    NATURE_ICE = 2,         // the target slows down or freezes
    NATURE_LIFE_STEAL = 3,  // an ordinary enemy drops a life-steal pick-up
  };

  static constexpr int kFullDamagePercent = 100;

  // Weapon and nature none, both registered flags false, protectable, hit rate 0, hit point at
  // the origin, full damage.
  AttackNature();
  AttackNature(const AttackNature& other);
  AttackNature& operator=(const AttackNature& other);

  [[nodiscard]] bool getIsAcrossCutting() const { return isAcrossCutting_; }
  void setIsAcrossCutting(bool value) { isAcrossCutting_ = value; }
  [[nodiscard]] bool getIsHitKill() const { return isHitKill_; }
  void setIsHitKill(bool value) { isHitKill_ = value; }
  [[nodiscard]] bool getIsProtectable() const { return isProtectable_; }
  void setIsProtectable(bool value) { isProtectable_ = value; }
  NatureType getNatureType() const { return static_cast<NatureType>(natureType_.getValue()); }
  void setNatureType(NatureType type) { natureType_ = type; }
  WeaponType getWeaponType() const { return static_cast<WeaponType>(weaponType_.getValue()); }
  void setWeaponType(WeaponType type) { weaponType_ = type; }
  int getHitRate() const { return hitRate_; }
  void setHitRate(int hitRate) { hitRate_ = hitRate; }
  const engine::Vec2& getHitPoint() const { return hitPoint_; }
  void setHitPoint(const engine::Vec2& point) { hitPoint_ = point; }
  int getDamagePercent() const { return damagePercent_; }
  void setDamagePercent(int percent) { damagePercent_ = percent; }

 private:
  static void registerProperties(ReflectBase& owner);
  void copyValues(const AttackNature& other);

  bool isAcrossCutting_ = false;
  bool isHitKill_ = false;
  bool isProtectable_ = true;
  IntEnc natureType_ = NATURE_NONE;
  IntEnc weaponType_ = WEAPON_NONE;
  int hitRate_ = 0;
  engine::Vec2 hitPoint_;
  int damagePercent_ = kFullDamagePercent;
};
