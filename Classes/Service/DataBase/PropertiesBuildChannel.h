// The records' build channel read from the properties file: "code_type"
// (`PropertiesService::getIntDataForKey`).
//
// One process-wide instance, never destroyed; the start-up registers it as the build channel.
// It reads the properties only when asked, so registering it reads nothing. GL thread only.
#pragma once

#include "Model/Config/BuildChannel.h"

class PropertiesBuildChannel : public BuildChannel {
 public:
  [[nodiscard]] static PropertiesBuildChannel* getInstance();

  int codeType() override;

 private:
  PropertiesBuildChannel() = default;
};
