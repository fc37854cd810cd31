// Probes of the enemy tests.
//
// ProbeAction: a behaviour that wants to run exactly as much as a test says (its action value
// stays what the test sets), counts its thoughts, starts, movement steps, frame and movement
// events, and keeps the time of its last thought and the last animation it heard. Rows of
// `EnemyHaveActionInfo` naming it give an enemy kind probes (`giveProbes`).
//
// EnemyEventProbe: a trigger action that records the events of the types a test listens to
// (`listenTo`), with their target.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerAction.h"

class ProbeAction : public EnemyAction {
  DECLARE_CLASS(ProbeAction)

  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void move(float dt) override;
  void onPlayAnimation(const std::string& name) override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;

  int thoughts = 0;
  float lastThought = 0.0f;
  int starts = 0;
  int moves = 0;
  std::string lastAnimation;
  int frameEvents = 0;
  int movementEvents = 0;
};

class EnemyEventProbe : public TriggerAction {
  DECLARE_CLASS(EnemyEventProbe)

 public:
  void exec(GameEvent* event) override;
  // The events heard, in order: type and target (null without one).
  static std::vector<std::pair<GameEventType, engine::Node*>>& heard();
  // How many events of the type were heard, of the target when one is given.
  static int count(GameEventType type, const engine::Node* target = nullptr);
};

namespace enemy_testing {

// Registers a trigger of every target for the event type that runs EnemyEventProbe.
void listenTo(GameEventType type);

// Replaces the behaviour rows of the enemy kind by `count` probes (row ids from 9001, action
// ids from 1) without anger needs, costs or cooldowns.
void giveProbes(int enemyId, int count);

}  // namespace enemy_testing
