// "BulletParticle": a particle trail that follows its bullet, from the `AddParticleInfo` row
// (`resPath`, `offsetAngle`, `scale`, `offsetX`, `offsetY`).
//
// The first step of a bullet on a parent makes the system once (relative positions, on the
// bullet's parent at the bullet's z order, scaled); each step places it at the bullet plus the
// offset and points its emission along the bullet's rotation plus `offsetAngle`. A hit stops
// the trail for the rest of the flight (hidden, moved away); the next flight shows it again,
// on the bullet's parent of that flight.
//
// Ownership: as for every behaviour (BulletAction.h); it holds one reference on its system.
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/AddParticleInfo.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine

class BulletParticle : public BulletAction {
  DECLARE_CLASS(BulletParticle)

  // Where a stopped trail waits.
  static constexpr float kAway = -1000.0f;

  std::string getClassName() const override { return CLAZZ; }
  // Reads the `AddParticleInfo` row of the id; false (logged) without one.
  [[nodiscard]] bool init(int actionId) override;
  [[nodiscard]] AddParticleInfo* getAddParticleInfo() const { return addParticleInfo_.get(); }
  void setAddParticleInfo(AddParticleInfo* info) { addParticleInfo_ = info; }

  void move(float dt) override;
  bool stepsInFlight() const override { return true; }
  void onCollision(RoleBaseSprite* role, bool forced) override;
  void resetState() override;

  [[nodiscard]] engine::ParticleSystemQuad* getParticle() const { return particle_.get(); }

 private:
  BulletParticle();
  ~BulletParticle() override;
  // Makes the system, or puts it on the bullet's parent of this flight.
  void attach(engine::Node& parent);

  engine::RefPtr<AddParticleInfo> addParticleInfo_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_;
  bool stopped_ = false;
};
