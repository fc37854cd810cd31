#include "Dao/WorldBossDao.h"

WorldBossDao* WorldBossDao::getInstance() {
  static WorldBossDao* instance = new WorldBossDao();
  return instance;
}
