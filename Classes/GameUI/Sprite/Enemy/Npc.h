// The allied character some stages give the player: built from an enemy kind's `EnemyInfo` row
// and placed by the level map's "role" object that names a kind, it runs the enemy's machinery
// (behaviours chosen by anger and action value, movement, damage) on the player's side. Its
// behaviour rows say what it does from frame to frame (`NpcActionWalk` leads the way).
//
// How it differs from an enemy: it is made new, never taken from the enemy pool nor put back
// into it; it is not in the battle's list of enemies; its target is always the player's
// character (never itself, nor an earlier form of it); it notices nothing by sight (it battles
// once hit); a hit may stagger it but never pushes it and shows no damage digits; it wears its
// own green health bar; and its death raises game event 1000 after the enemy's death (event
// 300 unless the stage is won). `relive` starts it again, in its first form when it has
// transformed, with full health; the battle revives it with the player's character.
//
// Ownership: the battle controller holds it (`GameService::getNpc`) and the map layer shows it;
// it holds its bar. GL thread only.
#pragma once

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/Game/BattleAlly.h"
#include "engine/base/RefPtr.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class Npc : public Enemy, public BattleAlly {
 public:
  // The bar's background and its fill.
  static constexpr const char* kHpBarBack = "ui/Res/battle/npcHp2.png";
  static constexpr const char* kHpBarFill = "ui/Res/battle/npcHp1.png";
  static constexpr int kHpBarZOrder = 100;
  // The push level of a hit: it staggers when rigidityRes x kHitPushLevel reaches 48.
  static constexpr float kHitPushLevel = 6.0f;

  // A new character of that kind at (x, y), autoreleased and not yet added; null (logged) when
  // the kind has no `EnemyInfo` row.
  [[nodiscard]] static Npc* create(int x, int y, int enemyId);

  // Starts it again where it stands: alive, standing, with full health; in its first form when
  // it has transformed (the battle then holds that new character). The battle's revival calls
  // it with the player's character's.
  void relive() override;
  // A new character of that kind takes over at its place, with its share of health, its anger,
  // its stop flag and its index, and becomes the battle's allied character; this one leaves
  // the battle (never into the enemy pool). When the new one cannot be made this one stays.
  void transform(int enemyId) override;
  // The enemy id of its first form once it has transformed; 0 before.
  int getFirstFormId() const { return firstFormId_; }

  // A hit: a stagger without push, battling from now on, then the enemy's damage rules with a
  // fresh hit description, the hit overlay and its hurt or death sound.
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override;
  // Once: the enemy's death, then game event 1000.
  void onDead() override;
  // Whether it battles: it notices nothing by sight.
  [[nodiscard]] bool isAlert() override { return getBattling(); }
  // Its green bar, made once, set at once to the health left.
  void showHpBg() override;
  // The enemy's stagger and knock-back with no push.
  [[nodiscard]] bool repulsed(float force, float rigidity) override;
  // No damage digits.
  void goneDigital(int /*value*/, GoneType /*type*/) override {}
  // Its terrain contact for the step (the battle's terrain step reaches only the enemies in
  // the list), then the enemy's movement.
  void move(float dt) override;

 protected:
  Npc() = default;
  // A new life of the enemy's, on the player's side, aimed at the player's character.
  void resetState() override;
  // It never joins the battle's list of enemies.
  void addToEnemyArray() override {}
  // The player's character, whatever the battle's allied character is.
  [[nodiscard]] RoleBaseSprite* findTarget() const override;

 private:
  void makeHpBar();
  // Enemies aiming at this character aim at `next` instead.
  void handTargetOver(Npc* next) const;

  int firstFormId_ = 0;
  engine::RefPtr<engine::Sprite> hpBarBack_;
  engine::RefPtr<engine::ProgressTimer> hpBar_;
};
