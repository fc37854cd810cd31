/*
 * Looks "code_type" up anew on each call and keeps no copy; a missing key answers 0.
 */
#include "Service/DataBase/PropertiesBuildChannel.h"

#include "Service/DataBase/PropertiesService.h"

PropertiesBuildChannel* PropertiesBuildChannel::getInstance() {
  static PropertiesBuildChannel* instance = new PropertiesBuildChannel();
  return instance;
}

int PropertiesBuildChannel::codeType() {
  return PropertiesService::getInstance()->getIntDataForKey("code_type");
}
