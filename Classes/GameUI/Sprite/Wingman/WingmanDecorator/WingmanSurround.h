// The orbiting wingman (parameters: a `WingmanSurroundInfo` row): it circles the character's
// box centre on an ellipse a fifth as high as wide (`radius` across), bobbing up and down by
// up to 20, `speed` radians a second. On the far half of the turn (above the centre) it flies
// behind the character and smaller, on the near half in front and larger. Every `AI` it hits
// what its collider bodies touch: an obstacle or enemy it hit is left alone until the wingman
// has travelled half a turn further (pi radians), and an enemy hit is pushed away from the
// character's side the wingman is on. While it lives, the battle asks it about every enemy
// bullet and sends back those its bodies meet.
//
// Orbiters share two values: each one made starts half a turn on from the one made before (so
// two made in a row face each other across the character), and all scale from the wingman's
// scale at the first orbit step of the process. A radius of 0 orbits on the spot at that scale.
//
// The bullet test: one orbiter's test is in force at a time, the last one registered (when it
// joins the character, and again whenever the character is placed on a new section, whose
// screen starts without one). `destroy` and the destructor take the test away while it is
// this orbiter's, so the battle never asks a decorator that is gone; the battle's own end drops
// it too.
//
// Ownership: holds its row. GL thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanSurroundInfo.h"
#include "Service/Game/ActorHandles.h"

class BattleBullet;

class WingmanSurround : public WingmanDecorator {
  DECLARE_CLASS(WingmanSurround)

  // The bob's step per orbit step and its reach.
  static constexpr float kBobStep = 0.2f;
  static constexpr float kBobReach = 20.0f;
  // The ellipse's height over its width, and the scale's change over a radius of height.
  static constexpr float kFlattening = 0.2f;
  static constexpr float kDepthScale = 0.5f;
  // The z orders around the character's: behind and in front.
  static constexpr int kBehind = -50;
  static constexpr int kInFront = 500;
  // The push of an enemy hit, and the angle travelled before a target can be hit again.
  static constexpr float kPush = 5.0f;

  ~WingmanSurround() override;

  std::string getClassName() const override { return CLAZZ; }
  // Registers the bullet test in battle.
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  void initPoint() override;
  // The orbit step (see the top of the file).
  void move(float dt) override;
  // The hits (see the top of the file).
  void AI(float dt) override;
  void destroy() override;
  // int(baseAtk + level x growthAtk), whatever the weapon.
  int getAtt(AttackNature::WeaponType type) override;

  // Whether one of the wingman's collider bodies meets the bullet's box.
  [[nodiscard]] bool resists(BattleBullet& bullet);
  // The boxes of the wingman's collider bodies, in the battle's space.
  [[nodiscard]] std::vector<engine::Rect> collisionBoxes();

  float getOrbitAngle() const { return orbitAngle_; }
  float getBobOffset() const { return bobOffset_; }
  // The orbiter whose bullet test is in force, or null.
  [[nodiscard]] static WingmanSurround* resisting() { return resisting_; }
  // The scale all orbiters scale from; 0 before the first orbit step of the process.
  static float getRememberedScale() { return rememberedScale_; }

 protected:
  WingmanSurround();
  [[nodiscard]] bool initInfo() override;

 private:
  void registerBulletTest();
  void dropBulletTest();
  void bob();
  // Places the wingman on the orbit around `centre`: position, depth and scale.
  void placeAround(const engine::Vec2& centre, WingmanBase& wingman, const UserRole& owner);
  template <class Visit>
  void forEachBox(Visit&& visit);
  [[nodiscard]] bool wasHit(ActorHandle target) const;
  void hitObstacles(const engine::Rect& box, int damage);
  void hitEnemies(const engine::Rect& box, int damage);
  // Every hit grows older by the angle travelled; those past half a turn are forgotten.
  void ageHits(float travelled);

  static float nextStartAngle_;
  static float rememberedScale_;
  static WingmanSurround* resisting_;

  engine::RefPtr<WingmanSurroundInfo> info_;
  std::string animationName_;
  float orbitAngle_ = 0.0f;
  float bobOffset_ = 0.0f;
  bool bobRising_ = false;
  // The targets hit, with the angle travelled since.
  std::vector<std::pair<ActorHandle, float>> hitTargets_;
  AttackNature hit_;
};
