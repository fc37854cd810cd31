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
// Cost: the entries live in a table whose slots are reused and whose links sit in the actions
// and nodes themselves (ActionTable), so starting and stopping an action costs the same at any
// number of actions and allocates nothing once the table has grown to the largest number of
// actions that ran at once.
//
// Thread: GL thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionTable.h"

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
  using Slot = ActionTable::Slot;

  ActionManager();
  bool isSteppable(const ActionTable::Entry& entry) const;
  void remove(Slot slot);
  void releaseDeferred();

  ActionTable table_;
  // Entries stopped during an update; released after it, so that no action is freed while
  // its own step runs.
  std::vector<Slot> deferredReleases_;
  // The target's entries that removeAllActionsFromTarget is stopping, a section for each call
  // in progress (a stopped action may stop the actions of another target).
  std::vector<ActionTable::EntryRef> stopping_;
  bool updating_ = false;
};

}  // namespace engine
