// The friendly character some stages give the player: a character built from an enemy kind's
// `EnemyInfo` row and shown as that kind is (its armature standing, or a labelled box), placed by
// the level map's "role" object that names a kind, fighting on the player's side. It is not
// taken from the enemy pool and never goes back to it, and it is not in the battle's list of
// enemies, so the player's bullets pass it by.
//
// What it does in the frame: it stands, its movement step keeping the node on its logical
// position. A hit lowers its health; at 0 it is dead and stays where it is until `relive`
// starts it again with full health. It has no behaviours, no health bar, no hit effect and
// raises no event when it dies.
//
// Ownership: the battle controller holds it (`GameService::getNpc`) and the map layer shows it.
// GL thread only.
#pragma once

#include "GameUI/Sprite/Enemy/Enemy.h"

class Npc : public Enemy {
 public:
  // A new character of that kind at (x, y), autoreleased and not yet added; null (logged) when
  // the kind has no `EnemyInfo` row.
  [[nodiscard]] static Npc* create(int x, int y, int enemyId);

  // Starts it again where it stands: alive, with full health, standing.
  void relive();
  // It stands where it is, the node on its logical position: no terrain step holds it up, so
  // it takes no enemy's walk or fall.
  void move(float dt) override;

 protected:
  Npc() = default;
  // A new life of the enemy's, on the player's side.
  void resetState() override;
  // It never joins the battle's list of enemies.
  void addToEnemyArray() override {}
  // A dead character stays in the battle.
  void onDead() override {}
};
