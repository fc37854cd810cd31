// The record of one playing effect: its audio id, its file path and when it started, in
// milliseconds of the game's clock.
#pragma once

#include <cstdint>
#include <string>

struct SoundData {
  int audioId = -1;
  std::string path;
  int64_t startMillis = 0;
};
