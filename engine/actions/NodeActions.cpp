// Node's action functions: each hands the work to the ActionManager.
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

namespace engine {

// Answers the action it was given even when the manager refused it, so a non-null result does not
// show that this call started it.
Action* Node::runAction(Action* action) {
  ActionManager::getInstance()->addAction(action, this);
  return action;
}

void Node::stopAllActions() {
  ActionManager::getInstance()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  // An action whose target is another node is left running, as the manager's removal looks only at
  // the action.
  if (action && action->getTarget() == this)
    ActionManager::getInstance()->removeAction(action);
}

// Stops just the first match in the order added; further actions with the same tag go on.
void Node::stopActionByTag(int tag) {
  ActionManager::getInstance()->removeActionByTag(tag, this);
}

// The first match in the order added, or null if none has the tag.
Action* Node::getActionByTag(int tag) const {
  return ActionManager::getInstance()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  return ActionManager::getInstance()->getNumberOfRunningActionsInTarget(this);
}

}  // namespace engine
