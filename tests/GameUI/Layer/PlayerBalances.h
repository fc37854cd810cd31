// The player's diamonds and gold in page tests, read and set to what a case needs through the
// player service (saved, as a purchase saves them).
#pragma once

#include <gtest/gtest.h>

#include "Service/Game/PlayerService.h"

namespace page_test {

inline int diamonds() {
  return PlayerService::getInstance()->getDiamond();
}
inline int gold() {
  return PlayerService::getInstance()->getMoney();
}

inline void setDiamonds(int amount) {
  ASSERT_TRUE(PlayerService::getInstance()->addDiamond(amount - diamonds(), true));
}
inline void setGold(int amount) {
  ASSERT_TRUE(PlayerService::getInstance()->addMoney(amount - gold(), true));
}

}  // namespace page_test
