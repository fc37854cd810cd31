// The common part of the two blast behaviours (BulletBombAction, BulletAsphaltBombAction): the
// `BulletBombInfo` row of the blast, its two phases and the blast box of a collider body.
//
// Phases: a blast whose row has a start movement plays it and enters its loop phase; the start
// movement's end plays the loop movement (with the row's sound when `soundOnLoop`), and after
// `loopTime` seconds of steps in the loop phase the end movement plays. A blast without a start
// movement plays its end movement at once. The end movement's end ends the bullet.
//
// Not registered itself: only its two subclasses are made by name. Ownership as for every
// behaviour (BulletAction.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "Model/Config/BulletBombInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {
class ColliderBody;
}

class BulletBlastAction : public BulletAction {
 public:
  // Reads the `BulletBombInfo` row of the id; false (logged) without one.
  [[nodiscard]] bool init(int actionId) override;
  [[nodiscard]] BulletBombInfo* getBulletBombInfo() const { return bulletBombInfo_.get(); }
  void setBulletBombInfo(BulletBombInfo* info) { bulletBombInfo_ = info; }

  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  void resetState() override;

  [[nodiscard]] bool inLoopPhase() const { return loopPhase_; }

  // The box of the body's vertices on the map: moved by the bullet's position and scaled about
  // it by `scale`.
  [[nodiscard]] static engine::Rect blastBox(const engine::ColliderBody& body,
                                             const engine::Vec2& at, float scale);

 protected:
  explicit BulletBlastAction(bool soundOnLoop) : soundOnLoop_(soundOnLoop) {}
  // Plays the start movement and enters the loop phase (true), or plays the end movement.
  bool startBlast();
  // One step of the loop phase's timer.
  void stepLoop(float dt);
  void playSound() const;

 private:
  engine::RefPtr<BulletBombInfo> bulletBombInfo_;
  bool soundOnLoop_;
  bool loopPhase_ = false;
  float loopSeconds_ = 0.0f;
};
