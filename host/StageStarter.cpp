#include "StageStarter.h"

#include "Dao/CrossInfoDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Util/SceneManager.h"
#include "engine/base/RefPtr.h"

bool StageStarter::start(int crossId) {
  // The database answers an empty record (id -1) for a missing row.
  engine::RefPtr<CrossInfo> stage(
      static_cast<CrossInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
          CrossInfo::CLAZZ, "id", crossId, nullptr, true)));
  if (!stage || stage->getId() != crossId)
    return false;
  engine::RefPtr<CrossmapInfo> section(
      CrossInfoDao::getInstance()->findExistingCrossmapInfo(crossId * 10));
  if (!section)
    return false;
  // A developer's stage leaves a running tutorial for good: it ends with its steps saved.
  GuideService::getInstance()->endGuide();
  GameService* game = GameService::getInstance();
  game->destroy(true);
  SceneManager::getInstance()->returnToMainScene();
  game->setCrossInfo(stage.get());
  game->setCrossmapInfo(section.get());
  game->startGame(false);
  return true;
}

bool StageStarter::enterSection(int crossmapId) {
  GameService* game = GameService::getInstance();
  if (!game->getGameing() || !CrossInfoDao::getInstance()->findExistingCrossmapInfo(crossmapId))
    return false;
  game->nextLCross(crossmapId);
  return true;
}
