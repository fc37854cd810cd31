// The player's character as the battle's frame drives it: its movement step, its health, which
// poison lowers, its armour (both carried into the next map section), the factor of its speed
// a gust sets, its stand-by while the battle pauses softly, and the hit feedback a new section
// plays as it slides in. The battle's character node has this face; its box is the node's bounding
// box.
//
// Ownership: the battle holds the node. GL thread only.
#pragma once

class BattleRole {
 public:
  virtual ~BattleRole() = default;
  // One movement step of the frame.
  virtual void move(float dt) = 0;
  virtual int getHp() const = 0;
  virtual int getMaxHp() const = 0;
  virtual int getArmor() const = 0;
  // Lowers the health by the damage, not below 0.
  virtual void poisonAttack(int damage) = 0;
  // The factor of its speed the character moves at (1 in calm weather).
  virtual void setSpeedCoefficient(float coefficient) = 0;
  // The character waits, standing, until the battle resumes it.
  virtual void standBy() = 0;
  // The character's hit feedback (its low-health warning).
  virtual void playHitAction() = 0;
};
