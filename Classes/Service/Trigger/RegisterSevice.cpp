#include "Service/Trigger/RegisterSevice.h"

#include "Model/Base/ClassFactory.h"
#include "engine/base/Log.h"

RegisterSevice* RegisterSevice::getInstance() {
  static RegisterSevice* instance = new RegisterSevice();
  return instance;
}

void RegisterSevice::registerClass() {
  engine::log("registry: %zu class names registered",
              ClassFactory::getInstance()->getRegistry().size());
}
