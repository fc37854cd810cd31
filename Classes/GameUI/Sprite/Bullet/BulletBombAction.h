// "BulletBombAction": the explosion of a bullet and its area damage.
//
// `onBomb` starts the blast (see BulletBlastAction.h; a blast without a start movement plays its
// sound at once, one with it when its loop starts), turns the picture level unless the row keeps
// the angle, stops the flight (`bombing`) and gives the bullet the row's nature type.
//
// Damage (`onFrameEvent`, while the battle is not paused, on events whose name contains
// "onCollision"): each collider body of the event's bone makes a blast box scaled with the
// bullet. A shot that hurts the player tests the player's character; any other shot hits every
// obstacle whose box meets it for a fixed kObstacleDamage and every enemy the box meets, as a
// grenade. In the loop phase a role is hurt at each such event, otherwise once a flight.
//
// Ownership as for every behaviour (BulletAction.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletBlastAction.h"
#include "Model/Base/ClassRegistration.h"

class BulletBombAction : public BulletBlastAction {
  DECLARE_CLASS(BulletBombAction)

  static constexpr int kObstacleDamage = 2000;
  static constexpr const char* kCollisionEvent = "onCollision";

  std::string getClassName() const override { return CLAZZ; }
  void onBomb() override;
  void move(float dt) override;
  bool stepsInFlight() const override { return true; }
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;

 private:
  BulletBombAction() : BulletBlastAction(true) {}
  void blast(const engine::Rect& box, bool once) const;
};
