// The level scripts' actions that change nothing: rows name them (a knife for an enemy, a star
// rule, task and achievement counters, the allied character's mark, a gun's bullet change), so
// that a trigger of theirs is a live trigger whose hits count, but running one leaves the
// battle as it is. `ChangeGunBullet`'s row (`FiredBulletsInfo`) is applied nowhere.
//
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

// The shared body: `exec` does nothing.
class InertAction : public SpriteAction {
 public:
  void exec(GameEvent* /*event*/) override {}
};

class EquipKnife : public InertAction {
 public:
  static constexpr const char* CLAZZ = "EquipKnife";
};

class ChangeGunBullet : public InertAction {
 public:
  static constexpr const char* CLAZZ = "ChangeGunBullet";
};

class AddStarAction : public InertAction {
 public:
  static constexpr const char* CLAZZ = "AddStarAction";
};

class TaskNumAdd : public InertAction {
 public:
  static constexpr const char* CLAZZ = "TaskNumAdd";
};

class AchievementNumAdd : public InertAction {
 public:
  static constexpr const char* CLAZZ = "AchievementNumAdd";
};

class IsNpc : public InertAction {
 public:
  static constexpr const char* CLAZZ = "IsNpc";
};
