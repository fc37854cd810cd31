// A gun the player's character holds in battle: which gun it is (its `GunInfo` id), the
// bullets in its reserve and its buff table (its skills and pre-battle items add buffs such as
// 37, a wider clip, and 52, a bigger reserve): what the weapon rules read.
//
// Set-up (`createById`): a gun reads its configuration row, the player's save row of it (a
// fresh row with a full clip in reserve and level 4 when the player has none), the buffs its
// skills give at its star level, and its look for the worn skin (`UserSkinGunInfo`, by the
// skin id cut down to its tens), whose armature it draws playing its wait movement. The tier of
// a gun follows from its star: 1 for 0 to 2, 2 for 3 and 4, 3 from 5.
//
// Ownership: a display of the character's gun bone, or a node of it; it holds one reference on
// its buff table, its rows and its armature. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"

class BuffHelper;
class GunInfo;
class PlayerWeapons;
class RoleBaseSprite;
class UserSkinGunInfo;

class BaseGunSprite : public SpriteBase {
 public:
  // A new gun of that `GunInfo` id with an empty reserve and no rows, autoreleased.
  [[nodiscard]] static BaseGunSprite* create(int gunId);
  // The gun of that `GunInfo` id held by `owner`, looking as it does with the skin and at the
  // star level; a second gun (`secondGun`) takes the look of the gun's `otherGunId`, the
  // left-hand gun of a dual gun. Autoreleased; null (logged) when the gun has no row.
  [[nodiscard]] static BaseGunSprite* createById(int gunId, RoleBaseSprite* owner, int skinId,
                                                 int star, bool secondGun);
  ~BaseGunSprite() override;

  int getGunId() const { return gunId_; }
  [[nodiscard]] BuffHelper* getBuffHelper() const { return buffHelper_.get(); }
  int getBulletNum() const { return bulletNum_; }
  void addBulletNum(int n) { bulletNum_ += n; }

  // The rows and the drawing of a gun made by `createById`; null for a bare gun.
  [[nodiscard]] GunInfo* getGunInfo() const { return gunInfo_.get(); }
  [[nodiscard]] PlayerWeapons* getPlayerWeapon() const { return playerWeapon_.get(); }
  [[nodiscard]] UserSkinGunInfo* getSkinGunInfo() const { return skinGunInfo_.get(); }
  [[nodiscard]] engine::Armature* getMainArmature() const { return mainArmature_.get(); }
  [[nodiscard]] RoleBaseSprite* getOwner() const { return owner_; }
  int getGunLevel() const { return star_; }
  // The tier of the star level (see the top of the file).
  int getTier() const;
  // The movement of the tier: "<tier>_<strong>_attack" or "<tier>_<strong>_wait", strong 1 on
  // tier 3 when the gun's strengthening level is above 4, else 0.
  std::string getPlayName(bool attack) const;
  // Plays the movement on the gun's armature unless it already plays.
  void playAnimation(const std::string& name) override;
  // "armature/gun/<name>.ExportJson".
  static std::string getResPath(const std::string& name);

 private:
  explicit BaseGunSprite(int gunId);
  [[nodiscard]] bool init(RoleBaseSprite* owner, int skinId, int star, bool secondGun);
  void readPlayerWeapon();
  void addSkillBuffs();
  void makeArmature(int skinId, bool secondGun);

  int gunId_;
  int bulletNum_ = 0;
  int star_ = 0;
  RoleBaseSprite* owner_ = nullptr;  // the holder owns the gun
  engine::RefPtr<BuffHelper> buffHelper_;
  engine::RefPtr<GunInfo> gunInfo_;
  engine::RefPtr<PlayerWeapons> playerWeapon_;
  engine::RefPtr<UserSkinGunInfo> skinGunInfo_;
  engine::RefPtr<engine::Armature> mainArmature_;
};
