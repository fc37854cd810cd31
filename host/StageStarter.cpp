/*
 * Starts a stage or moves a running battle to another section, and answers whether either can be
 * done now. `start` refuses before it touches anything; past its checks it ends the tutorial,
 * tears down the current game, returns to the main scene, and only then hands the new rows to the
 * game service.
 */
#include "StageStarter.h"

#include "Dao/CrossInfoDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/LevelPreloader.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The name of the logo screen's layer.
constexpr const char* kLogoScreen = "LogoLayer";

// The stage row of that id, or null (the database answers an empty record, id -1, for a
// missing row).
engine::RefPtr<CrossInfo> stageOf(int crossId) {
  engine::RefPtr<CrossInfo> stage(
      static_cast<CrossInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
          CrossInfo::CLAZZ, "id", crossId, nullptr, true)));
  return stage && stage->getId() == crossId ? stage : nullptr;
}

}  // namespace

bool StageStarter::isPlayable(int crossId) {
  // A stage's first section has the stage's id times ten: stage 12 opens with section 120.
  const CrossmapInfo* section = CrossInfoDao::getInstance()->findExistingCrossmapInfo(crossId * 10);
  // `section` is tested before `getMap` is called on it, since the lookup can give null.
  return stageOf(crossId) && section &&
         engine::FileUtils::getInstance()->isFileExist(
             LevelPreloader::mapFileName(section->getMap()));
}

bool StageStarter::isStartUpDone() {
  const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // With no running scene, start-up counts as not done.
  if (!scene)
    return false;
  for (const engine::Node* child : scene->getChildren()) {
    if (child->getName() == kLogoScreen)
      return false;
  }
  return true;
}

bool StageStarter::isLoading() {
  return GameService::getInstance()->isLoading();
}

bool StageStarter::start(int crossId) {
  if (isLoading() || !isPlayable(crossId))
    return false;
  // `isPlayable` has just found both rows, and the references hold them through the teardown
  // below.
  engine::RefPtr<CrossInfo> stage = stageOf(crossId);
  engine::RefPtr<CrossmapInfo> section(
      CrossInfoDao::getInstance()->findExistingCrossmapInfo(crossId * 10));
  // A developer's stage leaves a running tutorial for good: it ends with its steps saved.
  GuideService::getInstance()->endGuide();
  GameService* game = GameService::getInstance();
  game->destroy(true);
  SceneManager::getInstance()->returnToMainScene();
  // Both rows are set after `destroy` and before `startGame`.
  game->setCrossInfo(stage.get());
  game->setCrossmapInfo(section.get());
  game->startGame(false);
  return true;
}

// Takes a section id as it is, without the times ten of `start`, and only while a battle is on.
bool StageStarter::enterSection(int crossmapId) {
  GameService* game = GameService::getInstance();
  if (!game->getGameing() || !CrossInfoDao::getInstance()->findExistingCrossmapInfo(crossmapId))
    return false;
  game->nextLCross(crossmapId);
  return true;
}
