// Limits shared by the sounds started under one profile: how many instances of one file may
// play at once, and the least time between two starts of one file. A zero leaves that limit
// off. Plain data, copied by the audio engine when a sound starts.
#pragma once

#include <string>

namespace engine {

struct AudioProfile {
  std::string name;
  unsigned int maxInstances = 0;
  double minDelaySeconds = 0.0;
};

}  // namespace engine
