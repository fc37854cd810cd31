// A behaviour of a bullet kind: what a bullet does on impact and during its flight beyond
// flying (decide what a hit does, explode, home in, wave, trail particles, break into a volley,
// spin as a shell case). One row of `BulletHaveActionInfo` attaches one behaviour class, by its
// registered name, to one bullet kind; the row's `actionId` names the behaviour's own
// configuration row. The bullet calls its behaviours in row order from its step, its hit
// handling, its end, its explosion, its reset and its armature's frame and movement events.
//
// Every hook does nothing here; `init` keeps the id and answers true.
//
// Ownership: reference counted; the bullet retains the behaviours it keeps. The behaviour's
// bullet is not retained (it owns the behaviour); it is null for a behaviour made only to
// preload its resources. GL thread only.
#pragma once

#include <string>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Ref.h"

class BulletBaseSprite;
class BulletHaveActionInfo;
class RoleBaseSprite;

namespace engine {
class Armature;
class Bone;
}  // namespace engine

class BulletAction : public engine::Ref {
 public:
  // The behaviour the row names, made through the class registry, given the bullet and
  // initialised with the row's `actionId`, autoreleased; null for a null row or a name that is
  // not registered.
  [[nodiscard]] static BulletAction* create(BulletHaveActionInfo* row, BulletBaseSprite* bullet);

  // One step of the bullet's flight of dt seconds.
  virtual void move(float /*dt*/) {}
  // Whether `move` does anything: a behaviour that overrides it answers true. The bullet's
  // flight calls `move` only on those, so that a frame reads no behaviour that only handles hits.
  [[nodiscard]] virtual bool stepsInFlight() const { return false; }
  [[nodiscard]] virtual BulletBaseSprite* getOwner() const { return owner_; }
  virtual void setOwner(BulletBaseSprite* owner) { owner_ = owner; }
  virtual void onFrameEvent(engine::Bone* /*bone*/, const std::string& /*event*/,
                            int /*originFrame*/, int /*currentFrame*/) {}
  virtual void animationEvent(engine::Armature* /*armature*/, engine::MovementEventType /*type*/,
                              const std::string& /*movementId*/) {}
  // A hit: the role met, or null for a shape, an obstacle, the range end or the screen edge;
  // `forced` only for the range end and the screen edge.
  virtual void onCollision(RoleBaseSprite* /*role*/, bool /*forced*/) {}
  // The bullet ended.
  virtual void onReach() {}
  // The bullet's explosion starts.
  virtual void onBomb() {}
  // The bullet was sent back by a reflection: a homing behaviour stops homing for the rest of
  // this flight (its `resetState` starts it again on the bullet's next flight).
  virtual void onReverse() {}
  // Preloads what the behaviour shows.
  virtual void loadTex() {}
  virtual std::string getClassName() const = 0;
  // The bullet starts a new flight.
  virtual void resetState() {}
  [[nodiscard]] virtual bool init(int actionId);

  int getActionId() const { return actionId_; }

 protected:
  BulletAction() = default;

 private:
  BulletBaseSprite* owner_ = nullptr;
  int actionId_ = 0;
};
