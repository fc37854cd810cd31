// "BulletCollisionAction": what a hit does to its bullet, from the `BulletCollisionInfo` flags.
//
// A hit names a role, or none for a shape, an obstacle, the range end and the screen edge; it
// is forced only for the range end and the screen edge.
// - `hurt`: a role met is damaged, once a flight.
// - `bomb`: the bullet explodes, except that with `through` it passes the roles it meets.
// - Otherwise the bullet ends, except that with `through` it passes the roles and with
//   `pierceShape` the terrain and obstacles (a forced hit ends it anyway). Unless `through` is
//   set, the hit shows a spark: on the role met, or the bullet's own, which a piercing bullet
//   never shows.
//
// Ownership as for every behaviour (BulletAction.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/BulletCollisionInfo.h"
#include "engine/base/RefPtr.h"

class BulletCollisionAction : public BulletAction {
  DECLARE_CLASS(BulletCollisionAction)

  std::string getClassName() const override { return CLAZZ; }
  // Reads the `BulletCollisionInfo` row of the id; false (logged) without one.
  [[nodiscard]] bool init(int actionId) override;
  [[nodiscard]] BulletCollisionInfo* getBulletCollisionInfo() const {
    return bulletCollisionInfo_.get();
  }
  void setBulletCollisionInfo(BulletCollisionInfo* info) { bulletCollisionInfo_ = info; }

  void onCollision(RoleBaseSprite* role, bool forced) override;

 private:
  BulletCollisionAction() = default;
  // Whether the bullet goes on after the hit.
  [[nodiscard]] bool passes(const RoleBaseSprite* role, bool forced) const;

  engine::RefPtr<BulletCollisionInfo> bulletCollisionInfo_;
};
