/*
 * Hands out one shared bridge object whose text answers are constants, whatever key is asked for.
 */
#include "Service/Game/OCJniService.h"

OCJniService* OCJniService::getInstance() {
  static OCJniService* instance = new OCJniService();
  return instance;
}

std::string OCJniService::getUUID() const {
  return "VarnokIOS";
}

std::string OCJniService::getConfigParam(const std::string&) const {
  return "-1";
}
