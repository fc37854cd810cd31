// The picture stage a gun shows at its upgrade level, shared by its icon and its reveal: stage 1
// up to level 2, stage 2 at levels 3 and 4, stage 3 from level 5 on.
#pragma once

constexpr int weaponIconStage(int level) {
  if (level <= 2)
    return 1;
  return level <= 4 ? 2 : 3;
}
