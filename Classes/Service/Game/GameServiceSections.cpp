// The moves of a battle between map sections: the next section of a stage, the hidden portal
// section and the way back, the next endless level, and the slide-in of a new section.
#include <optional>

#include "Dao/CrossInfoDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/EndlessLevelBuilder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TaskService.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kSectionStartKey = "GameService::sectionStarted";
// The next section runs once the battle screen's slide-in has played.
constexpr float kSlideInSeconds = 1.0f;

// The entry banner of a portal map, by its map number's hundreds: 1 gives kind 4, 2 kind 3,
// 3 kind 2; others show none (0).
int portalBannerKind(int mapNumber) {
  switch (mapNumber / 100) {
    case 1:
      return 4;
    case 2:
      return 3;
    case 3:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

void GameService::nextLCross(int crossmapId) {
  BattleState& battle = *battle_;
  if (!battle.gameing)
    return;
  const bool endless = battle.crossInfo && battle.crossInfo->getCrossType() == CROSS_TYPE_ENDLESS;
  if (endless) {
    battle.score += static_cast<int>(EndlessLevelBuilder::scoreForLeaving(battle.endlessNum));
    ++battle.endlessNum;
    if (!endlessCross()) {
      exitWar();
      return;
    }
    TaskService::getInstance()->checkTask(EM_TASK_ENDLESS, battle.endlessNum);
  } else {
    const int current = battle.crossmapInfo ? battle.crossmapInfo->getId() : 0;
    const int next = crossmapId != -1                 ? crossmapId
                     : battle.portalReturnMapId != -1 ? battle.portalReturnMapId + 1
                                                      : current + 1;
    CrossmapInfo* section = CrossInfoDao::getInstance()->findCrossmapInfoByID(next);
    // The dao answers an empty record (id -1) for a missing row.
    if (!section || section->getId() < 0) {
      LOG_WARNING("battle: there is no map section %d to go on to", next);
      return;
    }
    if (crossmapId != -1) {
      battle.portalReturnMapId = current;
    } else if (battle.portalReturnMapId != -1) {
      battle.isPortal = false;
      battle.portalReturnMapId = -1;
    }
    battle.crossmapInfo = section;
  }
  if (BattleRole* role = battleRole())
    battle.userRoleHp = role->getHp();
  setPause(true, true);
  battle.gameing = false;
  battle.iswin = false;
  engine::log("battle: leaves for the next section");
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  if (screens && battle.screenLayer)
    screens->playSectionSlide(battle.screenLayer.get());
  else
    sceneActionEnd();
}

void GameService::nextPortalCross() {
  battle_->isPortal = true;
  battle_->portalUsed = true;
  nextLCross(battle_->portalMapId);
}

bool GameService::showReadyToEndlessMode() {
  battle_->endlessNum = 1;
  battle_->endlessInfo = nullptr;
  return endlessCross();
}

bool GameService::endlessCross() {
  std::optional<EndlessLevelBuilder::Level> level =
      EndlessLevelBuilder::build(battle_->endlessInfo.get(), battle_->endlessNum);
  if (!level)
    return false;
  BattleState& battle = *battle_;
  battle.endlessInfo = level->endlessInfo;
  battle.crossInfo = level->crossInfo;
  battle.crossmapInfo = level->crossmapInfo;
  battle.targetNowSize = 0;
  battle.purgatoryTime = battle.crossInfo->getTargetNum();
  return true;
}

void GameService::sceneActionEnd() {
  destroy(false);
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  engine::RefPtr<engine::Scene> scene = screens ? screens->makeBattleScene() : nullptr;
  initUser();
  placeNpc();
  if (scene)
    engine::Director::getInstance()->replaceScene(scene.get());
  engine::log("battle: section slide ended");
  engine::Director::getInstance()->getScheduler()->scheduleOnce(
      [this](float dt) { sectionStarted(dt); }, this, kSlideInSeconds, kSectionStartKey);
}

void GameService::sectionStarted(float /*dt*/) {
  BattleState& battle = *battle_;
  battle.gameing = true;
  const int bannerKind =
      battle.isPortal && battle.crossmapInfo ? portalBannerKind(battle.crossmapInfo->getMap()) : 0;
  // The banner resumes the battle when it ends; without one the battle resumes now.
  if (bannerKind == 0 || !showEntryBanner(bannerKind))
    setPause(false, true);
  scheduleGameLogic();
  engine::log("battle: section started");
}
