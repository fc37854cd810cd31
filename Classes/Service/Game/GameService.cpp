#include "Service/Game/GameService.h"

#include "GameUI/Layer/Setting/SetDialog.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/SoundService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The scene an overlay goes on: the running one, else the one about to run.
engine::Scene* overlayScene() {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = director->getRunningScene();
  return scene ? scene : director->getTopScene();
}

}  // namespace

GameService* GameService::getInstance() {
  static GameService* instance = new GameService();
  return instance;
}

GameService::~GameService() = default;

void GameService::startGame(bool /*popToRoot*/) {
  if (gameing_)
    return;
  gameing_ = true;
  pause_ = false;
  DataBaseService::getInstance()->setWritesQueued(DataBaseService::WriteHolder::BATTLE, true);
  engine::log("battle: started");
}

void GameService::destroy(bool /*full*/) {
  setPause(true, true);
  const bool wasRunning = gameing_;
  gameing_ = false;
  engine::log("battle: ended");
  if (wasRunning)
    saveQueuedWrites();
}

void GameService::saveQueuedWrites() {
  DataBaseService* dataBase = DataBaseService::getInstance();
  dataBase->setWritesQueued(DataBaseService::WriteHolder::BATTLE, false);
  // Inside a tutorial step the tutorial keeps holding the queue until its own save.
  if (dataBase->writesQueued())
    return;
  if (!dataBase->commit())
    LOG_ERROR("the battle's writes are not all saved; the rest stay queued");
}

void GameService::setPause(bool pause, bool /*fullStop*/) {
  if (!gameing_)
    return;
  pause_ = pause;
}

void GameService::pauseGame() {
  if (!gameing_)
    return;
  openPauseDialog();
  setPause(true, true);
  SoundService::getInstance()->pauseBackGroundMuisc();
  engine::log("battle: paused");
}

void GameService::openPauseDialog() {
  engine::Scene* scene = overlayScene();
  if (scene && scene->getChildByName(SetDialog::kNodeName))
    return;
  SetDialog* dialog = SetDialog::createInstance();
  if (!dialog) {
    LOG_NOTE("the battle pauses without its pause dialog");
    return;
  }
  dialog->playTimeLine(EM_SETDIALOG_TIMELINE_SUSPEND);
  dialog->setName(SetDialog::kNodeName);
  SceneManager::getInstance()->addNodeToScene(SetDialog::kNodeName, dialog, engine::Vec2(0, 0));
}

void GameService::setCrossInfo(CrossInfo* crossInfo) {
  crossInfo_ = crossInfo;
}

void GameService::setCrossmapInfo(CrossmapInfo* crossmapInfo) {
  crossmapInfo_ = crossmapInfo;
}

void GameService::setPlayerCrossInfo(PlayerCross* playerCross) {
  playerCrossInfo_ = playerCross;
}

void GameService::setUserRole(UserRole* userRole) {
  userRole_ = userRole;
}

void GameService::addProp(int /*kind*/) {
  // The battle screen that shows the counters does not exist yet.
}

int GameService::getBCross() const {
  return crossInfo_ ? crossInfo_->getBcrossId() : 0;
}

void GameService::createBossHpBar() {
  // The battle screen that shows the boss's health bar does not exist yet.
}
