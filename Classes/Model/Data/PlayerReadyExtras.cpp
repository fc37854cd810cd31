/*
 * Adds a signed change to the stored number, within the int range.
 */
#include "Model/Data/PlayerReady.h"
#include "engine/base/NumberText.h"

void PlayerReady::setNumberValue(int delta) {
  number_.setValue(engine::clampToInt(static_cast<long long>(number_.getValue()) + delta));
}
