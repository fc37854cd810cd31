// The player's character in battle, as the weapon rules reach it: the gun sprites it holds
// (`getGunbyId`) and the refill of their reserves (`resetBullet`); as the battle's frame
// reaches it: its health, which poison lowers, and its movement step, which keeps it where it
// stands (it has no walking, jumping or gravity); and as the battle places it on a section:
// its start point, its skill points and armour, and its hit reaction, a short blink. It never
// jumps or uses a skill, and its guns keep no reload state.
//
// Enemy bullets: while a battle runs, a bullet meets the character when the character lies in
// the visible range and the bullet's box, turned by its flight angle about its anchor, meets the
// character's collision box (the character has no armature bodies to test one by one). Its
// shield is a flag it keeps (off at the start, set by the skills that shield it); its chance to
// send a bullet back is its buff 16.
//
// It shows the player's skin armature kSkinArmature (under "armature/role") playing its
// standing movement when the package has it, the armature's origin on the character's own;
// the character keeps the size it is given, which the camera and pick-ups read. It does not
// follow the worn skin.
//
// Ownership: a node of the battle; its guns are its children, so it holds them. GL thread only.
#pragma once

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Service/Game/BattleRole.h"

class BaseGunSprite;

class UserRole : public RoleBaseSprite, public BattleRole {
 public:
  // The amount `resetBullet` adds to every gun's reserve.
  static constexpr int kRefillBullets = 999;

  static constexpr const char* kSkinArmature = "hero_1110";
  static constexpr const char* kStandingMovement = "daiji_1";

  // A new character without guns at the worn skin's full health, autoreleased.
  static UserRole* create();
  // Reads the worn skin's armature, when the package has it, before the battle shows it.
  static void loadTex();
  // The battle's character when it is a `UserRole` (the battle keeps it by its faces), or
  // null outside a battle.
  [[nodiscard]] static UserRole* inBattle();

  // The trial gun in use (its `GunInfo` id, 0 none) and its bullets left, for the whole battle;
  // a new battle starts without one.
  static int getTryID() { return tryId_; }
  static void setTryID(int gunId) { tryId_ = gunId; }
  static int getTryBulletNum() { return tryBulletNum_; }
  static void setTryBulletNum(int bullets) { tryBulletNum_ = bullets; }
  static void resetTrialGun();

  // Gives the character a gun to hold (null is ignored).
  void addGun(BaseGunSprite* gun);
  // The held gun of that `GunInfo` id, or null.
  BaseGunSprite* getGunbyId(int gunId) const;
  // Adds kRefillBullets to the reserve of every held gun.
  void resetBullet();

  float getX() const override { return RoleBaseSprite::getX(); }
  float getY() const override { return RoleBaseSprite::getY(); }
  BuffHelper* getBuffHelper() const override { return RoleBaseSprite::getBuffHelper(); }
  int getHp() const override { return hp_; }
  void setHp(int hp) { hp_ = hp; }
  int getMaxHp() const override { return maxHp_; }
  void setMaxHp(int maxHp) { maxHp_ = maxHp; }
  // Lowers the health by the damage, not below 0.
  void poisonAttack(int damage) override;
  // One movement step of the frame; the character stays where it stands.
  void move(float dt) override;
  // The factor of its speed the character moves at (1 in calm weather; a gust sets its own).
  float getSpeedCoefficient() const { return speedCoefficient_; }
  void setSpeedCoefficient(float coefficient) override { speedCoefficient_ = coefficient; }
  // The character waits, standing, until the battle resumes it (`resume`).
  void standBy() override { standingBy_ = true; }
  bool isStandingBy() const { return standingBy_; }
  void resume() override;

  // ---- enemy bullets ----
  bool collisionCheck(const engine::Rect& box, float angle, const engine::Vec2& anchor) override;
  bool getShielding() const override { return shielding_; }
  void setShielding(bool shielding) { shielding_ = shielding; }
  // Buff 16; 0 without a buff table.
  int getReflectChance() const override { return buffValue(kReflectBuff); }

  // ---- the battle placing the character ----
  // The hit reaction's blink: its action tag, its length and its number of blinks.
  static constexpr int kHitActionTag = 7101;
  static constexpr float kHitBlinkSeconds = 0.6f;
  static constexpr int kHitBlinks = 3;

  // Puts the character at a point of the map: its logical position, its starting point and the
  // node's position.
  void initPoint(const engine::Vec2& point) override;
  // Ends a running reload of the held gun; the guns keep no reload state, so nothing changes.
  void reloadEnd() override {}
  // The skill points (10000 make one big skill), 0 at first.
  int getSP() const override { return sp_; }
  void setSP(int sp) { sp_ = sp; }
  int getArmor() const override { return armor_; }
  void setArmor(int armor) { armor_ = armor; }
  bool getJumping() const override { return false; }
  bool getSkilling() const override { return false; }
  // Blinks kHitBlinks times over kHitBlinkSeconds; a new hit restarts the blink.
  void playHitAction() override;

 protected:
  UserRole() = default;

 private:
  void showSkin();

  static int tryId_;
  static int tryBulletNum_;

  int hp_ = 0;
  int maxHp_ = 0;
  float speedCoefficient_ = 1.0f;
  bool standingBy_ = false;
  bool shielding_ = false;
  int sp_ = 0;
  int armor_ = 0;
};
