/*
 * Handles a scene switch in a fixed order: the message layer is reset first, then the world-boss
 * message is checked.
 */
#include "Service/Game/SceneSwitchRefresh.h"

#include "Dao/WorldBossDao.h"
#include "Service/Game/WorldMessageManager.h"

SceneSwitchRefresh* SceneSwitchRefresh::getInstance() {
  static SceneSwitchRefresh* instance = new SceneSwitchRefresh();
  return instance;
}

void SceneSwitchRefresh::sceneSwitching() {
  WorldMessageManager::getInstance()->resetMessageLayer();
  WorldBossDao::getInstance()->checkWorldBossMessage();
}
