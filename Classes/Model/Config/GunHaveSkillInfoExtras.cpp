/*
 * Finds where a gun's skill changes as its stars rise, by scanning the star columns up to
 * kLastStar.
 */
#include <algorithm>

#include "Model/Config/ColumnIndex.h"
#include "Model/Config/GunHaveSkillInfo.h"

namespace {
constexpr int kLastStar = 5;
}

int GunHaveSkillInfo::getSkillIdByStar(int star) const {
  return ColumnIndex::zeroBased(star, {getStar0_skillId(), getStar1_skillId(), getStar2_skillId(),
                                       getStar3_skillId(), getStar4_skillId(), getStar5_skillId()});
}

int GunHaveSkillInfo::getNextNeedStar(int star, int skillId) const {
  // The scan includes `star` itself: with skills 7, 7, 9 at stars 0 to 2, star 0 and skill 7 give
  // 2. A negative star starts at 0.
  for (int next = std::max(star, 0); next <= kLastStar; ++next) {
    if (getSkillIdByStar(next) != skillId)
      return next;
  }
  return 0;
}

int GunHaveSkillInfo::getNextSkillId(int star) const {
  const int current = getSkillIdByStar(star);
  for (int next = std::max(star, 0); next <= kLastStar; ++next) {
    if (getSkillIdByStar(next) != current)
      return getSkillIdByStar(next);
  }
  // Each star from here on keeps the current skill, so there is no next one.
  return 0;
}
