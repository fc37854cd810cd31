#include "Action/AddUserHp.h"

#include "GameUI/Sprite/Role/UserRole.h"

int AddUserHp::healOf(int maxHp, int percent) {
  // In 64 bits: a large health times a large share stays exact before the cut.
  return static_cast<int>(static_cast<long long>(maxHp) * percent / 100);
}

void AddUserHp::exec(GameEvent* event) {
  auto* character = getEventObject<UserRole>(event, "userRole", CLAZZ);
  TriggerInfo* trigger = character ? getTriggerInfo(event) : nullptr;
  if (trigger)
    character->addHp(healOf(character->getMaxHp(), trigger->getActionId()), false);
}
