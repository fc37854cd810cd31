#include "Model/Base/ClassFactory.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

namespace {

// The trigger every stage registers besides its own three.
constexpr int kEveryStageTrigger = 310101;

TriggerInfo* everyStageTrigger() {
  ModelBase* found = DataBaseService::getInstance()->findUniqueByProperty(
      TriggerInfo::CLAZZ, "id", kEveryStageTrigger, nullptr, true);
  if (found)
    return static_cast<TriggerInfo*>(found);
  // The lookup failed in the database itself: answer a record without a row, as for a
  // missing row, so that no entry is null.
  LOG_ERROR("CrossInfo::getTiggers: trigger %d could not be read", kEveryStageTrigger);
  auto* missing = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
  missing->setId(-1);
  return missing;
}

}  // namespace

std::vector<TriggerInfo*> CrossInfo::getTiggers() const {
  return {getWinTrigger(), getLoseTrigger(), getTargetTrigger(), everyStageTrigger()};
}
