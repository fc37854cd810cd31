// A bullet of the collision step for the actor tests: a node of a given box that may name the
// sprite that fired it.
#pragma once

#include "Service/Game/BattleBullet.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class ActorTestBullet : public engine::Node, public BattleBullet {
 public:
  explicit ActorTestBullet(const engine::Rect& box, engine::Node* owner = nullptr) : owner_(owner) {
    setPosition(box.origin);
    setContentSize(box.size);
  }
  void move(float /*dt*/) override {}
  float getMoveSpeed() const override { return 0.0f; }
  int getType() const override { return 0; }
  engine::Node* getOwner() const override { return owner_; }
  bool isPlayerSide() const override { return true; }
  void onCollision(engine::Node* /*target*/, bool /*once*/) override {}
  void reverseType() override {}
  bool checkAttOb(int /*obstacleIndex*/) const override { return false; }

 private:
  engine::Node* owner_;
};
