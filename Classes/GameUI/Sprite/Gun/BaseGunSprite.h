// A gun a role holds in battle: its drawing on the holder's arm, its clip and the player's
// reserve of it, its fire rate, its charge and the muzzle its shots leave from.
//
// Set-up (`createById`): a gun reads its configuration row, the player's save row of it (a
// fresh row with a full clip in reserve and level 4 when the player has none), the buffs its
// skills give at its star level, and its look for the worn skin (`UserSkinGunInfo`, by the
// skin id cut down to its tens), whose armature it draws playing its wait movement; its muzzle
// flash and charge glow are made from the look's spark names. The tier of a gun follows from
// its star: 1 for 0 to 2, 2 for 3 and 4, 3 from 5; the tier picks the look's muzzle shift.
//
// Firing (BaseGunSpriteAmmunition.cpp, NormalGun.cpp): `canAttack` holds the fire rate
// (`attInterval`, halved and so on by the gun's buff 51) and counts the shot off the clip
// (`shooting`); a shot raises game event 1101 with the gun as its target, the holder as
// "triggerRole", the muzzle offsets and angle in "valueMap" and whether the charge was full in
// "xuliFull": the level's triggers for it fire the volley. The gun then flashes, throws a spent
// case every `shellCaseCount` shots and plays its attack movement, back to wait when it ends.
// Only the guns of the battle's player character count bullets; an enemy's never runs dry.
//
// The level scripts read two reflected properties: "id" (the `GunInfo` id) and "star".
//
// Ownership: a display of the character's gun bone, or a node of it; it holds one reference on
// its buff table, its rows, its launch template, its armature and its sparks. GL thread only.
#pragma once

#include <cstdint>
#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Base/IntEnc.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

class BuffHelper;
class BulletVO;
class FiredBulletsInfo;
class GunInfo;
class PlayerWeapons;
class RoleBaseSprite;
class UserSkinGunInfo;

class BaseGunSprite : public SpriteBase {
 public:
  // Buffs of the gun's own table: 51 the fire interval in per cent, 53 bullets a shot takes
  // beyond the first.
  static constexpr int kIntervalBuff = 51;
  static constexpr int kBurstBuff = 53;
  // Save rows from this level on have an endless reserve: a reload every empty clip.
  static constexpr int kEndlessLevel = 5;
  // An empty gun clicks at most once in this many milliseconds.
  static constexpr int64_t kEmptyClickMillis = 500;
  // The ammunition prompt of an empty gun: its price in diamonds.
  static constexpr int kAmmoPrice = 20;
  // The z orders of the muzzle flash and the charge glow on the holder's parent.
  static constexpr int kSparkZOrder = 400;
  static constexpr int kXuliSparkZOrder = 300;

  // A new gun of that `GunInfo` id with an empty reserve and no rows, autoreleased.
  [[nodiscard]] static BaseGunSprite* create(int gunId);
  // The gun of that `GunInfo` id held by `owner`, looking as it does with the skin and at the
  // star level; a second gun (`secondGun`) takes the look of the gun's `otherGunId`, the
  // left-hand gun of a dual gun. Autoreleased; null (logged) when the gun has no configuration
  // row, no volley row or no look for the skin: the caller goes on without it.
  [[nodiscard]] static BaseGunSprite* createById(int gunId, RoleBaseSprite* owner, int skinId,
                                                 int star, bool secondGun);
  // Reads, before a battle shows them, the armature and sheets of the gun's look for that skin
  // image, its sparks, the hands of the worn skin, what its 1101 triggers fire, and the same
  // for the other half of a dual gun. Each read reports to the battle's loading.
  static void loadById(int gunId, int skinImageId);
  ~BaseGunSprite() override;

  int getGunId() const { return gunId_; }
  [[nodiscard]] BuffHelper* getBuffHelper() const { return buffHelper_.get(); }
  // The reserve: the bullets left in the player's save row of the gun, the clip's included.
  int getBulletNum() const;
  // Adds to that reserve (negative takes away), within its cap (`WeaponBullets`).
  void addBulletNum(int n);

  // The clip, the reserve figure the holder shows beside it, and whether a reload runs.
  int getCurrentBullet() const { return currentBullet_; }
  void setCurrentBullet(int bullets) { currentBullet_ = bullets; }
  int getCurrentClip() const { return currentClip_; }
  void setCurrentClip(int clip) { currentClip_ = clip; }
  [[nodiscard]] bool getReloading() const { return reloading_; }
  void setReloading(bool reloading) { reloading_ = reloading; }
  // The launch template of the gun's shots.
  [[nodiscard]] BulletVO* getBulletVo() const { return bulletVo_.get(); }
  void setBulletVo(BulletVO* bulletVo);

  // The rows and the drawing of a gun made by `createById`; null for a bare gun.
  [[nodiscard]] GunInfo* getGunInfo() const { return gunInfo_.get(); }
  [[nodiscard]] PlayerWeapons* getPlayerWeapon() const { return playerWeapon_.get(); }
  void setPlayerWeapon(PlayerWeapons* row);
  [[nodiscard]] UserSkinGunInfo* getSkinGunInfo() const { return skinGunInfo_.get(); }
  [[nodiscard]] engine::Armature* getMainArmature() const { return mainArmature_.get(); }
  [[nodiscard]] engine::Armature* getSpark() const { return spark_.get(); }
  [[nodiscard]] engine::Armature* getXuliSpark() const { return xuliSpark_.get(); }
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

