// The player's character as the battle's frame drives it: its movement step, its jumps and its
// drop through a platform (the battle's jump inputs), its health, which
// poison lowers, its armour (both carried into the next map section), the factor of its speed
// a gust sets, and its stand-by while the battle pauses softly; as the collision step tests the
// enemies' bullets against it: the test of a bullet's turned box against its body, its shield
// and its chance to send a bullet back; and as the battle places it on a map section: its start
// point, its skill points for the screen, the end of a reload, whether it is busy jumping or
// with a skill (a pending win waits for neither) and the hit feedback a new section plays as it
// slides in; as the battle's rules read it: its place and its buffs; and as the battle ends a
// section or the whole battle: its tear-down. The battle's character
// node has this face; its box is the node's bounding box.
//
// Ownership: the battle holds the node. GL thread only.
#pragma once

#include "engine/base/Geometry.h"

class BuffHelper;

class BattleRole {
 public:
  virtual ~BattleRole() = default;
  // The character's logical position in the map, which its movement keeps and copies to the
  // node.
  virtual float getX() const = 0;
  virtual float getY() const = 0;
  // The character's buff table, or null without one.
  [[nodiscard]] virtual BuffHelper* getBuffHelper() const = 0;
  // One movement step of the frame.
  virtual void move(float dt) = 0;
  virtual int getHp() const = 0;
  virtual int getMaxHp() const = 0;
  // The armour the character wears.
  virtual int getArmor() const = 0;
  // Lowers the health by the damage, not below 0.
  virtual void poisonAttack(int damage) = 0;
  // The factor of its speed the character moves at (1 in calm weather).
  virtual void setSpeedCoefficient(float coefficient) = 0;
  // The character waits, standing, until the battle resumes it.
  virtual void standBy() = 0;
  // The jump button: a jump from the ground, a second one in the air, nothing after that.
  virtual void jump() = 0;
  // Drops through the platform underfoot; nothing while a jump runs.
  virtual void jumpDown() = 0;
  // The knife, grenade and big-skill buttons; a character without them (a test's) does nothing
  // and starts neither a throw nor a big skill.
  // The knife button: a strike of the knife combo.
  virtual void melee() {}
  // The grenade button pressed: the character takes up a grenade; false when it did not.
  [[nodiscard]] virtual bool throwGrenade() { return false; }
  // The grenade button released: the held grenade is thrown.
  virtual void throwGrenadeOut() {}
  // Whether the big skill may start now.
  [[nodiscard]] virtual bool bigKillCheck() const { return false; }
  // The fire and weapon buttons; a character without guns (a test's) does nothing.
  // The fire button, held: one shot as the gun's rate allows.
  virtual void attack() {}
  // Switches to the equipped gun of that id.
  virtual void changeGun(int /*gunId*/) {}
  // Whether the weapon button may switch now.
  [[nodiscard]] virtual bool changeGunCheck() const { return false; }
  // The gun the weapon button takes up, 0 none.
  virtual int weaponButtonTarget() const { return 0; }

  // ---- enemy bullets ----
  // Whether a bullet's box, turned by `angle` degrees (counter-clockwise) about `anchor` (a
  // fraction of its size), meets the character's body.
  [[nodiscard]] virtual bool collisionCheck(const engine::Rect& box, float angle,
                                            const engine::Vec2& anchor) = 0;
  // While shielded, a bullet meeting the character ends without hurting it.
  [[nodiscard]] virtual bool getShielding() const = 0;
  // The chance in percent (its reflecting buff) that a bullet meeting the character is sent
  // back instead of hitting.
  virtual int getReflectChance() const = 0;

  // ---- placing on a map section ----
  // Puts the character at a point of the map (its position and its starting point).
  virtual void initPoint(const engine::Vec2& point) = 0;
  // Ends a running reload of the held gun.
  virtual void reloadEnd() = 0;
  // The skill points (10000 make one big skill).
  virtual int getSP() const = 0;
  [[nodiscard]] virtual bool getJumping() const = 0;
  [[nodiscard]] virtual bool getSkilling() const = 0;
  // The reaction to a hit, also shown as the character enters a new section.
  virtual void playHitAction() = 0;
  // The battle screen's blood pack and the revival the battle pays for; a character without
  // them (a test's) does nothing.
  virtual void useBlood() {}
  virtual void relive() {}
  // The victory pose at the battle's win, and the wingmen it leaves behind as the victory
  // dialog opens; a character without them (a test's) does nothing.
  virtual void win() {}
  virtual void destroyWingman() {}

  // ---- the battle's end ----
  // Ends the character's part of the section as the battle tears it down: it stops reacting
  // and its guns' bullets are saved; `final` at the end of the battle, when it lets its guns go.
  virtual void destroy(bool final) = 0;
};
