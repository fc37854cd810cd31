/*
 * Builds the display list in two passes: a stable sort by mark, then a distribution into bands
 * that are joined in order. Because the second pass only appends, apart from the tutorial gun,
 * each band keeps the order of the first.
 */
#include "Dao/WeaponOrder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Dao/GuideProgress.h"
#include "Dao/WeaponTerms.h"
#include "Model/Data/PlayerWeapons.h"

namespace {

constexpr int kBands = 7;
constexpr int kNoBand = -1;
constexpr int kTutorialGun = 110;
constexpr int kGunTutorial = 2;

// The band of a row that is not owned, by its unlock condition.
int bandOf(int condition, int furthestChapter) {
  // A chapter condition of 5 gives band 2 once the furthest chapter is 6, but band 3 while it is
  // still 5.
  if (condition == 0 || condition >= 1000)
    return 1;
  if (condition >= 1 && condition <= 99)
    return condition < furthestChapter ? 2 : 3;
  if (condition >= 100 && condition <= 999)
    return 4;
  if (condition == -1)
    return 5;
  if (condition == -2)
    return 6;
  return kNoBand;
}

}  // namespace

ModelArray WeaponOrder::sorted(const ModelArray& rows, bool knife, int furthestChapter) {
  std::vector<PlayerWeapons*> byMark;
  for (ModelBase* record : rows) byMark.push_back(static_cast<PlayerWeapons*>(record));
  std::stable_sort(byMark.begin(), byMark.end(), [knife](PlayerWeapons* a, PlayerWeapons* b) {
    return WeaponTerms::of(*a, knife).mark < WeaponTerms::of(*b, knife).mark;
  });

  // The tutorial is asked once per sort and never for knives.
  const bool gunTutorial = !knife && GuideProgress::guiding(kGunTutorial, -1);
  std::array<ModelArray, kBands> bands;
  for (PlayerWeapons* row : byMark) {
    if (row->getStatus() != 0) {
      bands[0].pushBack(row);
    } else if (gunTutorial && row->getId() == kTutorialGun) {
      // Inserted at the front of the owned band, ahead of owned guns already placed there; owned
      // guns met later are appended behind it.
      bands[0].insert(0, row);
    } else {
      const int band = bandOf(WeaponTerms::of(*row, knife).openCondition, furthestChapter);
      if (band != kNoBand)
        bands[band].pushBack(row);
    }
  }
  ModelArray result;
  for (const ModelArray& band : bands) {
    for (ModelBase* row : band) result.pushBack(row);
  }
  return result;
}
