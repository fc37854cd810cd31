// The player's character in battle, as the weapon rules reach it: the gun sprites it holds
// (`getGunbyId`) and the refill of their reserves (`resetBullet`); and as the battle's frame
// reaches it: its health, which poison lowers, and its movement step, which keeps it where it
// stands (it has no walking, jumping or gravity).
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

  // A new character without guns, autoreleased.
  static UserRole* create();

  // Gives the character a gun to hold (null is ignored).
  void addGun(BaseGunSprite* gun);
  // The held gun of that `GunInfo` id, or null.
  BaseGunSprite* getGunbyId(int gunId) const;
  // Adds kRefillBullets to the reserve of every held gun.
  void resetBullet();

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

  // The armour the character wears (0 at creation), carried into the next map section.
  int getArmor() const override { return armor_; }
  void setArmor(int armor) { armor_ = armor; }
  // The character plays no hit feedback of its own.
  void playHitAction() override {}

 private:
  UserRole() = default;
  void showSkin();

  int hp_ = 0;
  int maxHp_ = 0;
  float speedCoefficient_ = 1.0f;
  bool standingBy_ = false;
  int armor_ = 0;
};
