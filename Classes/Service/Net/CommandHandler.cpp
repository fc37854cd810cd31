#include "Service/Net/CommandHandler.h"

#include "Model/Base/ModelBase.h"
#include "Model/Config/SwitchsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/SwitchsInfoFinder.h"
#include "engine/base/Log.h"

CommandHandler* CommandHandler::getInstance() {
  static CommandHandler* instance = new CommandHandler();
  return instance;
}

void CommandHandler::responseSwitchs(ModelBase* reply) {
  const ModelArray* received = reply ? reply->getPropertyValue<ModelArray*>("value") : nullptr;
  if (!received)
    return;
  DataBaseService* database = DataBaseService::getInstance();
  for (ModelBase* record : *received) {
    const auto* update = dynamic_cast<const SwitchsInfo*>(record);
    if (!update)
      continue;
    SwitchsInfo* stored = SwitchsInfoFinder::byId(update->getId(), Cache::kSkip).record();
    if (!stored)
      continue;
    stored->setSwitchs(update->getSwitchs());
    if (!database->saveOrUpdate(stored, true, false))
      LOG_ERROR("switch %d: the value received is not saved", update->getId());
  }
}
