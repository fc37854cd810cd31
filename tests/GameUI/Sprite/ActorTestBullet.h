// A bullet of the collision step for the actor tests: a node of a given box that may name the
// fighter that fired it. Like a real bullet it keeps its owner by the handle of the owner's life,
// deals a target it meets the gun attack of that owner while the life lasts, and it counts what
// it met.
#pragma once

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/ActorLife.h"
#include "Service/Game/BattleBullet.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class ActorTestBullet : public engine::Node, public BattleBullet {
 public:
  explicit ActorTestBullet(const engine::Rect& box, OwnerSpriteBase* owner = nullptr)
      : owner_(handleOf(owner)) {
    setPosition(box.origin);
    setContentSize(box.size);
  }
  void move(float /*dt*/) override {}
  float getMoveSpeed() const override { return 0.0f; }
  int getType() const override { return 0; }
  engine::Node* getOwner() const override { return owner(); }
  bool isPlayerSide() const override { return true; }
  void onCollision(engine::Node* target, bool /*once*/) override {
    ++hits;
    auto* fighter = dynamic_cast<OwnerSpriteBase*>(target);
    if (OwnerSpriteBase* shooter = owner(); fighter && shooter) {
      fighter->underAttack(shooter->getAtt(AttackNature::WEAPON_GUN), shooter, AttackNature(), 0, 0,
                           0.0f);
    }
  }
  void reverseType() override {}
  bool checkAttOb(int /*obstacleIndex*/) const override { return false; }

  int hits = 0;

 private:
  OwnerSpriteBase* owner() const { return ActorHandles::getInstance().resolve(owner_); }

  engine::Handle<OwnerSpriteBase> owner_;
};