  // ---- firing (BaseGunSpriteAmmunition.cpp) ----
  // The fire rate's gate: once `attInterval` (times buff 51 in per cent when positive) has
  // passed since the last shot, the shot is counted (`shooting` with 1); else false.
  [[nodiscard]] bool canAttack();
  // Counts a shot of `count` bullets (1; buff 53 adds to it) off the clip of a gun of the
  // battle's player character and answers whether it may fire: an empty clip reloads, or
  // switches to the other gun, or clicks and offers ammunition (see the .cpp); a running reload
  // refuses. Any other holder's gun always fires. A count other than 1 is refused.
  [[nodiscard]] bool shooting(int count);
  // Refills the reserves of the equipped guns (the ammunition prompt's purchase).
  static void addMaxBullet();
  // Has the battle's player character finish its reload.
  static void resetPlayerWeapon();

  // ---- shots (BaseGunSpriteShot.cpp) ----
  // Fires at the aim angle (degrees): the shot event, the flash, the spent case, the attack
  // movement. Here the kinds' common part; `NormalGun` raises the event.
  virtual void attack(float angle);
  // The muzzle at the aim angle: from the holder's shoulder along the arm by the tier's shift.
  engine::Vec2 getAttPoint(float angle) const;
  // The look's muzzle shift for the tier, in units (the look keeps hundredths); (0, 0) without
  // a look.
  engine::Vec2 getMuzzleShift() const;
  // Shows the muzzle flash, on the holder's parent, turned to the holder's attack direction.
  virtual void resetSpark();
  // One spent case from the drop pool every `shellCaseCount` shots (see the .cpp).
  void addShellCase(const engine::Vec2& point);
  // Keeps the visible flash at the last shot's muzzle and the charge glow at the angle's.
  void moveSpark(float angle);
  // The charge: its start time and glow; its release fires (charged once held long enough).
  virtual void xuliStart(float angle);
  virtual void xuliEnd(float angle);
  // Whether the charge begun last has lasted the gun's `maxXuliTime` (false without one).
  [[nodiscard]] bool isXuliFull() const;
  // Leaving a map section: `final` drops the launch template; otherwise the sparks are kept
  // off their parents, and `initWithNextCross` puts them on the new section's holder parent.
  virtual void destroy(bool final);
  virtual void initWithNextCross();
  // The property overrides the last shot sent with its event.
  const engine::ValueMap& getValueMap() const { return valueMap_; }
  int64_t getLastShotTime() const { return lastShotTime_; }
  void setLastShotTime(int64_t millis) { lastShotTime_ = millis; }
  int64_t getXuliStartTime() const { return xuliStartTime_; }
  int getLastAngle() const { return lastAngle_; }
  int getShotCount() const { return shotCount_; }
  const engine::Vec2& getShellOffset() const { return shellOffset_; }
  void setShellOffset(const engine::Vec2& offset) { shellOffset_ = offset; }

 protected:
  explicit BaseGunSprite(int gunId);
  [[nodiscard]] virtual bool init(RoleBaseSprite* owner, int skinId, int star, bool secondGun);
  // The attack movement's end plays the wait movement again.
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& id);
  // The charge glow loops its second movement once the first has played.
  void animationEventXuliSpark(engine::Armature* armature, engine::MovementEventType type,
                               const std::string& id);
  // The common part of a shot: shot count, time and angle.
  void countShot(float angle);
  // The volley row of the shot: the charged one when the charge was full.
  [[nodiscard]] FiredBulletsInfo* shotVolley() const;

 private:
  void readPlayerWeapon();
  void addSkillBuffs();
  [[nodiscard]] bool makeArmature(int skinId, bool secondGun);
  void makeSparks();
  // The empty clip's click and, with an empty reserve, the refill or the ammunition prompt.
  void clickEmpty();
  // An empty reserve with two guns equipped switches to the other when it has bullets.
  void switchWhenDry() const;
  [[nodiscard]] bool heldByPlayer() const;
  void setPropertys();

  int gunId_;
  int currentBullet_ = 0;
  int currentClip_ = 0;
  bool reloading_ = false;
  IntEnc star_ = 0;
  RoleBaseSprite* owner_ = nullptr;  // the holder owns the gun
  engine::RefPtr<BuffHelper> buffHelper_;
  engine::RefPtr<GunInfo> gunInfo_;
  engine::RefPtr<PlayerWeapons> playerWeapon_;
  engine::RefPtr<UserSkinGunInfo> skinGunInfo_;
  engine::RefPtr<BulletVO> bulletVo_;
  engine::RefPtr<engine::Armature> mainArmature_;
  engine::RefPtr<engine::Armature> spark_;
  engine::RefPtr<engine::Armature> xuliSpark_;
  int64_t lastShotTime_ = 0;
  int64_t xuliStartTime_ = 0;
  engine::Vec2 shellOffset_;
  int shotCount_ = 0;
  int shellCaseCount_ = 0;
  int lastAngle_ = 0;
  engine::ValueMap valueMap_;
};
