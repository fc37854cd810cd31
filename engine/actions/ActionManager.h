// The process-wide runner of actions. `Node::runAction` adds an action for a node; every
// frame (a per-frame update on the director's scheduler at `Scheduler::PRIORITY_SYSTEM`) the
// manager steps each action whose target is running and is not paused on the scheduler, in
// the order the actions were added, and drops the actions that are done.
//
// Ownership: while an action is registered the manager holds one reference to it and one to
// its target, so a node with running actions stays alive until they end or are stopped.
// Cleaning a node up (removal with clean-up, a scene leaving for good) stops its actions
// through the director's node-cleanup hook. Actions may be added and stopped from inside an
// action's step (a callback that stops every action, or runs new ones): a stopped action is
// not stepped again, and a new one first steps in the next frame.
//
// Thread: GL thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  static ActionManager* getInstance();

  // An action already running is refused (logged).
  void addAction(Action* action, Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  std::size_t getNumberOfRunningActions() const;

  // One frame: steps the actions by dt seconds. Called by the scheduler.
  void update(float dt);

 private:
  struct Entry {
    Action* action;
    Node* target;
    bool removed = false;
  };
  using EntryPtr = std::shared_ptr<Entry>;

  ActionManager();
  bool isSteppable(const Entry& entry) const;
  void remove(EntryPtr entry);
  void forget(const EntryPtr& entry);
  void purgeRemoved();
  void releaseDeferred();

  // In the order added; removed entries stay until the purge after an update, or outside
  // updates until they outnumber the live ones, so that a removal costs the same at any size.
  std::vector<EntryPtr> entries_;
  std::size_t removedEntries_ = 0;
  // The live entries by target (in the order added) and by action.
  std::unordered_map<const Node*, std::vector<EntryPtr>> byTarget_;
  std::unordered_map<const Action*, EntryPtr> byAction_;
  // Entries stopped during an update; released after it, so that no action is freed while
  // its own step runs.
  std::vector<EntryPtr> deferredReleases_;
  bool updating_ = false;
};

}  // namespace engine
