// The moves of a battle between map sections: the next section of a stage, the hidden portal
// section and the way back, the next endless level, the slide-in of a new section and the
// developer reload of the section in play.
#include <optional>

#include "Dao/CrossInfoDao.h"
#include "Dao/PayInfoDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/EndlessLevelBuilder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The achievement type of the endless levels passed.
constexpr int kEndlessLevelAchievement = 4;
// The developer switch that passes every endless level as soon as it starts.
constexpr const char* kDebugEndlessKey = "debug_wujin";
// The tutorial step at which the first guide goes on once a new section runs.
constexpr int kFirstGuide = 1;
constexpr int kGuideStepAtNewSection = 28;
// The trial gun that is never offered, and the gift kind that offers nothing.
constexpr int kTryGunNeverOffered = 170;
constexpr int kGiftKindNone = 3;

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
  if (!battle.getGameing())
    return;
  if (isEndlessLevel()) {
    battle.progress.setScore(
        battle.progress.getScore() +
        static_cast<int>(EndlessLevelBuilder::scoreForLeaving(battle.stage.getEndlessNum())));
    battle.stage.setEndlessNum(battle.stage.getEndlessNum() + 1);
    if (!endlessCross()) {
      exitWar();
      return;
    }
    TaskService::getInstance()->checkTask(EM_TASK_ENDLESS, battle.stage.getEndlessNum());
    // Queued: the battle's end writes it with the rest of the battle's progress.
    PlayerAchievementDao::getInstance()->checkAchievement(kEndlessLevelAchievement, false);
  } else if (!enterSection(crossmapId)) {
    return;
  }
  keepRoleValues();
  setPause(true, true);
  battle.setGameing(false);
  battle.progress.setIswin(false);
  engine::log("battle: leaves for the next section");
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  if (screens && battle.screenLinks.getScreenLayer())
    screens->playSectionSlide(battle.screenLinks.getScreenLayer());
  else
    sceneActionEnd();
}

bool GameService::enterSection(int crossmapId) {
  BattleState& battle = *battle_;
  const int current = battle.stage.getCrossmapInfo() ? battle.stage.getCrossmapInfo()->getId() : 0;
  const int next = battle.sections.nextSectionId(crossmapId, current);
  CrossmapInfo* section = CrossInfoDao::getInstance()->findExistingCrossmapInfo(next);
  if (!section) {
    LOG_WARNING("battle: there is no map section %d to go on to", next);
    return false;
  }
  battle.sections.enterSection(crossmapId, current);
  battle.stage.setCrossmapInfo(section);
  return true;
}

void GameService::keepRoleValues() {
  if (const BattleRole* role = getUserRole()) {
    battle_->progress.setUserRoleHp(role->getHp());
    battle_->progress.setUserArmor(role->getArmor());
  }
}

void GameService::nextPortalCross() {
  battle_->sections.enterPortal();
  nextLCross(battle_->sections.getPortalMapId());
}

bool GameService::showReadyToEndlessMode() {
  battle_->stage.setEndlessNum(1);
  battle_->sections.setEndlessInfo(nullptr);
  return endlessCross();
}

bool GameService::endlessCross() {
  std::optional<EndlessLevelBuilder::Level> level = EndlessLevelBuilder::build(
      battle_->sections.getEndlessInfo(), battle_->stage.getEndlessNum());
  if (!level)
    return false;
  BattleState& battle = *battle_;
  battle.sections.setEndlessInfo(level->endlessInfo.get());
  battle.stage.setCrossInfo(level->crossInfo.get());
  battle.stage.setCrossmapInfo(level->crossmapInfo.get());
  battle.progress.setTargetNowSize(0);
  battle.progress.setPurgatoryTime(battle.stage.getCrossInfo()->getTargetNum());
  return true;
}

void GameService::sceneActionEnd() {
  destroy(false);
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  engine::RefPtr<engine::Scene> scene = screens ? screens->makeBattleScene() : nullptr;
  setUpSection();
  engine::log("battle: section slide ended");
  if (!scene) {
    LOG_NOTE("battle: the new section has no scene to slide in; it starts at once");
    sectionStarted();
    return;
  }
  engine::Director::getInstance()->replaceScene(scene.get());
  screens->coverNewSection(scene.get(), [this] { sectionStarted(); });
  setPause(true, true);
  if (BattleRole* role = getUserRole())
    role->playHitAction();
}

void GameService::sectionStarted() {
  BattleState& battle = *battle_;
  battle.setGameing(true);
  const int bannerKind = battle.sections.getIsPortal() && battle.stage.getCrossmapInfo()
                             ? portalBannerKind(battle.stage.getCrossmapInfo()->getMap())
                             : 0;
  // The banner resumes the battle when it ends and offers the trial gun when it goes; without
  // one both happen now.
  if (bannerKind == 0 || !showEntryBanner(bannerKind, [this] { offerTryGun(); })) {
    setPause(false, true);
    offerTryGun();
  }
  if (isEndlessLevel() &&
      PropertiesService::getInstance()->getIntDataForKey(kDebugEndlessKey) == 1) {
    nextLCross(-1);
  }
  GuideService* guide = GuideService::getInstance();
  if (guide->isGuiding(kFirstGuide, kGuideStepAtNewSection))
    guide->nextGuide(0.0f);
  scheduleGameLogic();
  engine::log("battle: section started");
}

void GameService::offerTryGun() {
  const int gunId = battle_->progress.getTryGunId();
  if (!battle_->getGameing() || gunId < 1 || gunId == kTryGunNeverOffered)
    return;
  UiService* ui = UiService::getInstance();
  if (ui->getGiftPackageType() == kGiftKindNone)
    return;
  TriggerGiftBagInfo* offer = PayInfoDao::getInstance()->findTryTriggerGiftBagInfo(gunId);
  if (!offer) {
    LOG_NOTE("battle: trial gun %d has no gift bag to offer", gunId);
    return;
  }
  setPause(true, true);
  // The gift pack resumes the battle when it closes; a pack that could not open leaves the
  // battle running.
  if (!ui->showTryGiftBag(offer)) {
    LOG_NOTE("battle: the gift bag of trial gun %d could not be shown", gunId);
    setPause(false, true);
  }
}

void GameService::overloadMap(bool reloadTextures) {
  BattleState& battle = *battle_;
  setPause(true, true);
  // Left like a section: the battle's progress stays queued for the battle's end.
  battle.setGameing(false);
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  BattleScenePresenter::ScreenScroll scroll;
  if (screens && battle.screenLinks.getScreenLayer())
    scroll = screens->getScreenScroll(battle.screenLinks.getScreenLayer());
  keepRoleValues();
  const engine::Vec2 rolePosition =
      battle.world.getUserRole() ? battle.world.getUserRole()->getPosition() : engine::Vec2::ZERO;
  destroy(false);
  battle.progress.setIswin(false);
  if (reloadTextures)
    loadTex();
  engine::RefPtr<engine::Scene> scene = screens ? screens->makeBattleScene() : nullptr;
  // The reloaded section runs at once, where the character and the view were.
  battle.setGameing(true);
  setUpSection();
  scheduleGameLogic();
  if (scene)
    engine::Director::getInstance()->replaceScene(scene.get());
  if (engine::Node* role = battle.world.getUserRole())
    role->setPosition(rolePosition);
  if (screens && battle.screenLinks.getScreenLayer())
    screens->setScreenScroll(battle.screenLinks.getScreenLayer(), scroll);
  engine::log("battle: the section in play is reloaded");
}
