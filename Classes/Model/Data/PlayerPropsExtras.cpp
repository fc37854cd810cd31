/*
 * Changes an item count by a delta and reads the item's power from its goods record.
 */
#include <algorithm>

#include "Model/Config/GoodsInfo.h"
#include "Model/Data/PlayerProps.h"
#include "engine/base/NumberText.h"

// Returns the count as stored: 3 held with a delta of -5 gives 0.
int PlayerProps::setNumberValue(int delta) {
  const int sum = engine::clampToInt(static_cast<long long>(num_.getValue()) + delta);
  num_.setValue(std::max(0, sum));
  return num_.getValue();
}

int PlayerProps::getPropsPower(bool /*unusedFlag*/, int /*unusedA*/, int /*unusedB*/) const {
  return getGoodsInfo()->getPower();
}
