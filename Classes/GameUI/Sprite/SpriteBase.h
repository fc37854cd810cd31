// The base of every object that takes part in a battle (characters, enemies, obstacles,
// wingmen, bullets, guns, drops, props, skills, floating texts): a layer node that also carries
// a property map, so that level scripts and trigger conditions reach its registered fields by
// name. The map is empty here; each kind registers its own fields.
//
// Position: a battle sprite keeps a logical position (`getX`, `getY`) that its movement code
// updates and copies to the node. Its bounding box is its own rule (see `getBoundingBox`), and
// every hit test and visibility test of the battle uses it.
//
// Script targets: `getTargetByName` answers the battle sprite the level scripts registered
// under a name (`TriggerService::addObj`), or null.
//
// Every battle sprite is entered in the live-object register (`CheckMemory`) while it lives.
//
// Life: every battle sprite is an actor with a life in the registry of handles (`ActorLife`),
// which starts when it is made. A pooled sprite's life ends when it goes back to its pool and a
// new one starts when the pool hands it out again (GameUI/Sprite/SpritePool.h); anything that
// keeps a battle sprite past the frame keeps the handle of its life (`handleOf`) and resolves it
// where it is used.
//
// Ownership: reference counted like every node. GL thread only.
#pragma once

#include <string>

#include "Model/Base/ReflectBase.h"
#include "Service/Game/ActorLife.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class SpriteBase : public engine::Layer, public ReflectBase, public ActorLife {
 public:
  ~SpriteBase() override;

  // Starts a new life of the sprite (its pool hands it out again); the old handle goes stale.
  void renewLife() { startLife(*this); }

  // Logical position; 0, 0 until the movement code sets it.
  virtual float getX() const { return x_; }
  virtual void setX(float x) { x_ = x; }
  virtual float getY() const { return y_; }
  virtual void setY(float y) { y_ = y; }
  virtual const engine::Vec2& getOrigin() const { return origin_; }
  virtual void setOrigin(const engine::Vec2& origin) { origin_ = origin; }
  // Set by the level scripts; an obstacle uses it around its own "unattack" and "dead" plays.
  virtual int getprotectPlay() const { return protectPlay_; }
  virtual void setprotectPlay(int protectPlay) { protectPlay_ = protectPlay; }
  // Plays an animation of the sprite by name; nothing here.
  virtual void playAnimation(const std::string& name);
  [[nodiscard]] virtual SpriteBase* getTargetByName(const std::string& name);

  // The node's position, less the anchor point in points unless the anchor point is ignored
  // for positioning, with the content size. Scale, rotation and the parents' transforms are
  // left out on purpose: the battle tests the unturned box at the logical place.
  engine::Rect getBoundingBox() const override;

 protected:
  SpriteBase();

 private:
  float x_ = 0.0f;
  float y_ = 0.0f;
  engine::Vec2 origin_;
  int protectPlay_ = 0;
};
