// The display order of the weapon screens' lists: the rows sorted by their class ("mark"),
// rows of equal class keeping their order, then grouped into bands: owned; on sale (unlock
// condition 0 or a VIP level); chapter weapons already reached; chapter weapons still ahead;
// not for sale (100 to 999); the bands -1 and -2. Rows whose condition is below -2 are in no
// band. While tutorial 2 runs (`GuideProgress`), the not-owned gun 110 leads the guns.
//
// Stateless; GL thread only.
#pragma once

#include "Model/Base/ModelBase.h"

class WeaponOrder {
 public:
  // `knife` chooses the configuration the rows are read by; `furthestChapter` is the chapter
  // the chapter bands compare with.
  static ModelArray sorted(const ModelArray& rows, bool knife, int furthestChapter);
};
