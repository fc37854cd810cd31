// The level scripts' registry and dispatcher. It holds the live triggers by event type in
// registration order: the general triggers, made once from the configuration on first use and
// kept for the process (their hit counts carry over from one battle to the next), and the
// stage's own win, loss and goal triggers plus row 310101, registered at each battle start and
// removed at its teardown. It also keeps the battle's named objects that actions address by
// name.
//
// Dispatch of an event: with no trigger ever registered for its type the event goes straight
// back to its pool; otherwise the dispatcher adds "userRole", "npc", "score" and "stop" from
// the battle state, tests every trigger of the type in registration order and keeps a passing
// trigger unless its priority is below the best priority kept so far for its action name (the
// best starts at 0, so a negative priority never runs; different action names never compete),
// runs the kept ones in ascending priority (equal priorities in registration order) through
// `Trigger::onEvent`, and gives the event back to its pool. The event's target node is held
// while the actions run, so an action that removes it from the scene leaves the running action
// a live object; an action that ends the target's life (back to its pool) leaves the later
// actions no target (GameEvent). An action may raise and dispatch events of its own: dispatch
// nests, each level with its own choice; past kMaxDepth levels an event is refused with a
// logged stop. A steady dispatch allocates nothing.
//
// Named objects: a battle actor is kept under its name by the handle of its current life
// (`ActorRef`), so its name answers null once that life ends, also after its pool handed the
// same sprite to a new spawn; any other node is kept by a reference. A sprite leaving the
// battle is removed with `removeObj`, and the teardown (`removeSpecialTrigger`) empties the
// table.
//
// Ownership: the lists hold one reference on each trigger. A singleton made on first use and
// never destroyed. GL thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Service/Game/ActorRef.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerBattleState.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class TriggerInfo;

class TriggerService : public engine::Ref {
 public:
  using TriggerList = std::vector<engine::RefPtr<Trigger>>;
  using TriggerMap = std::unordered_map<GameEventType, TriggerList>;

  // Nested dispatches deeper than this are refused.
  static constexpr int kMaxDepth = 16;

  // The instance; the first call makes it and registers the general triggers.
  [[nodiscard]] static TriggerService* getInstance();
  // The rows of the general triggers, in the database's order (cached read).
  static std::vector<TriggerInfo*> conditionInitData();

  // Makes and registers a trigger for every row of conditionInitData.
  void init();
  // Appends the trigger to the list of its event type.
  void registerTrigger(Trigger* trigger);
  // Registers a new trigger for each of the current stage's triggers (GameService's stage:
  // CrossInfoDao::getTiggers) with a row id above 0 that is not registered already, after
  // removing those of an earlier battle that was not torn down; empties the named objects.
  void registerSpecialTrigger();
  // The battle's teardown: tells every action the battle ended (`TriggerAction::battleEnded`),
  // removes the triggers registerSpecialTrigger registered and empties the named objects.
  void removeSpecialTrigger();
  // Removes the first trigger of the row's event type whose row is that very record.
  void removeTrigger(TriggerInfo* info);
  // The first trigger of the row's event type whose row has the row's id, or null.
  [[nodiscard]] Trigger* getTrigger(TriggerInfo* info) const;
  // Every list by event type (the preloaders walk it).
  const TriggerMap& getTriggers() const { return triggers_; }
  // What a stage's battle registered and its teardown removes: its triggers, its named objects.
  std::size_t getSpecialTriggerCount() const { return specialTriggers_.size(); }
  std::size_t getNamedObjectCount() const { return namedObjects_.size(); }

  // Tests the event against the triggers of its type and runs the chosen ones' actions; the
  // event is back in its pool when this returns.
  void dispatchEvent(GameEvent* event);
  // The battle whose state the dispatcher adds to events; null (no battle): no "userRole" and
  // no "npc", score and stop 0. Not owned; the battle clears it when it ends.
  void setBattleState(const TriggerBattleState* state) { battleState_ = state; }

  // Names a sprite (a later call with the name replaces it); null removes the name.
  void addObj(const std::string& name, engine::Node* sprite);
  // The sprite of the name while its life lasts, else null.
  [[nodiscard]] engine::Node* getObjByName(const std::string& name) const;
  // Removes every name of the sprite, and the names whose sprites' lives have ended: called
  // when it leaves the battle.
  void removeObj(engine::Node* sprite);
  void deleteAllObjs();

 private:
  // What one level of dispatch owns: its own dispatcher data and its choice.
  struct DispatchLevel {
    DispatchLevel();
    engine::Node* userRole = nullptr;
    engine::Node* npc = nullptr;
    IntEnc score;
    IntEnc stop;
    engine::RefPtr<Condition> userRoleDatum;
    engine::RefPtr<Condition> npcDatum;
    engine::RefPtr<Condition> scoreDatum;
    engine::RefPtr<Condition> stopDatum;
    std::vector<int> bestPriority;  // by action-name slot
    TriggerList chosen;
  };
  TriggerService() = default;
  DispatchLevel& levelAt(int depth);
  void addDispatcherData(GameEvent* event, DispatchLevel& level) const;
  void choose(const TriggerList& list, GameEvent* event, DispatchLevel& level);

  TriggerMap triggers_;
  // A small number for each action name, so that the best priorities are kept in an array.
  std::unordered_map<std::string, int> actionSlots_;
  long nextSerial_ = 0;
  TriggerList specialTriggers_;
  std::vector<std::unique_ptr<DispatchLevel>> levels_;
  int depth_ = 0;
  const TriggerBattleState* battleState_ = nullptr;
  std::map<std::string, ActorRef> namedObjects_;
};
