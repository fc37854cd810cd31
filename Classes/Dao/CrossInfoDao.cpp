/*
 * Finds stage rows by their three-part number, collects the triggers a stage registers and looks
 * up maps by id. The current stage is found in two steps: the player's open stage gives the
 * numbers, and these select the configuration row. The lookups differ in how they report a missing
 * record, either null or a blank with id -1, so callers must check for the right one.
 */
#include "Dao/CrossInfoDao.h"

#include <cstdint>

#include "Dao/PlayCrossDao.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/CrossmapInfoFinder.h"
#include "Service/DataBase/Finders/TriggerInfoFinder.h"
#include "engine/base/Log.h"

namespace {

// The trigger every stage registers besides its own three.
constexpr int kEveryStageTrigger = 310101;

[[nodiscard]] TriggerInfo* everyStageTrigger() {
  const Lookup<TriggerInfo> found = TriggerInfoFinder::byId(kEveryStageTrigger);
  // Only a failed read would give null here; an absent row already comes back as a blank record.
  if (!found.failed())
    return found.recordOrBlank();
  // The lookup failed in the database itself: answer a record without a row, as for a
  // missing row, so that no entry is null.
  LOG_ERROR("CrossInfoDao::getTiggers: trigger %d could not be read", kEveryStageTrigger);
  auto* missing = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
  missing->setId(-1);
  return missing;
}

}  // namespace

CrossInfoDao* CrossInfoDao::getInstance() {
  static CrossInfoDao* instance = new CrossInfoDao();
  return instance;
}

CrossInfo* CrossInfoDao::findByb_m_sCross(int b, int m, int s) {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      CrossInfo::CLAZZ,
      "SELECT * FROM CrossInfo WHERE bcrossId = ? AND mcrossId = ? AND scrossId = ?",
      {std::int64_t{b}, std::int64_t{m}, std::int64_t{s}}, true);
  // Should several rows match, the first one returned is answered.
  return rows.empty() ? nullptr : static_cast<CrossInfo*>(rows.at(0));
}

ModelArray CrossInfoDao::findByb_m(int b, int m) {
  return DataBaseService::getInstance()->findByPropetries(
      CrossInfo::CLAZZ, "SELECT * FROM CrossInfo WHERE bcrossId = ? AND mcrossId = ?",
      {std::int64_t{b}, std::int64_t{m}}, true);
}

CrossInfo* CrossInfoDao::findByCInfo() {
  PlayerCross* current = PlayCrossDao::getInstance()->findCurrnetCrossInfo();
  // With no open stage there are no numbers to search with, so null is passed on.
  if (!current)
    return nullptr;
  return findByb_m_sCross(current->getBcrossId(), current->getMcrossId(), current->getScrossId());
}

std::vector<TriggerInfo*> CrossInfoDao::getTiggers(const CrossInfo& stage) {
  // The order is win, lose, target, then the shared trigger.
  return {stage.getWinTrigger(), stage.getLoseTrigger(), stage.getTargetTrigger(),
          everyStageTrigger()};
}

CrossmapInfo* CrossInfoDao::findCrossmapInfoByID(int id) {
  // A non-null answer does not prove that the map exists; its id must be checked against -1 too.
  return CrossmapInfoFinder::byId(id).recordOrBlank();
}

CrossmapInfo* CrossInfoDao::findExistingCrossmapInfo(int id) {
  return CrossmapInfoFinder::byId(id).record();
}
