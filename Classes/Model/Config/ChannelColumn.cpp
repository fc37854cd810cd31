#include "Model/Config/ChannelColumn.h"

#include "Service/DataBase/PropertiesService.h"

bool ChannelColumn::isRegistered() {
  return PropertiesService::getInstance()->getIntDataForKey("code_type") == kChannelCodeType;
}
