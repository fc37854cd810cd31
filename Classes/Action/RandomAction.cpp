/*
 * Picks one trigger of a weighted group and hands it the event, or preloads the actions of all the
 * group's triggers. Both paths bracket their work with entersLoop and leave on one list shared by
 * all instances, which is how a nested branch sees the groups already running above it. Group rows
 * come from a cache filled on first use.
 */
#include "Action/RandomAction.h"

#include <algorithm>

#include "Model/Config/RandomActionInfo.h"
#include "Model/Config/WeightedChoice.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

// The groups running in the branch in hand, innermost last.
std::vector<int>& runningGroups() {
  static std::vector<int> groups;
  return groups;
}

}  // namespace

RandomAction::GroupCache& RandomAction::ramdomTypeCache() {
  static GroupCache cache;
  return cache;
}

const RandomAction::Group& RandomAction::group(int type) {
  GroupCache& cache = ramdomTypeCache();
  auto found = cache.find(type);
  if (found != cache.end())
    return found->second;
  // A group without rows is cached empty too, so the database is not asked again.
  Group& made = cache[type];
  made.rows = DataBaseService::getInstance()->findByPropetry(RandomActionInfo::CLAZZ, "type", type);
  for (ModelBase* row : made.rows) {
    auto* info = dynamic_cast<RandomActionInfo*>(row);
    // A row of another type still gets a weight of 0, which keeps weights and rows at matching
    // indexes.
    made.weights.push_back(info ? info->getWeight() : 0);
  }
  return made;
}

RandomActionInfo* RandomAction::rowFor(int type, int draw) {
  const Group& rows = group(type);
  const int index = WeightedChoice::indexFor(rows.weights, draw);
  return index < 0 ? nullptr : dynamic_cast<RandomActionInfo*>(rows.rows.at(index));
}

Trigger* RandomAction::drawTrigger(int type) {
  const int total = WeightedChoice::total(group(type).weights);
  // Weights 3 and 1 total 4, so draws 0 to 2 take the first row and 3 the second. A total of 0
  // leaves nothing to draw from and passes -1.
  RandomActionInfo* row = rowFor(type, total > 0 ? UtilMath::getRandNumber(total, 0) : -1);
  if (!row) {
    LOG_WARNING("RandomAction: group %d has no rows; nothing runs", type);
    return nullptr;
  }
  Trigger* trigger = TriggerService::getInstance()->getTrigger(row->getTriggerInfo());
  if (!trigger)
    LOG_WARNING("RandomAction: row %d of group %d names trigger %d, which is not registered",
                row->getId(), type, row->getTriggerInfo() ? row->getTriggerInfo()->getId() : 0);
  return trigger;
}

bool RandomAction::entersLoop(int type) {
  std::vector<int>& running = runningGroups();
  if (std::find(running.begin(), running.end(), type) != running.end()) {
    LOG_WARNING("RandomAction: the branch comes back to group %d; it stops there", type);
    return true;
  }
  running.push_back(type);
  return false;
}

void RandomAction::leave(int type) {
  std::vector<int>& running = runningGroups();
  // Call only after entersLoop returned false for this group: the erase needs an entry to be
  // found, and there is then just one.
  running.erase(std::find(running.begin(), running.end(), type));
}

void RandomAction::exec(GameEvent* event) {
  TriggerInfo* info = getTriggerInfo(event);
  if (!info)
    return;
  const int type = info->getActionId();
  if (entersLoop(type))
    return;
  if (Trigger* chosen = drawTrigger(type))
    chosen->onEvent(event);
  leave(type);
}

void RandomAction::loadTex(int type) {
  if (entersLoop(type))
    return;
  // Any row may be drawn later, so each one is followed. A group reached again by a separate
  // branch is walked again, because leave has forgotten it.
  for (ModelBase* row : group(type).rows) {
    auto* info = dynamic_cast<RandomActionInfo*>(row);
    Trigger* trigger =
        info ? TriggerService::getInstance()->getTrigger(info->getTriggerInfo()) : nullptr;
    if (trigger && trigger->getAction())
      trigger->getAction()->loadTex(trigger->getTriggerInfo()->getActionId());
  }
  leave(type);
}
