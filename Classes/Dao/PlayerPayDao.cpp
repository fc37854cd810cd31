/*
 * Passes on the purchases `PlayerDao` finds and adds up their counts.
 */
#include "Dao/PlayerPayDao.h"

#include "Dao/PlayerDao.h"
#include "Model/Data/PlayerPay.h"
#include "engine/base/NumberText.h"

PlayerPayDao* PlayerPayDao::getInstance() {
  static PlayerPayDao* instance = new PlayerPayDao();
  return instance;
}

ModelArray PlayerPayDao::findAll() {
  return PlayerDao::getInstance()->findPayLog();
}

int PlayerPayDao::getSumPay() {
  // 64 bits wide, so a large log is clamped at the end instead of overflowing on the way.
  long long sum = 0;
  for (ModelBase* record : findAll()) sum += static_cast<PlayerPay*>(record)->getPayCount();
  return engine::clampToInt(sum);
}
