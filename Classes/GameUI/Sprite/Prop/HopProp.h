// The props an enemy's hurt throws (`VampireProp`, `SpProp`): collected at once, they make a
// short hop towards the player's character and then fly into it, and pay on arrival.
//
// Dropping (`resetState`): placed, falling and in the battle like every prop, its target the
// centre of the character's box, at `level` 1, with its particle shown; it never vanishes.
// Collecting (`geted`, once, without event 800): "Coin_Pickup"; the display plays "wait_2" up to
// level 2 and "wait_1" above. Within kSkipHopWithin of the character in x it skips the hop.
// Moving (`move`, once collected): the hop (speed 2 to a point a third of the way to the goal
// and 20 to 29 up, growing by 2 % once), then the flight (speed 15 to the goal, followed every
// step, shrinking by 1 % a step); on arrival it hides, leaves the battle and pays
// (`pay`, with the stage's health coefficient in hundredths, 1 without a stage).
//
// Ownership: as every prop (Prop.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Prop/Prop.h"

namespace engine {
class ParticleSystemQuad;
}  // namespace engine

class HopProp : public Prop {
 public:
  static constexpr float kSkipHopWithin = 100.0f;
  static constexpr float kHopSpeed = 2.0f;
  static constexpr float kHopGrowth = 1.02f;
  static constexpr float kFlightShrink = 0.99f;
  static constexpr int kParticleZOrder = 10;

  // The flight stages.
  enum Stage { kHopStart = 0, kHopping = 1, kFlying = 2, kArrived = 3 };

  std::string getClassName() const override = 0;
  void resetState(const DropElementVO& description) override;
  void geted() override;
  void move(float dt) override;
  void onActionEnd() override;

  int getLevel() const { return level_; }
  void setLevel(int level) { level_ = level; }
  int getFlightStage() const { return flightStage_; }
  [[nodiscard]] engine::ParticleSystemQuad* getParticle() const { return particle_; }

 protected:
  HopProp() = default;
  // The set-up the kinds share: the display's movement events and level 1.
  [[nodiscard]] bool initHopping();
  // Adds the particle effect (none when the file is missing: noted).
  void addParticle(const std::string& file, const engine::Vec2& at, float scale);
  // The point the prop flies to.
  virtual engine::Vec2 goal() const;
  // What the arrival gives, with the stage's health coefficient k.
  virtual void pay(float k) = 0;
  // The display's movement events: a movement named with "jx" that ends takes the prop away
  // and heals the character by kJxHealing.
  void animationEvent(const std::string& movement);

  static constexpr int kJxHealing = 10;

 private:
  void flightStep(float frames);

  int level_ = 1;
  int flightStage_ = kHopStart;
  engine::ParticleSystemQuad* particle_ = nullptr;  // a child
};
