// The reach of a stone fusion: the stone level reached and the number of stones of that level.
// Made empty (both 0, filled afterwards by its maker) or from the two numbers. A plain value;
// any thread.
#pragma once

#include <cstdint>

struct StrengthenVo {
  StrengthenVo() = default;
  StrengthenVo(int32_t stoneLevel, int32_t stoneCount) : level(stoneLevel), count(stoneCount) {}

  int32_t level = 0;
  int32_t count = 0;
};
