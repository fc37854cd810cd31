// The player's character in battle, as the weapon rules reach it: the gun sprites it holds
// (`getGunbyId`) and the refill of their reserves (`resetBullet`); as the battle's frame
// reaches it: its health, which poison lowers, and its movement step, which keeps it where it
// stands (it has no walking, jumping or gravity); and as the battle places it on a section:
// its start point, its skill points and armour, and its low-health feedback. It never
// jumps or uses a skill.
//
// Enemy bullets: while a battle runs, a bullet meets the character when the character lies in
// the visible range and the bullet's box, turned by its flight angle about its anchor, meets the
// character's collision box (the character has no armature bodies to test one by one). Its
// shield is a flag it keeps (off at the start, set by the skills that shield it); its chance to
// send a bullet back is its buff 16.
//
// Set-up (`create`, UserRoleSetUp.cpp): the character wears the worn skin's armature (its
// `UserSkinImageInfo` resource under "armature/role", playing its standing movement when the
// package has it), takes the pre-battle buff and the skin's buffs, its maximum health (on a
// PVP stage from the player's power and best damage per second, see `pvpMaxHp`; else the
// skin's), the health and armour carried from the previous section of the stage, the guns of
// the two equipment slots (each on the gun bone "qiang", a dual gun's two halves on
// "sc_qiang1" and "sc_qiang2") and the knife of slot 0 on the bone "landao", and takes up the
// player's current gun. Its attack is the held gun's (`resetHurt`); `getAtt` answers the
// attack of a weapon kind.
//
// Ownership: a node of the battle; it holds its guns, its knife and its reload indicator.
// GL thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "GameUI/Sprite/Skill/SkillBaseSprite.h"
#include "GameUI/Sprite/Wingman/WingmanSquad.h"
#include "Service/Game/BattleRole.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

