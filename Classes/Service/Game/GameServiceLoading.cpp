// The loading chain of a battle: the battle scene behind the loading screen, the queue of
// common loads one step a frame, and the start of the loaded battle.
#include <optional>

#include "Dao/WeaponsDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/Game/BattleActors.h"
#include "Service/Game/BattleCommonLoads.h"
#include "Service/Game/BattleLoadQueue.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/BattleSpriteClasses.h"
#include "Service/Game/EndlessLevelBuilder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/LevelPreloader.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

constexpr const char* kGameLogicKey = "GameService::gameLogic";
// The character stands over the map's tiles and under the layers drawn over the actors.
constexpr int kRoleZOrder = 101;
// The big skill plays over everything on the map.
constexpr int kBigSkillZOrder = 2000;
constexpr int kBannerZOrder = 2000;
constexpr int kBannerTag = 10000;
// The entry banner of an endless level.
constexpr int kEndlessBannerKind = 1;
}  // namespace

void GameService::startLoad(float /*dt*/) {
  if (!battle_->loading.isLoading())
    return;
  if (BattleScenePresenter* screens = BattleScenePresenter::registered())
    battle_->loading.setBattleScene(screens->makeBattleScene());
  if (!battle_->loading.getBattleScene())
    LOG_NOTE("battle: no battle scene to show; the battle runs without a screen");
  loadTex();
}

BattleCommonLoads::Stage GameService::commonLoadStage() const {
  BattleCommonLoads::Stage stage;
  if (const CrossInfo* cross = battle_->stage.getCrossInfo()) {
    stage.crossType = cross->getCrossType();
    stage.crossId = cross->getId();
  }
  stage.endless = stage.crossType == CROSS_TYPE_ENDLESS;
  stage.language = LanguageService::getInstance()->getLanguage();
  PlayerService* player = PlayerService::getInstance();
  for (int slot : {PlayerService::kFirstGunSlot, PlayerService::kSecondGunSlot}) {
    if (player->getEquipmentWeaponId(slot) != 0)
      stage.gunSlots.push_back(slot);
  }
  return stage;
}

void GameService::emptyPictureCaches() {
  // The screens already made keep the pictures they show.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
}

void GameService::loadTex() {
  // The section's pictures load afresh.
  emptyPictureCaches();
  BattleLoadQueue& queue = battle_->loading.newQueue([this] { dataLoaded(1.0f); });
  // The sprite classes load their own pictures; the level maps' kinds are preloaded, the task
  // service is made before the battle needs it and the pools are filled last.
  BattleCommonLoads::Hooks hooks;
  if (BattleSpriteClasses* sprites = BattleSpriteClasses::registered())
    sprites->addLoads(hooks);
  hooks.preloadFriend = [this] { preloadNpc(); };
  hooks.preloadSectionKinds = [this] { preloadSectionKinds(); };
  hooks.preloadEnemy = [](int enemyId) {
    if (BattleActors* actors = BattleActors::registered())
      actors->preloadEnemy(enemyId);
  };
  hooks.preloadObstacle = [](int obstacleId) {
    if (BattleActors* actors = BattleActors::registered())
      actors->preloadObstacle(obstacleId);
  };
  // Made during loading so that the battle's tasks are read before it starts.
  hooks.createTasks = [] { static_cast<void>(TaskService::getInstance()); };
  hooks.initPool = [this] { initPool(); };
  BattleCommonLoads::queue(queue, commonLoadStage(), hooks);
  queue.start();
  if (!battle_->stage.getCrossInfo() ||
      battle_->stage.getCrossInfo()->getCrossType() != CROSS_TYPE_PVP) {
    UiService* ui = UiService::getInstance();
    ui->checkPVPUpdate();
    ui->checkSwitch();
  }
}

void GameService::preloadSectionKinds() {
  const CrossInfo* cross = battle_->stage.getCrossInfo();
  if (!cross)
    return;
  // A section whose map the package lacks is left out, so the others still preload; the battle
  // screen refuses that section's map when it is entered.
  std::vector<CrossmapInfo*> sections;
  for (CrossmapInfo* section :
       LevelPreloader::sectionsOf(cross->getId(), battle_->sections.getPortalMapId())) {
    const std::string file = LevelPreloader::mapFileName(section->getMap());
    if (engine::FileUtils::getInstance()->isFileExist(file))
      sections.push_back(section);
    else
      LOG_WARNING("battle: the package has no %s; its kinds are not preloaded", file.c_str());
  }
  if (!LevelPreloader::preload(sections, levelMapSettings(), BattleActors::registered()))
    LOG_WARNING("battle: stage %d's maps are not all preloaded", cross->getId());
}

std::function<void(float)> GameService::loadProgressCallback() {
  const unsigned generation = battle_->loading.getGeneration();
  return [generation](float progress) {
    GameService* game = GameService::getInstance();
    if (game->battle_->loading.getGeneration() == generation)
      game->dataLoaded(progress);
  };
}

void GameService::dataLoaded(float progress) {
  if (!battle_->loading.report(progress))
    return;
  BattleState& battle = *battle_;
  battle.setGameing(true);
  setUpSection();
  scheduleGameLogic();
  WeaponsDao::getInstance()->addBulletMax(true);
  if (engine::RefPtr<engine::Scene> scene = battle.loading.takeBattleScene())
    engine::Director::getInstance()->replaceScene(scene.get());
  // The endless run starts with or without its banner: nothing waits for the banner to close.
  if (isEndlessLevel())
    static_cast<void>(showEntryBanner(kEndlessBannerKind));
  battle.progress.setCrossStartTime(0);
  battle.world.markPoolsReady();
  engine::log("battle: loaded");
}

void GameService::scheduleGameLogic() {
  engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { gameLogic(dt); },
                                                            this, 0.0f, false, kGameLogicKey);
}

void GameService::setUpSection() {
  if (BattleScreen* screen = battle_->screenLinks.getScreen())
    screen->initArmature();
  initUser();
  placeNpc();
}

void GameService::initUser() {
  BattleState& battle = *battle_;
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  BattleScreen* screen = battle.screenLinks.getScreen();
  if (!battle.world.getUserRole() && screens)
    battle.world.setUserRole(screens->makeUserRole());
  engine::Node* role = battle.world.getUserRole();
  BattleRole* fighter = getUserRole();
  if (role) {
    role->removeFromParent();
    addChildTobg(role);
  }
  if (fighter) {
    if (screen)
      screen->setSp(fighter->getSP());
    fighter->reloadEnd();
    updateHp(fighter->getHp(), true);
  }
  battle.screenLinks.setBigSkill(screens ? screens->makeBigSkill() : nullptr);
  if (screen)
    screen->initGunSprite();
  if (fighter)
    fighter->initPoint(battle.world.getLevelMap().startPoint);
  if (role)
    role->setLocalZOrder(kRoleZOrder);
  if (engine::Node* bigSkill = battle.screenLinks.getBigSkill()) {
    addChildTobg(bigSkill);
    bigSkill->setLocalZOrder(kBigSkillZOrder);
  }
  move(0.0f);
  setPause(false, true);
}

bool GameService::showEntryBanner(int kind, std::function<void()> onClosed) {
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  engine::Node* banner =
      screens ? screens->makeEnterStageBanner(kind, std::move(onClosed)) : nullptr;
  if (!banner)
    return false;
  banner->setTag(kBannerTag);
  addChildToScene(banner, kBannerZOrder);
  return true;
}
