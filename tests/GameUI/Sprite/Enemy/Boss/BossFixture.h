// A running battle for the boss behaviours: stage 11 with the player's character on the ground
// at x = 100 (its middle at x = 120), the warlord (kind 1040), its runner (kind 100) or any kind
// spawned on the map layer and taken into the battle's live list at once, and a behaviour of a
// class made for one of them as its enemy would make it. The tests drive the behaviours'
// calls themselves; no frame runs unless a test asks for one.
#pragma once

#include "GameUI/Sprite/Enemy/BehaviourOwner.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyFixture.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/RefPtr.h"

namespace boss_testing {

constexpr int kWarlord = 1040;
constexpr int kRunner = 100;
constexpr int kSoldier = 1001;

class BossFixture : public enemy_testing::EnemyFixture {
 protected:
  // An enemy of the kind at (x, y), already among the battle's live enemies.
  engine::RefPtr<Enemy> enemyAt(int kind, float x, float y = kGround) {
    engine::RefPtr<Enemy> enemy = spawn(kind, x, y);
    battle->getEnemys().takeAll(battle->getAddEnemys());
    return enemy;
  }
  // A behaviour of the class for the owner, from a row with that cooldown.
  template <class Action>
  engine::RefPtr<Action> make(Enemy& owner, float cdTime = 0.0f) {
    auto* row = enemy_testing::behaviourRow(Action::CLAZZ, 0, cdTime);
    return engine::RefPtr<Action>(dynamic_cast<Action*>(EnemyAction::create(row, &owner)));
  }
  // Moves the enemy (its node and logical position) so that its target lies dx from it.
  static void placeAtDx(Enemy& enemy, float dx) {
    const float shift = enemy.getUserDist().x - dx;
    enemy.setPosition(enemy.getPosition() + engine::Vec2(shift, 0.0f));
    enemy.setX(enemy.getPositionX());
  }
  static std::string playing(const Enemy& enemy) {
    return enemy.getMain()->getAnimation()->getCurrentMovementID();
  }
};

}  // namespace boss_testing
