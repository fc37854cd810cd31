// The melee weapon of the player's character: a picture shown on a bone of the character's
// armature (a skin), with its `WeaponInfo` row, its own buff table and the rate gate of blows.
// The character makes the knife of its equipped knife id (`createGunById`), puts it on its bone
// and asks `attack` before each blow; the blow's damage comes from the character's frame events.
//
// The seven kinds differ only in their weapon id and the number of their picture, which fills
// the frame-name format stored under "knifePlistImage". A knife whose frame is not in the
// sprite-frame cache keeps its rules and shows nothing.
//
// Ownership: autoreleased from `create`; holds one reference on its row and its buff table; the
// holder is not held (the character owns its bone, which owns the knife). GL thread only.
#pragma once

#include <cstdint>

#include "Model/Config/WeaponInfo.h"
#include "Service/Game/BuffHelper.h"
#include "engine/armature/Skin.h"
#include "engine/base/RefPtr.h"

class UserRole;

class BaseKnifeSprite : public engine::Skin {
 public:
  // The buff that quickens blows, read on the battle's character and on the knife.
  static constexpr int kBlowRateBuff = 11;
  // The time between blows without buffs, in milliseconds.
  static constexpr double kBlowIntervalMillis = 1000.0;

  // The knife of a weapon id (210, 220, 230, 240, 250, 251, 252), autoreleased; null for any
  // other id or when its set-up fails.
  [[nodiscard]] static BaseKnifeSprite* createGunById(int weaponId, UserRole* holder);

  ~BaseKnifeSprite() override;

  using engine::Skin::init;
  // Shows the frame, keeps the holder, makes the buff table and reads the weapon's row; false
  // only when the row cannot be read at all.
  [[nodiscard]] virtual bool init(const char* frameName, UserRole* holder, int weaponId);
  [[nodiscard]] virtual WeaponInfo* getWeaponInfo() const { return weaponInfo_.get(); }
  [[nodiscard]] virtual BuffHelper* getBuffHelper() const { return buffHelper_.get(); }
  // Whether a blow may start now: when at least 1000 / (1 + r / 100 + k / 100) ms passed since
  // the last one allowed (r the battle character's buff 11, k the knife's). An allowed blow
  // starts the wait again. The first blow is always allowed. The argument is not used.
  [[nodiscard]] virtual bool attack(int unused);

  [[nodiscard]] UserRole* getHolder() const { return holder_; }
  int64_t getLastAttackTime() const { return lastAttackTime_; }

 protected:
  BaseKnifeSprite() = default;

  // A kind's set-up: the frame of the kind's picture number, then `init`.
  [[nodiscard]] bool initKind(UserRole* holder, int imageNumber, int weaponId);

  // Allocates a kind, autoreleases it and runs its `init`; null when that fails.
  template <typename Kind>
  [[nodiscard]] static Kind* createKind(UserRole* holder) {
    auto* knife = new Kind();
    knife->autorelease();
    return knife->init(holder) ? knife : nullptr;
  }

 private:
  // The blow interval in milliseconds for the buffs standing now.
  double blowIntervalMillis() const;

  engine::RefPtr<WeaponInfo> weaponInfo_;
  engine::RefPtr<BuffHelper> buffHelper_;
  int64_t lastAttackTime_ = 0;
  UserRole* holder_ = nullptr;  // owns the bone that owns this knife
};