class BaseGunSprite;
class BaseKnifeSprite;
class BulletVO;
class Enemy;
class GunInfo;
class PlayerWeapons;
namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class UserRole : public RoleBaseSprite, public BattleRole {
 public:
  // The amount `resetBullet` adds to every gun's reserve.
  static constexpr int kRefillBullets = 999;

  static constexpr const char* kStandingMovement = "daiji_1";
  // The bones the guns and the knife are shown on.
  static constexpr const char* kGunBone = "qiang";
  static constexpr const char* kDualGunRightBone = "sc_qiang1";
  static constexpr const char* kDualGunLeftBone = "sc_qiang2";
  static constexpr const char* kKnifeBone = "landao";
  // Knives up to this id have strike effects on the character's attack bones.
  static constexpr int kLastKnifeWithEffects = 250;
  // The equipment slots of the knife and of the two guns.
  static constexpr int kKnifeSlot = 0;
  static constexpr int kFirstGunSlot = 1;
  static constexpr int kLastGunSlot = 2;
  // The buffs the set-up reads: 1 gun and knife damage, 2 knife damage, 4 grenade damage, 9
  // gun damage (the character's), 39 knock-back (the gun's), 58 more big skills on the bar;
  // all in per cent but 39 and 58.
  static constexpr int kKnifeBuff = 2;
  static constexpr int kGrenadeBuff = 4;
  static constexpr int kGunBuff = 9;
  static constexpr int kFightOffBuff = 39;
  static constexpr int kSkillBarBuff = 58;
  // The VIP attribute that raises knife damage in per cent and is kept as `getVipCrit`.
  static constexpr int kVipKnifeAttribute = 4;

  // A new character set up for the battle (see the top of the file), autoreleased.
  [[nodiscard]] static UserRole* create();
  // Reads, before the battle shows it, the worn skin's armature, the effect armatures under the
  // character's resource keys, the props it shows, the strike effect of its knife, the knives'
  // pictures, the sprite sheets of the kill tally (in the player's language), the portal and its
  // glow, and the dust of its landings; what the package lacks is noted and left out.
  static void loadTex();
  // The maximum health on a PVP stage: int(((P div 5)^2 / D) x (D / P x 100)) with P the
  // player's power and D the best damage per second; a P or D below 1 counts as 1, so the
  // answer is always a whole number.
  static int pvpMaxHp(int power, int maxDps);
  // The battle's character when it is a `UserRole` (the battle keeps it by its faces), or
  // null outside a battle.
  [[nodiscard]] static UserRole* inBattle();

  // The trial gun in use (its `GunInfo` id, 0 none) and its bullets kept (-1 none), for the
  // whole battle; a new battle starts without one.
  static int getTryID() { return tryId_; }
  static void setTryID(int gunId) { tryId_ = gunId; }
  static int getTryBulletNum() { return tryBulletNum_; }
  static void setTryBulletNum(int bullets) { tryBulletNum_ = bullets; }
  static void resetTrialGun();

  // ---- guns (UserRoleGuns.cpp) ----
  // Lists a gun among the character's guns (null is ignored).
  void addGun(BaseGunSprite* gun);
  // The listed gun of that `GunInfo` id, or null.
  [[nodiscard]] BaseGunSprite* getGunbyId(int gunId) const;
  // The left-hand half of a dual gun in the equipment, or null.
  [[nodiscard]] BaseGunSprite* getSecondGun() const { return secondGun_.get(); }
  int getGunIndex() const { return gunIndex_; }
  // The gun bone "qiang" of the armature, or null.
  [[nodiscard]] engine::Bone* getGunBone() const { return getMainBone(kGunBone); }

  // ---- attributes (UserRoleAttributes.cpp) ----
  // The held gun's attack: its weapon damage times 1 + the pre-battle items of its type (5 for
  // every gun; 10, 11, 12 and `getStrengthenPistol` for a pistol, type 1; 13, 14, 15 and
  // `getStrengthenGun` for a rifle, type 2) + the gun's buff 1 and the character's buff 9 in
  // per cent, plus the skin's "addAttack"; also its knock-back (gun buff 39 + the gun's
  // fight-off) and rigidity. Nothing without a gun in hand.
  void resetHurt();
  // Grenade: on a PVP stage 3 x the best damage per second, else the skin's grenade damage
  // raised by buff 4 in per cent. Knife: the knife attack raised by buffs 2 and 1 in per cent.
  // Any other kind: the role's rule.
  using RoleBaseSprite::getAtt;
  int getAtt(AttackNature::WeaponType type) override;
  // How many big skills the skill bar holds: buff 58 + 1.
  int getMaxSkillNum() const { return buffValue(kSkillBarBuff) + 1; }
  float getDef() const { return def_; }
  void setDef(float def) { def_ = def; }
  void reDef() { def_ = 1.0f; }
  float getAttRatio() const { return attRatio_; }
  void setAttRatio(float ratio) { attRatio_ = ratio; }
  void reAttRatio() { attRatio_ = 1.0f; }
  float getStrengthenKnife() const { return strengthenKnife_; }
  void setStrengthenKnife(float bonus) { strengthenKnife_ = bonus; }
  float getStrengthenPistol() const { return strengthenPistol_; }
  void setStrengthenPistol(float bonus) { strengthenPistol_ = bonus; }
  float getStrengthenGun() const { return strengthenGun_; }
  void setStrengthenGun(float bonus) { strengthenGun_ = bonus; }
  // The fraction of each hit taken away.
  float getDamageReduction() const { return damageReduction_; }
  void setDamageReduction(float reduction) { damageReduction_ = reduction; }
  int getVipCrit() const { return vipCrit_; }
  void setVipCrit(int crit) { vipCrit_ = crit; }
  [[nodiscard]] bool getAutoAiming() const { return autoAiming_; }
  void setAutoAiming(bool on) { autoAiming_ = on; }
  [[nodiscard]] bool getHandAiming() const { return handAiming_; }
  void setHandAiming(bool on) { handAiming_ = on; }
  // Hand aiming's turn toward the side the fire button is pulled to (1 right, -1 left) and its
  // melee test: the character keeps facing where it walks and never aims in melee range, so
  // the turn changes nothing and the test answers false.
  void toTurn(int /*direction*/) {}
  [[nodiscard]] bool isInMeleeRange() const { return false; }
  float getTargetArmRotation() const { return targetArmRotation_; }
  void setTargetArmRotation(float degrees) { targetArmRotation_ = degrees; }
  [[nodiscard]] bool getXuliing() const { return xuliing_; }
  void setXuliing(bool charging) { xuliing_ = charging; }

  // ---- the knife (UserRoleSetUp.cpp) ----
  // The knife of equipment slot 0 with its attack: its weapon damage times (1 + the VIP
  // attribute 4 in per cent when positive) + `getStrengthenKnife` + the knife's buff 1 and the
  // pre-battle items 16, 17 and 18 in per cent.
  void changeKnife();
  // Makes the knife of that id and shows it on the bone "landao"; knives up to id 250 also get
  // their strike effect on each attack bone. An id no knife kind has leaves the character
  // without a knife.
  void changeKnife(int knifeId);
  [[nodiscard]] BaseKnifeSprite* getKnife() const { return knife_.get(); }
  int getKnifeAtt() const { return knifeAtt_; }
  // The strike effect shown last by `changeKnife`, or null.
  [[nodiscard]] engine::Armature* getJinzhanGx() const { return jinzhanGx_.get(); }

  // ---- hooks the wingmen set (empty at set-up) ----
  using Hook = std::function<bool()>;
  Hook getOnDroping() const { return onDroping_; }
  void setOnDroping(Hook hook) { onDroping_ = std::move(hook); }
  Hook getOnDropEnd() const { return onDropEnd_; }
  void setOnDropEnd(Hook hook) { onDropEnd_ = std::move(hook); }
  Hook getOnDecelerationing() const { return onDecelerationing_; }
  void setOnDecelerationing(Hook hook) { onDecelerationing_ = std::move(hook); }
  Hook getOnPoisoning() const { return onPoisoning_; }
  void setOnPoisoning(Hook hook) { onPoisoning_ = std::move(hook); }

  // ---- tear-down (UserRoleSetUp.cpp) ----
  // Ends the character's part of a section (the battle's tear-down calls it): it stands still
  // and reacts no more, each listed gun's save row is written (the tried gun's bullets are
  // kept in `getTryBulletNum` instead) and the big skill's sprites leave with the section's map.
  // With `final` (the end of the battle) the guns are let go.
  void destroy(bool final) override;
  // Sets the opacity of the node and all its descendants, at once or fading over 0.5 s.
  static void setChildrenOpacity(engine::Node* node, int opacity, bool fade);

  float getX() const override { return RoleBaseSprite::getX(); }
  float getY() const override { return RoleBaseSprite::getY(); }
  [[nodiscard]] BuffHelper* getBuffHelper() const override {
    return RoleBaseSprite::getBuffHelper();
  }
  int getHp() const override { return RoleBaseSprite::getHp(); }
  int getMaxHp() const override { return RoleBaseSprite::getMaxHp(); }
  // One movement step of the frame (see "movement" below).
  void move(float dt) override;
  // The factor of its speed the character moves at (1 in calm weather; a gust sets its own).
  float getSpeedCoefficient() const { return speedCoefficient_; }
  void setSpeedCoefficient(float coefficient) override { speedCoefficient_ = coefficient; }
  // The character waits, standing in its idle movement, until the battle resumes it
  // (`resume`).
  void standBy() override;
  [[nodiscard]] bool isStandingBy() const { return standingBy_; }
  // The battle's full stop: the character (shown, in case a skill left it hidden), its wingmen
  // and its big skill's effect stop together, and go on together.
  void pause() override;
  void resume() override;

  // ---- enemy bullets ----
  [[nodiscard]] bool collisionCheck(const engine::Rect& box, float angle,
                                    const engine::Vec2& anchor) override;
  [[nodiscard]] bool getShielding() const override { return shielding_; }
  void setShielding(bool shielding) { shielding_ = shielding; }
  // Buff 16; 0 without a buff table.
  int getReflectChance() const override { return buffValue(kReflectBuff); }

  // ---- the battle placing the character ----
  // Puts the character at a point of the map: its logical position, its starting point and the
  // node's position; it shows, untinted, and its minimap icon is (re)added to the minimap.
  void initPoint(const engine::Vec2& point) override;
  // The skill points (10000 make one big skill), 0 at first, in whole points.
  int getSP() const override { return static_cast<int>(sp_); }
  void setSP(int sp) { sp_ = static_cast<float>(sp); }
  int getArmor() const override { return armor_; }
  void setArmor(int armor) { armor_ = armor; }
  [[nodiscard]] bool getJumping() const override { return RoleBaseSprite::getJumping(); }
  [[nodiscard]] bool getSkilling() const override { return RoleBaseSprite::getSkilling(); }

  // ---- movement (UserRoleMovement.cpp, UserRoleAim.cpp) ----
  // The step of `move`, in this order: healing over time (buffs 12 and 109 once a second, 29
  // and 28 continuously), the timed big skill (`runBigSkill`), the idle variation after
  // kIdleVariationSeconds in an idle movement, a queued knife strike (`startQueuedStrike`),
  // facing the joystick's way (reversed by buff 107) unless the fire button is held, the head
  // bump, the aim and the enemies touched (UserRoleAim.cpp), the air pose, the arm turning to
  // the aim, walking (or pushing in the air), the role physics, the screen's bounds, armour
  // mended while walking (buff 202) and the fall out of the map below kFallOutY, which costs
  // kFallOutShare of the maximum health and, survived, puts the character back on the shape it
  // stood on last (the section's nearest shape when it stood on none that is still there, the
  // section's start point in a section without shapes).
  // Falls: landing more than kSafeFall below where the fall began costs the part beyond it
  // over kFallPerMaxHp of the maximum health.
  static constexpr float kSafeFall = 320.0f;
  static constexpr float kFallPerMaxHp = 640.0f;
  static constexpr float kFallOutY = -300.0f;
  static constexpr float kFallOutShare = 0.6f;
  // The walking speed while walking backwards with the fire button held.
  static constexpr float kBackwardsSpeed = 1.5f;
  static constexpr float kIdleVariationSeconds = 3.0f;
  // States.
  static constexpr int kStanding = 0;
  static constexpr int kWalkingLeft = 1;
  static constexpr int kWalkingRight = 2;
  // Main movement requests (`playMainByIndex`): below kFirstFixedMovement a place in the held
  // gun's set of ten, from it on played as they are.
  static constexpr int kIdleMovement = 0;
  static constexpr int kRunMovement = 2;
  static constexpr int kJumpMovement = 3;
  static constexpr int kFallMovement = 4;
  static constexpr int kBackwardsMovement = 6;
  static constexpr int kIdleVariationMovement = 7;
  static constexpr int kFirstFixedMovement = 50;
  static constexpr int kFlipMovement = 52;

  // The jump button: from the ground a jump (arm at 15 degrees up the way it faces), in the
  // air after it a second one (ay 11 again, the flip movement), nothing after that; nothing
  // while dead, using a skill or charging a gun.
  void jump() override;
  // Falls through the shape underfoot (see RoleBaseSprite::jumpDown).
  void jumpDown() override { RoleBaseSprite::jumpDown(); }
  // Standing (2) ends a jump that falls: the pose, knock-back and jump count go back, the arm
  // points ahead and the fall's damage is taken; in the air (0) falling faster than 5 the
  // character counts as jumping. The type is kept in any case.
  void setCollidingTypeY(int type) override;
  // Takes the push when the current signed push is below |x|; y is not used.
  [[nodiscard]] bool repulsed(float x, float y) override;
  // A new state, except while the battle is paused.
  void setState(int state) override;
  void changeToStop() { setState(kStanding); }
  // Whether an enemy whose box lies in the wide visible range has its box's centre within dx
  // across and dy up or down of the character's box centre (strictly).
  [[nodiscard]] bool isAreThereEnemy(float dx, float dy) const;
  int getJumpCount() const { return jumpCount_; }
  // The height at which the fall in progress began; 0 on the ground.
  float getFallStartY() const { return fallStartY_; }
  // The angle the step's aim asked for (0 when the automatic aim took no enemy), the arm's
  // angle turning towards it and the one it spins from in the air (see UserRoleAim.cpp).
  float getAimAngle() const { return aimAngle_; }
  float getArmAngle() const { return armAngle_; }
  float getJumpAngle() const { return jumpAngle_; }
  // The walking speed before the step's slow-downs: kWalkingSpeed raised by buff 3 in per
  // cent at set-up.
  static constexpr double kWalkingSpeed = 4.0;
  float getBaseMoveSpeed() const { return baseMoveSpeed_; }
  void setBaseMoveSpeed(float speed) { baseMoveSpeed_ = speed; }

  // ---- main movements (UserRolePlayMain.cpp) ----
  // Plays the main movement of a request (above); nothing while using a skill or dead, or
  // when that movement is the one playing unless `force`. The third argument is not used.
  void playMainByIndex(int request, bool force = false, bool unused = false);
  // The armature's movement index of a request with a gun of that hero action.
  static int mainMovementIndex(int request, int heroAction);
  // The main movement playing (an idle variation counts as its set's idle), -1 none.
  int getMainIndex() const { return mainIndex_; }

  // ---- skill points (UserRoleSkillPoints.cpp) ----
  // The bar holds kSkillBarCap points, kWideSkillBarCap with buff 58 (two big skills).
  static constexpr float kSkillBarCap = 10000.0f;
  static constexpr float kWideSkillBarCap = 20000.0f;
  // The one way the skill points change: nothing in the first tutorial or on a PVP stage; a
  // gain is lost while a big skill runs; otherwise the points move by delta, within 0 and the
  // bar's cap, and the battle screen shows them.
  void changeSp(float delta);

  // ---- damage (UserRoleDamage.cpp) ----
  // A hit that may be held off (`AttackNature::getIsProtectable`) within this long of the last
  // one taken is ignored; on a PVP stage there is no such window.
  static constexpr int64_t kProtectionMillis = 900;
  // The buffs a hit reads: 55 keeps that share of the damage in per cent; while armour is left
  // 202 freezes the attacker and 203 sends it back ten times the damage; 203 also makes one
  // last stand below kLastStandShare of the maximum health, refilling the armour, after which
  // it counts as off.
  static constexpr int kDamageKeptBuff = 55;
  static constexpr int kFreezeBackBuff = 202;
  static constexpr int kLastStandBuff = 203;
  static constexpr double kLastStandShare = 0.3;
  // Below this share of the maximum health the low-health feedback plays.
  static constexpr double kLowHealthShare = 0.2;
  // The blood splashes and the hurt flash a hit shows (the last slot holds the flash).
  static constexpr int kBloodSplashes = 4;
  static constexpr const char* kBloodSplashArmature = "FKbj_xue";
  static constexpr const char* kHurtFlashArmature = "FKoh";
  // A hit, in this order: none while shielded, while the win is pending, within the protection
  // window or under the action lock; the idle variation ends; the damage less the reduction
  // (and buff 55); nothing more at no health; then the blood, the armour first (each point of
  // it taken earns 200 / maximum armour skill points), the buffs 202 and 203 on the attacker
  // and the last stand, the skill points of the health taken (500 x h / maximum health), the
  // role's own rule on what reaches the health, the red flash and shake, the hit feedback or
  // the death sound, and the low-health feedback. A maximum armour or health of 0 earns no
  // points. The two levels and the angle are not used.
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override;
  // Poison and fall damage: a hit with no attacker, unless the wingman's hook (`OnPoisoning`,
  // `OnDropEnd`) answers true.
  void poisonAttack(int damage) override;
  void dropAttack(int damage);
  // The low-health feedback at or below kLowHealthShare of the maximum health (none without
  // one): the battle's hit overlay at level 1 and, once, the looping low-health sound.
  void playHitAction() override;
  // The time of the last hit taken (ms); a revival or the big skill sets it ahead.
  int64_t getLastHurtTime() const { return lastHurtTime_; }
  void setLastHurtTime(int64_t millis) { lastHurtTime_ = millis; }
  // Set by a revival until its pose ends (and by the big skill's pose): no hit lands.
  [[nodiscard]] bool getActionLock() const { return actionLock_; }
  void setActionLock(bool lock) { actionLock_ = lock; }
  // The blood effect in that slot (0 to kBloodSplashes), or null before its first hit.
  [[nodiscard]] engine::Armature* getBloodEffect(int slot) const;

  // ---- healing, death and revival (UserRoleHealth.cpp) ----
  // Buff 6 raises healing in per cent; buff 201 adds that share in per cent of the maximum
  // armour with each blood pack.
  static constexpr int kHealBoostBuff = 6;
  static constexpr int kBloodPackArmourBuff = 201;
  // A blood pack heals this share of the maximum health.
  static constexpr double kBloodPackShare = 0.3;
  static constexpr const char* kHealEffectArmature = "FKjiaxue";
  static constexpr const char* kRevivalMovement = "daiji_10";
  // Heals the health, or the armour with `toArmour` (at most to the maximum armour), by the
  // amount raised by buff 6, with the heal sound and effect; nothing when dead or for 0.
  void addHp(int amount, bool toArmour);
  // Adds to the health, at most to the maximum; reaching no health kills the character, except
  // in the first tutorial, where it heals to full; the battle screen shows the health.
  void changeHp(int change) override;
  // The battle screen's blood pack: armour by buff 201, then kBloodPackShare of the maximum
  // health.
  void useBlood();
  // Nothing once the battle is won; otherwise the role's death (event 401).
  void onDead() override;
  // Revives the character (full health when dead) where it is or, fallen out of the map, on
  // the shape it stood on last (the section's nearest shape when it stood on none that is
  // still there, the section's start point in a section without shapes); it stands facing
  // right, the battle resumes, and its revival pose locks it until the pose ends, after which
  // it is protected for about 1.9 s more. An armature without the pose ends the lock at once.
  void relive();
  // Clears the skill, attack and dead flags, plays the idle and shows the character.
  void reSetDate();
  // The id of the low-health or heal sound playing, -1 none (0 after a revival).
  static int getSoundId() { return soundId_; }

  // ---- movement and frame events, the victory pose, the teleport (UserRoleEvents.cpp) ----
  static constexpr const char* kTeleportArmature = "chuansong_gx";
  static constexpr int kTeleportTag = 100;
  static constexpr const char* kFireworksArmature = "FKuser_1120_yanhua";
  // The main armature's events while a battle runs: the first row of the movement table
  // whose word the movement's name holds acts on its end (and a victory pose's start plays
  // its loop); the first row of the frame table whose word the event's name holds acts,
  // unless the bone's armature is hidden.
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  // The victory pose "tongguan_a1" to "tongguan_a3" at random, with the skin's fireworks; the
  // wingmen shown are destroyed (`destroyWingman`).
  void win();
  // The teleport of the level scripts: the battle pauses, the character and its wingmen hide in
  // the teleport effect, and the effect's first event enters the portal section.
  void onTranscriptAnimation();
  void transferAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movementId);
  void transferonFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                            int currentFrame);
  // The end of the revival pose: the locks clear and, at full health, the protection window
  // runs a second longer.
  void endRevivalPose();

 protected:
  // Out of line: the members hold kinds this header only declares.
  UserRole();
  ~UserRole() override;

 private:
  [[nodiscard]] bool init();
  // The steps of `init` (UserRoleSetUp.cpp), in its order.
  void showSkin(const std::string& res);
  void takeBuffs();
  void takeHealthAndArmour();
  void resetSetUpValues();
  void makeReloadIndicator();
  void makeGuns();
  // Puts the display at that index of the named bone, when both exist.
  void showOnBone(const char* boneName, engine::Node* display, int index);
  void takeFirstGun();
  // Shows the knife's strike effect on each attack bone the armature has.
  void makeKnifeEffects(int knifeId);
  void makeMinimapIcon();
  // Makes the role's fields, the gun id the gun change waits for and the fade mark readable and
  // writable by the level scripts ("hp", "maxHp", "jumping", "skilling", "gun", "changeGunID",
  // "canUp").
  void setPropertyMap();
  // The gun attack's multiplier of pre-battle items and strengthening (UserRoleAttributes.cpp).
  double gunItemsMultiplier(int gunType) const;
  // Whether the battle's stage is a PVP stage.
  [[nodiscard]] static bool onPvpStage();
  // The developer panels the properties file switches on (UserRoleDeveloperPanels.cpp): a
  // chooser of enemy kinds to place beside the character ("debug_addEnemy"), the reload of the
  // section's map ("debug_overloadMap") and the PVP figures of the character and the stage
  // ("debug_pvp").
  void addDeveloperPanels();
  void addEnemyChooser();
  void addPvpFigures() const;

  static int tryId_;
  static int tryBulletNum_;
  static int soundId_;

  float speedCoefficient_ = 1.0f;
  bool standingBy_ = false;
  bool shielding_ = false;
  float sp_ = 0.0f;
  int armor_ = 0;

  Hook onDroping_;
  Hook onDropEnd_;
  Hook onDecelerationing_;
  Hook onPoisoning_;
  float def_ = 1.0f;
  float attRatio_ = 1.0f;
  float strengthenKnife_ = 0.0f;
  float strengthenPistol_ = 0.0f;
  float strengthenGun_ = 0.0f;
  float damageReduction_ = 0.0f;
  bool xuliing_ = false;
  bool autoAiming_ = true;
  bool handAiming_ = false;
  float targetArmRotation_ = 0.0f;
  int vipCrit_ = 0;
  int knifeAtt_ = 0;
  engine::RefPtr<BaseKnifeSprite> knife_;
  engine::RefPtr<engine::Armature> jinzhanGx_;
  std::vector<engine::RefPtr<BaseGunSprite>> guns_;
  engine::RefPtr<BaseGunSprite> secondGun_;
  int gunIndex_ = -1;
  // The gun id the gun-change animation is to draw, 0 none.
  IntEnc changeGunID_ = 0;
  // Whether the last level-script fade the character set off was to opaque (the fade action
  // sets it; the scripts' conditions read it as "canUp").
  bool canUp_ = true;
  engine::RefPtr<engine::Sprite> reloadBg_;
  engine::RefPtr<engine::ProgressTimer> reloadBar_;

  // ---- movement ----
  // The nearest enemy found so far that the automatic aim may take, and its aim angle.
  struct AimChoice {
    float length = 1800.0f;
    float angle = 0.0f;
  };
  // The set-up's walking speed (see kWalkingSpeed).
  void takeMoveSpeed();
  void healOverTime(float dt);
  void varyIdle(float dt);
  // The joystick's direction (or the facing while paused), reversed by buff 107.
  float steeringDirection() const;
  void turnTowards(float direction);
  [[nodiscard]] bool isInAir() const;
  void showAirPose();
  void walk(float direction);
  void keepOnScreen();
  void mendArmourWhileWalking(float frames);
  void fallOutOfMap();
  void land();
  // The dust of a landing faster than 5, mirrored while facing left.
  void raiseDust();
  void playDoubleJumpFlip();
  // Where `relive` puts the character: on the last shape stood on, the nearest one, or the
  // start point.
  engine::Vec2 revivalPoint();
  [[nodiscard]] const CollisionShape* nearestShape() const;
  // The aim of the step and the slow-down of the enemies touched (UserRoleAim.cpp).
  void aim(const engine::Rect& box);
  void touchEnemy(Enemy& enemy, bool pvp, float& slowDown);
  float manualAimAngle() const;
  void considerTarget(const Enemy& enemy, const engine::Rect& enemyBox, const engine::Vec2& anchor,
                      AimChoice& choice) const;
  // The arm angle (clockwise) that puts a muzzle shiftY above the arm on a point `offset` from
  // the shoulder, `length` away.
  static float aimAngleTo(const engine::Vec2& offset, float length, float shiftY, bool right);
  static engine::Vec2 aimPoint(const Enemy& enemy, const engine::Rect& box, const GunInfo& gun);
  // The held gun's muzzle shift for the worn skin at its tier, in units.
  engine::Vec2 muzzleShift() const;
  void turnArm(float frames);
  // One step of the arm toward the target: onto it when nearer than the snap, else by the
  // recoil's kick when there is one, else by `step` the short way.
  static float turnedToward(float from, float target, float step, float kick);
  static float outsideRefusedSectors(float angle, bool right);
  [[nodiscard]] const GunInfo* heldGunInfo() const;
  // The held gun's hero action, 1 without a gun.
  int heroAction() const;
  static float wrapDegrees(float degrees);
  static engine::Vec2 boxCentre(const engine::Rect& box);
  // Shows the held gun on the hand's bones again after a movement without it.
  void showGunInHand();

  float baseMoveSpeed_ = 0.0f;
  float idleTime_ = 0.0f;
  float armAngle_ = 0.0f;
  float jumpAngle_ = 0.0f;
  float aimAngle_ = 0.0f;
  float fallStartY_ = 0.0f;
  // Armour mended while walking and not yet a whole point.
  float armourGain_ = 0.0f;
  int jumpCount_ = 0;
  int mainIndex_ = 0;
  // The time of the last shot (ms); the arm spins in jumps a second after it.
  int64_t lastShotTime_ = 0;

  // ---- damage, healing, death and revival ----
  // Set-up's values of the damage rules.
  void resetDamageValues();
  // underAttack's steps.
  void leaveIdleVariation();
  void showBlood(const engine::Rect& box);
  [[nodiscard]] engine::Armature* bloodEffect(int slot);
  // The armour takes the damage first; answers what reaches the health.
  int takeOnArmour(int damage);
  void strikeBack(OwnerSpriteBase* attacker, int damage);
  void makeLastStand();
  void flashRed();
  [[nodiscard]] bool lastStandOn() const { return buffValue(kLastStandBuff) > 0; }
  // The hit the hooks may hold off.
  void takeHookedHit(int damage, const Hook& hook);
  void playHealEffect(int index);
  // The revival's steps.
  void placeAfterFall();
  void playRevivalPose();
  int maxArmor() const;
  // The movement-event and frame-event tables (UserRoleEvents.cpp): the first row whose word
  // the name holds acts. Rows are written inside the member functions, so they reach the
  // character's own fields.
  struct MovementRule {
    const char* word;
    void (*apply)(UserRole& role, const std::string& movementId);
  };
  struct FrameRule {
    const char* word;
    void (*apply)(UserRole& role, engine::Bone* bone, const std::string& event);
  };
  static const std::vector<MovementRule>& movementRules();
  static const std::vector<FrameRule>& frameRules();
  // The frame event "ArmatureBonePlay": the bone's child armature plays index n - 1 of the
  // number n after the name's 17th character (index 0 for a shorter name).
  void playBoneArmature(engine::Bone* bone, const std::string& event);
  // The gun change's holster has ended: the gun waiting in `changeGunID_` is taken up.
  void drawWaitingGun();

  int64_t lastHurtTime_ = 0;
  bool actionLock_ = false;
  engine::RefPtr<engine::Armature> bloodEffects_[kBloodSplashes + 1];
  engine::RefPtr<engine::Armature> healEffect_;

  // ==== the knife combo, grenades and the big skill (UserRoleMelee.cpp, UserRoleGrenade.cpp,
  // UserRoleBigSkill.cpp) ====
 public:
  // Big skill kinds (`getBigSkillType`): 0 none, then by the skin's buffs: kStealthSkill
  // (buff 300, the character half transparent), kTrialGunSkill (buff 301, the gun 170 on
  // trial), kWindSkill (buff 302, the effect "Skinskill3") and kSpriteSkill (the skin's skill
  // sprites on the frame events "call_N").
  static constexpr int kStealthSkill = 1;
  static constexpr int kTrialGunSkill = 2;
  static constexpr int kWindSkill = 3;
  static constexpr int kSpriteSkill = 4;
  // The skill points one big skill costs.
  static constexpr float kBigSkillCost = 10000.0f;
  static constexpr int kBigSkillTrialGun = 170;
  static constexpr const char* kBigSkillMovement = "dazhao";
  static constexpr const char* kWindEffect = "Skinskill3";
  // The knife's strike movements: "jinzhan_ID", "jinzhan_ID_2" and "jinzhan_ID_3".
  static constexpr const char* kStrikeMovement = "jinzhan_";
  static constexpr const char* kGrenadeHoldMovement = "renglei";
  static constexpr int kGrenadeHoldRequest = 54;
  static constexpr const char* kGrenadeHandBone = "shou1";

  // The knife button (see UserRoleMelee.cpp): the first strike of the combo or the next, or,
  // during a strike, one more queued; nothing without a knife.
  void melee() override;
  // A knife blow: the frame event `event` ("onCollision", "onCollision_1" or "onCollision_2")
  // of a strike movement or of the knife's effect, at that bone.
  void knifeBlow(engine::Bone* bone, const std::string& event);
  // The frame event "attComplete": the strike no longer runs, so a queued one may start.
  void endStrike() { comboActive_ = false; }
  // The combo starts again (the end of a "jinzhan" movement, a new main movement).
  void resetCombo();
  // The movement step's queued strike: it starts once no strike runs.
  void startQueuedStrike();
  int getComboStep() const { return comboStep_; }
  [[nodiscard]] bool getComboActive() const { return comboActive_; }
  [[nodiscard]] bool getComboQueued() const { return comboQueued_; }

  // The grenade button pressed (see UserRoleGrenade.cpp): the hold pose; false when no throw
  // started.
  [[nodiscard]] bool throwGrenade() override;
  // The grenade button released (or the hold pose ended): the throw movement of the hold's
  // length; without a held grenade only the hold's length goes back to 0.
  void throwGrenadeOut() override;
  // The frame event "attBullet": the grenade leaves the hand as a bullet of the skin's id.
  void releaseGrenade();
  // The shot `releaseGrenade` fires; null without a worn skin.
  [[nodiscard]] engine::RefPtr<BulletVO> grenadeShot();
  // The point where the grenade leaves the hand; (0, 0) without the hand's collider.
  engine::Vec2 getGrenadePos() const;
  // The grenade's launch speed for a hold of that many milliseconds, and the throw movement.
  double grenadeSpeed(int64_t heldMillis) const;
  static const char* grenadeThrowMovement(int64_t heldMillis);
  // How far a grenade of the skin flies at that speed: 1200, or speed x 25 - 80 for the skin
  // 1160.
  static float grenadeRange(int skinId, float speed);
  int64_t getGrenadeStartTime() const { return grenadeStartTime_; }
  int64_t getGrenadeXuliTime() const { return grenadeXuliTime_; }

  // Whether the big skill may start now (see UserRoleBigSkill.cpp).
  [[nodiscard]] bool bigKillCheck() const override;
  // Starts the big skill of the skin's kind (the big skill layer's first frame event).
  void bigSkill();
  // Ends the running big skill.
  void bigSkillEnd();
  // The movement step's timed big skill and its skill sprites.
  void runBigSkill(float dt);
  // The frame events "stealth", "wind" and "call_N" of the big-skill pose.
  void showStealth();
  void showWind();
  void callSkillSprite(int index);
  float getBigSkillElapsed() const { return bigSkillElapsed_; }
  int getBigSkillSp() const { return bigSkillSp_; }
  const engine::Vector<SkillBaseSprite*>& getBigSkillSprites() const { return bigSkillSprites_; }
  [[nodiscard]] engine::Armature* getBigSkillEffect() const { return bigSkillEffect_.get(); }

 private:
  // The strike of the combo's step and its settings (UserRoleMelee.cpp).
  void strikeNext(BaseKnifeSprite& knife);
  double knifeSpeed(const BaseKnifeSprite& knife) const;
  void playBlowSound(int knifeId, int enemiesHit, int obstaclesHit) const;
  // A hit of weapon type knife and no nature.
  static AttackNature knifeHit();
  // Armour by that buff in per cent of the maximum armour, at most to the maximum.
  void mendArmourBy(int buffId);
  // The buff that times the running big skill, 0 for a kind without a time.
  int bigSkillTimeBuff() const;
  void makeWindEffect();

  int comboStep_ = 0;
  bool comboActive_ = false;
  bool comboQueued_ = false;
  int hitEnemyCount_ = 0;
  int hitObstacleCount_ = 0;
  // The hits of a knife blow on enemies (by the knife's nature) and on obstacles, made once:
  // a hit's description is costly to make.
  AttackNature blowHit_ = knifeHit();
  const AttackNature obstacleHit_ = knifeHit();
  int64_t grenadeStartTime_ = 0;
  int64_t grenadeXuliTime_ = 0;
  int grenadeSoundId_ = -1;
  int bigSkillSp_ = 0;
  float bigSkillElapsed_ = 0.0f;
  engine::RefPtr<engine::Armature> bigSkillEffect_;
  engine::Vector<SkillBaseSprite*> bigSkillSprites_;

  // ==== firing, charging, gun change and reload (UserRoleFiring.cpp, UserRoleGunChange.cpp,
  // UserRoleReload.cpp) ====
 public:
  // Main movement requests of the guns: the standing shot, the holster and the draw.
  static constexpr int kShootingMovement = 1;
  static constexpr int kHolsterMovement = 8;
  static constexpr int kDrawMovement = 9;
  // A charge held kFullPushMillis or longer pushes the character back by kMaxPush.
  static constexpr double kFullPushMillis = 3000.0;
  static constexpr float kMaxPush = 8.0f;
  // The buff 42 of the character and of a gun shortens the reload; the gun's buff 37 widens
  // its clip.
  static constexpr int kReloadBuff = 42;
  static constexpr int kClipBuff = 37;
  // The reload indicator's action tag.
  static constexpr int kReloadActionTag = 7111;
  // `reloadBullet` types.
  static constexpr int kStartReload = 1;
  static constexpr int kHideReload = 2;
  // The gun a trial gives at this level.
  static constexpr int kTrialGunLevel = 5;

  // The fire button, held: nothing unless the battle runs and the character is neither using a
  // skill nor charging; a gun that needs no aim fires the way the character faces. Once the
  // gun's rate and clip allow it (`canAttack`), the pose follows the ground and air (the
  // standing shot, the air shot), a charging gun starts its charge instead of firing, and any
  // other fires at the attack direction with its recoil; a dual gun fires its second half too.
  void attack() override;
  // The charge: nothing while the action lock holds. Its release (the fire button let go, a
  // gun change, a trial, a revival) fires the charged shot and pushes the character back by
  // up to kMaxPush, which it waits out busy (`getChargedShotLock`).
  void xuliStart();
  void xuliEnd();
  [[nodiscard]] bool getChargedShotLock() const { return chargedShotLock_; }
  // The movement step's end of the push: it clears the lock once the push has ended.
  void endChargedShotPush();
  // The movement step's muzzle flash and charge glow, which follow the attack direction (a dual
  // gun's second half's too).
  void moveSparks();
  int getXuliHeldTime() const { return xuliHeldTime_; }
  int64_t getLastFireTime() const { return lastFireTime_; }
  // The recoil gathered since the arm turned last (hundredths of a degree, negative facing
  // right).
  float getRecoil() const { return recoil_; }
  void setRecoil(float recoil) { recoil_ = recoil; }

  // Switches to an equipped gun. With a gun in hand (and the battle running, no skill, not dead
  // and not charging) the holster plays and the gun waits in `changeGunID`; the holster's end
  // takes it up. Without a gun in hand (the set-up's first choice, the holster's end) the
  // listed gun of that id (the first without a match) is taken up at once: it becomes the
  // current weapon, shows on the gun bone, a trial ends, the attack is recomputed
  // (`resetHurt`), the holster's lock ends and the idle plays. With no gun listed (or only
  // the tried one) nothing is taken up.
  void changeGun(int gunId) override;
  // The draw's end: the lock clears and the idle plays; the argument is not used.
  void changGunEnd(int unused);
  // Whether the weapon button may switch now: no skill, not in the air, not dead, no charge.
  [[nodiscard]] bool changeGunCheck() const override;
  // The gun the weapon button takes up: during a trial the player's own current weapon,
  // otherwise the first equipped gun other than the one in hand; 0 none.
  int weaponButtonTarget() const override;
  // The gun trial of the level scripts and the big skill: the gun at kTrialGunLevel with the
  // trial's bullets (a full reserve the first time), appended to the guns and taken up;
  // `tryEnd` goes back to the player's current weapon. A gun that cannot be made changes
  // nothing.
  void tryOn(int gunId);
  void tryEnd();
  // The guns made anew from the equipment after a purchase, the bought gun in hand.
  void buyGun(int gunId);

  // The reload: type kStartReload flags the gun as reloading and runs the indicator's bar
  // from full to empty in the gun's reload time (shortened by buff 42 of the character, then
  // scaled by the gun's buff 42), then `reloadEnd`; a time of 0 or below ends it at once.
  // Type kHideReload hides the indicator.
  void reloadBullet(int type);
  // Fills the clip from the reserve (what the reserve holds beyond whole clips, or a whole
  // clip, or nothing from an empty reserve), shows clip and reserve (endless from save level
  // 5, whose reserve is topped up after a reload), ends the reload and hides the indicator.
  // Nothing without a gun or with a clip size of 0 or below.
  void reloadEnd() override;
  // Adds kRefillBullets to the reserve of the held gun and of every owned equipped gun, then
  // fills the clip.
  void resetBullet();
  // The save row of the listed gun whose row has that id, or null.
  [[nodiscard]] PlayerWeapons* getPlayerWeapons(int id) const;
  [[nodiscard]] engine::Sprite* getReloadBg() const { return reloadBg_.get(); }
  [[nodiscard]] engine::ProgressTimer* getReloadBar() const { return reloadBar_.get(); }

 private:
  // The pose and the charge of a shot that the gun allows.
  void poseForShot(bool charging, bool aims);
  void gatherRecoil(const GunInfo& gun);
  // Takes up the listed gun of that id without the holster (see `changeGun`).
  void takeUpGun(int gunId);
  // The clip size: the gun's clip widened by its buff 37.
  static int clipSize(const BaseGunSprite& gun);
  void hideReloadIndicator();

  int64_t xuliStartTime_ = 0;
  int xuliHeldTime_ = 0;
  int64_t lastFireTime_ = 0;
  bool chargedShotLock_ = false;
  float recoil_ = 0.0f;

  // ==== wingmen (UserRoleWingmen.cpp) ====
 public:
  // With this buff above 0 a second wingman of the same kind and level flies along.
  static constexpr int kSecondWingmanBuff = 54;
  // The placement's wingmen: at the first placement the equipped wingman is made (none on a
  // PVP stage or with none equipped; its level `WingmanDao::findLevelWingman`) and, with buff
  // 54, a second one; at later placements the existing ones are placed again.
  void placeWingmen();
  // The frame's wingmen: each moves, and thinks unless the battle is paused.
  void moveWingmen(float dt);
  // Where the pick-ups drawn in by a wingman fly: the last wingman's position, (0, 0) without
  // one.
  engine::Vec2 getWingmanPoint() const { return wingmen_.lastPoint(); }
  // The win's tear-down: every wingman still shown is destroyed and taken off the layer.
  void destroyWingman() { wingmen_.destroyShown(); }
  const WingmanSquad& getWingmen() const { return wingmen_; }

 private:
  // The wingmen leave the layer with the section, and are torn down with the battle.
  void putAwayWingmen(bool final);

  WingmanSquad wingmen_;
};
