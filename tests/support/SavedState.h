// Puts the player's save into the state a test case starts from, through the game's own writers
// (so that the record caches hold what the save holds): a dictionary value, the count of a
// goods held, the diamonds and the gold. A refused write fails the running test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Service/Game/PlayerService.h"

namespace testing_support {

inline void setSavedInt(const char* key, int value) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true)) << key;
}
inline void setSavedFloat(const char* key, float value) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true)) << key;
}
inline void setSavedText(const char* key, const std::string& value) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true)) << key;
}

inline void holdGoods(int goodsId, int count) {
  GoodsDao* goods = GoodsDao::getInstance();
  ASSERT_TRUE(
      goods->changePlayerProps(goodsId, count - goods->getPlayerPropsNumById(goodsId), true).saved);
}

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

}  // namespace testing_support
