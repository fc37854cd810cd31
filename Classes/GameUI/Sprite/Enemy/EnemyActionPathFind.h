// Follows the player's character across the level's platforms along routes of the path finder
// (PathFindService): it walks to a step's take-off point, jumps or double-jumps to the next
// platform and plans again; now and then (every randInterval seconds, an even chance) it
// wanders to a random platform instead.
//
// Values: 200 while it runs in the air (no other behaviour takes over mid-jump), 30 while
// alert with a step to follow, else 0.
//
// Re-planning never changes the kind's platform graph, which every enemy of the kind shares:
// a step followed for more than 2 s is simply planned again. Only a real failure (the owner
// stands on neither platform of its step: it fell or was pushed off the route) sets the step
// aside, for this enemy alone and for kSetAsideSeconds, so that it is not planned straight back
// into it; the graph itself is built once per kind and battle and dropped with the battle.
// Parameters: an `EnemyPathFindInfo` record (walking loop, wander interval).
#pragma once

#include <array>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyPathFindInfo.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/Path.h"
#include "engine/base/RefPtr.h"

class EnemyActionPathFind : public EnemyAction {
  DECLARE_CLASS(EnemyActionPathFind)

  static constexpr int kAirValue = 200;
  static constexpr int kFollowValue = 30;
  // Nearer than this to the goal on the same platform: nothing to plan.
  static constexpr int kGoalReach = 39;
  // Within this of a step's end (or take-off) point the owner is there.
  static constexpr int kPointReach = 9;
  static constexpr float kReplanSeconds = 2.0f;
  static constexpr float kWalkReplanSeconds = 0.5f;
  static constexpr float kSetAsideSeconds = 5.0f;
  static constexpr int kGoalSpread = 80;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void move(float dt) override;

  [[nodiscard]] virtual Path* getTarget() const { return target_.get(); }
  virtual void setTarget(Path* step) { target_ = step; }
  // Plans the next step towards the destination; whether one is set.
  [[nodiscard]] bool computeTarget();
  // Whether the step is set aside for this enemy now.
  [[nodiscard]] bool isSetAside(const Path& step) const;

 private:
  struct SetAside {
    int land1Id = 0;
    int land1X = 0;
    int land2Id = 0;
    int land2X = 0;
    int pathType = 0;
    float secondsLeft = 0.0f;
  };

  // The destination platform and the x offset on it; null when there is none.
  CollisionShape* getTargetShape(int& offset);
  // Drops the step when the owner stands on its landing platform within reach of its end.
  void dropWhenArrived();
  // Follows the step while standing on a platform.
  void followStep(CollisionShape& under, float dt);
  void setAside(const Path& step);
  void countSetAsideDown(float dt);

  engine::RefPtr<EnemyPathFindInfo> pathFindInfo_;
  engine::RefPtr<Path> target_;
  // The walk to a take-off the planning writes its answer into, made once.
  engine::RefPtr<Path> walk_;
  float planTime_ = 0.0f;
  // Held, so that a platform taken out of the terrain is never read after it is freed.
  engine::RefPtr<CollisionShape> randShape_;
  float wanderTime_ = 0.0f;
  std::array<SetAside, 4> setAside_{};
};
