/*
 * Takes a battle of the chosen stage from its start through pausing, input and map set-up to its
 * end and the screen that follows. The callers' stage records sit in battle_, which the methods
 * here read or forward to. startGame prepares that state and schedules the load, initMapData
 * passes the level's content to the world, and destroy takes the battle apart again. A full
 * destroy ends by replacing battle_ with a fresh state, so no reference into the old one may be
 * used afterwards. A battle in play or still loading must be destroyed before startGame will
 * accept another.
 */
#include "Service/Game/GameService.h"

#include "Dao/CrossInfoDao.h"
#include "Dao/PlayCrossDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Dao/RandomRows.h"
#include "Dao/ReadyInfoDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Dao/WorldBossDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/BattleActors.h"
#include "Service/Game/BattleBigSkill.h"
#include "Service/Game/BattleMinimap.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleSpriteClasses.h"
#include "Service/Game/EndlessHubPresenter.h"
#include "Service/Game/EndlessLevelBuilder.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/LevelPreloader.h"
#include "Service/Game/PathFindService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerBattleState.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/armature/ArmatureTicker.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace {

constexpr const char* kStartLoadKey = "GameService::startLoad";

// The returning-player task and the achievements every left battle advances, and the
// analytics event of the advert shown on the way back to the map.
constexpr int kReturnTaskOfBattles = 2;
constexpr int kAchievementOfBattles = 14;
constexpr int kAchievementOfBattlesLeft = 15;
constexpr int kVideoAdvertEvent = 220001;
// The weapon button: its click sound, and the targets that switch nothing (no gun, and the
// placeholder 1).
constexpr const char* kWeaponButtonSound = "yx_change";
constexpr int kNoWeaponTarget = 0;
constexpr int kNoGunTarget = 1;

// A range test that relies on the story kinds being numbered without a gap: 1 to 6 pass, while 0
// (no stage) and 100 and above do not.
[[nodiscard]] bool isStoryStage(int crossType) {
  return crossType >= CROSS_TYPE_STORY && crossType <= CROSS_TYPE_STORY_B;
}

// Whether the player has finished (with stars) or not yet finished the stage of the row; a
// missing row answers neither.
enum class Stars { Missing, None, Some };
// Missing is kept apart from None so that a comparison with either None or Some fails when the
// player has no row for that stage.
Stars starsOf(int b, int m, int s) {
  PlayerCross* row = PlayCrossDao::getInstance()->findByB_M_S(b, m, s);
  if (!row)
    return Stars::Missing;
  return row->getStarCount() != 0 ? Stars::Some : Stars::None;
}

}  // namespace

GameService* GameService::getInstance() {
  // Held by a plain pointer that is not deleted, so the destructor does not run when the process
  // exits.
  static GameService* instance = new GameService();
  return instance;
}

// battle_ is declared before triggerFace_ and so exists first. The face keeps a reference to the
// controller rather than to the state, so it still reads the right battle after battle_ is
// replaced.
GameService::GameService() : battle_(std::make_unique<BattleState>()) {}

GameService::~GameService() = default;

// ---- lifecycle ----

void GameService::startGame(bool popToRoot) {
  // Both tests are needed: a battle whose loads are still running is not yet marked as in play,
  // and a second start would reset its sections and progress under the loading queue.
  if (battle_->getGameing() || battle_->loading.isLoading())
    return;
  BattleState& battle = *battle_;
  if (BattleSpriteClasses* sprites = BattleSpriteClasses::registered())
    sprites->resetForNewBattle();
  battle.sections.startStage();
  battle.progress.startStage();
  CrossInfo* cross = battle.stage.getCrossInfo();
  // Kind 0 stands for no stage chosen and matches none of the stage kinds tested below.
  const int crossType = cross ? cross->getCrossType() : 0;
  if (cross && crossType != CROSS_TYPE_ENDLESS)
    battle.progress.setPurgatoryTime(cross->getGasTime());
  if (popToRoot)
    engine::Director::getInstance()->popToRootScene();
  WorldMessageManager::getInstance()->closeWorldMessage();
  WorldBossDao::getInstance()->closeWorldBossMessage();
  if (cross && isStoryStage(crossType))
    JniService::onEventCross(JniService::kCrossStarted, cross->getId());
  drawPortal();
  chooseCurrentWeapon();
  TriggerService* triggers = TriggerService::getInstance();
  triggers->registerSpecialTrigger();
  // The trigger system gets a pointer into this object. endStage takes it back with a null before
  // the battle state is replaced.
  triggers->setBattleState(&triggerFace_);
  // From here the battle's database writes are queued; saveQueuedWrites lets go of this hold and
  // commits them.
  DataBaseService::getInstance()->setWritesQueued(DataBaseService::WriteHolder::BATTLE, true);
  battle.loading.start();
  if (BattleScenePresenter* screens = BattleScenePresenter::registered())
    screens->showLoadingScreen();
  // A delay of 0 still waits for the scheduler, so this call returns with the loading screen
  // requested before the first load step runs. The controller is the target, so the unscheduling
  // in destroy also cancels a start that has not run yet.
  engine::Director::getInstance()->getScheduler()->scheduleOnce([this](float dt) { startLoad(dt); },
                                                                this, 0.0f, kStartLoadKey);
  engine::log("battle: started");
}

// Decides whether this battle has a hidden portal section and which map it uses. The result goes
// into the sections part, where spawnStage and the portal getters read it.
void GameService::drawPortal() {
  // The no-portal answer is stored first, so each early return below leaves the stage without one.
  battle_->sections.drawPortal(false, 0);
  CrossInfo* cross = battle_->stage.getCrossInfo();
  // Stages of chapter 1 have no portal, whatever their kind.
  if (!cross || cross->getBcrossId() == 1)
    return;
  // Narrower than isStoryStage: of the kinds 1 to 6 only 1 and 6 go on.
  const int crossType = cross->getCrossType();
  if (crossType != CROSS_TYPE_STORY && crossType != CROSS_TYPE_STORY_B)
    return;
  const ModelArray sections = DataBaseService::getInstance()->findByPropetries(
      "CrossmapInfo", "SELECT * FROM CrossmapInfo WHERE id > ? ORDER BY id",
      {SqlValue(std::int64_t{kPortalMapIdsAbove})}, true);
  auto* section = static_cast<CrossmapInfo*>(RandomRows::pickOne(sections));
  // If no row could be picked, the id stored is 0, which getPortalMapId reports as no section
  // drawn.
  battle_->sections.drawPortal(true, section ? section->getId() : 0);
}

// Puts the stronger of the two equipped guns in the character's hands. With 120 in the first slot
// and 150 in the second, the second wins; with 120 in both, the first stays. An empty slot, a gun
// without a row or one with a value of 0 is passed over, and if both are, weapon 0 is set.
void GameService::chooseCurrentWeapon() {
  PlayerService* player = PlayerService::getInstance();
  int best = 0;
  int bestDps = 0;
  for (int slot : {PlayerService::kFirstGunSlot, PlayerService::kSecondGunSlot}) {
    const int weaponId = player->getEquipmentWeaponId(slot);
    PlayerWeapons* weapon =
        weaponId != 0 ? WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId) : nullptr;
    // Strictly more: the first slot keeps a tie.
    if (weapon && weapon->getWeaponsDps() > bestDps) {
      bestDps = weapon->getWeaponsDps();
      best = weaponId;
    }
  }
  player->setCurrnetWeapon(best);
}

void GameService::destroy(bool full) {
  // Read before the flag is cleared below, because it decides later whether there is anything to
  // save.
  const bool wasRunning = battle_->getGameing();
  // Must come before setGameing(false), since setPause returns at once when no battle is in play.
  // It stops the actors and the screen and also ends a held fire button.
  setPause(true, true);
  battle_->setGameing(false);
  battle_->loading.stop();
  if (BattleSpriteClasses* sprites = BattleSpriteClasses::registered())
    sprites->clearCombatDigits();
  battle_->world.flush();
  battle_->world.flushAddedEnemies();
  PathFindService::getInstance()->destroy();
  // Removes each schedule that has the controller as its target, including a startLoad still
  // waiting, so none of them fires into a battle that has been taken apart.
  engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
  battle_->world.release();
  battle_->collisions.clear();
  // A big skill still playing lets go of the touches it holds.
  if (auto* bigSkill = dynamic_cast<BattleBigSkill*>(battle_->screenLinks.getBigSkill()))
    bigSkill->destroy();
  // Comes after the big skill's own tear-down, because the pointer to its layer is read from these
  // links.
  battle_->screenLinks.release();
  battle_->progress.resetGustTimer();
  // The character's tear-down queues its guns' bullets, so it runs before the writes go out.
  BattleRole* role = getUserRole();
  if (role)
    role->destroy(false);
  // A battle left while still loading was never in play, so its money and writes are not saved
  // here.
  if (wasRunning) {
    // A balance that is not queued is logged; it stays in memory and goes with the next save.
    static_cast<void>(PlayerService::getInstance()->saveMoneyToDatabase(false));
    saveQueuedWrites();
  }
  battle_->world.removeRoleFromScene();
  // A section change stops before this block and keeps the character and the battle state for the
  // next section. The character's final tear-down has to precede endStage, which replaces the
  // state that holds it.
  if (full) {
    if (role)
      role->destroy(true);
    endStage();
  }
  PathFindService::getInstance()->deletePath(0, nullptr);
  engine::log("battle: ended");
}

void GameService::endStage() {
  const int tryGunId = battle_->progress.getTryGunId();
  // A trial gun that was bought is stored as its negated id: -205 equips gun 205. The values -1, 0
  // and above equip nothing.
  if (tryGunId < -1) {
    // The trial gun was bought: it takes the weaker gun slot.
    PlayerService::getInstance()->setEquipmentWeaponId(WeaponsDao::getInstance()->findMinPowerGun(),
                                                       -tryGunId);
  }
  ReadyInfoDao::getInstance()->cleanUseUpBUFFList(false);
  WeaponsDao::getInstance()->addBulletMax(true);
  TriggerService* triggers = TriggerService::getInstance();
  triggers->removeSpecialTrigger();
  // Withdraws the face passed in startGame, so the trigger system no longer reads a battle once it
  // is over.
  triggers->setBattleState(nullptr);
  emptyPictureCaches();
  if (BattleSpriteClasses* sprites = BattleSpriteClasses::registered())
    sprites->forgetLoadedKinds();
  releasePool();
  // The new state is built from the old one before the assignment destroys the old one. Pointers
  // and references taken from the previous battle_ are invalid after this line.
  battle_ = BattleState::carryStageChoice(*battle_);
}

void GameService::saveQueuedWrites() {
  DataBaseService* dataBase = DataBaseService::getInstance();
  // Lets go of the battle's own hold only; the queue stays in force while another holder has it,
  // which the next test checks.
  dataBase->setWritesQueued(DataBaseService::WriteHolder::BATTLE, false);
  // Inside a tutorial step the tutorial keeps holding the queue until its own save.
  if (dataBase->writesQueued())
    return;
  if (!dataBase->commit())
    LOG_ERROR("the battle's writes are not all saved; the rest stay queued");
}

// Ends the battle for good and picks the next screen by stage kind. The kind is copied out first,
// so the choice below does not depend on the state that destroy replaces.
void GameService::exitWar() {
  const int crossType =
      battle_->stage.getCrossInfo() ? battle_->stage.getCrossInfo()->getCrossType() : 0;
  if (crossType == CROSS_TYPE_VIP_BOSS)
    PlayerService::getInstance()->savaDieTime();
  destroy(true);
  UiService::getInstance()->cleanUIData();
  UiService::getInstance()->setTimeNetSuccess();
  // Kinds 1 to 6 share one way back. A kind that matches no branch, or no stage at all, opens no
  // screen, but the music, tasks and messages below still follow.
  if (isStoryStage(crossType)) {
    returnFromStory();
  } else if (crossType == CROSS_TYPE_ENDLESS) {
    openEndlessLayerNew();
  } else if (crossType == CROSS_TYPE_VIP_BOSS) {
    openVipLayer();
  } else if (crossType == CROSS_TYPE_PVP) {
    openBattleChallengeLayer();
  } else if (crossType == CROSS_TYPE_WORLD_BOSS) {
    // The boss record is updated before its screen is opened.
    WorldBossDao::getInstance()->updateWorldBoss();
    openWorldBossLayer();
  }
  SoundService::getInstance()->playBackgroundMusic("bj_youxijiemian", true);
  PlayerReturnTaskDao::getInstance()->checkReturnTask(kReturnTaskOfBattles);
  for (int code : {kAchievementOfBattles, kAchievementOfBattlesLeft})
    PlayerAchievementDao::getInstance()->checkAchievement(code, true);
  // Opens again the two message displays that startGame closed.
  WorldMessageManager::getInstance()->openWorldMessage();
  WorldBossDao::getInstance()->openWorldBossMessage();
}

// Prepares the stage records first and only then ends the battle: the fresh state takes over the
// stage choice, so what is set here is what startGame will play.
void GameService::reStart() {
  BattleState& battle = *battle_;
  battle.sections.setEndlessInfo(nullptr);
  if (isEndlessLevel()) {
    // A failed build is only logged; the restart goes on with the records already in place.
    if (!endlessCross())
      LOG_WARNING("battle: the endless level cannot be built again");
  } else if (battle.stage.getCrossInfo()) {
    // The first section's id comes from the stage id: stage 12 starts at section 120. If that row
    // does not exist, the section last played stays chosen.
    const int firstSection = battle.stage.getCrossInfo()->getId() * 10;
    if (CrossmapInfo* section = CrossInfoDao::getInstance()->findExistingCrossmapInfo(firstSection))
      battle.stage.setCrossmapInfo(section);
  }
  // startGame refuses while a battle is in play or loading, so the old one has to end first. The
  // local reference battle dangles after this call and must not be used below it.
  destroy(true);
  startGame(true);
}

void GameService::guide1Finish() {
  destroy(true);
  if (BattleScenePresenter* screens = BattleScenePresenter::registered())
    screens->showStartScreen();
}

void GameService::returnFromStory() {
  // A tutorial that continues takes the player to the lobby instead, so neither the map nor the
  // advert is shown in that case.
  if (checkGuide()) {
    engine::log("battle: the tutorial goes on in the lobby");
    SceneManager::getInstance()->returnToMainScene();
    return;
  }
  openMapLayer();
  if (PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0) {
    JniService::onEventOneByOne(kVideoAdvertEvent, "video", "0", "", "");
    JniService::playAD();
  }
}

// As with the openers below, the screen is reached through a registered presenter. With none
// registered the log line is still written, but no screen opens.
void GameService::openMapLayer() {
  LOG_NOTE("battle: returns to MapLayer");
  if (BattleScenePresenter* screens = BattleScenePresenter::registered())
    screens->showStoryMap();
}

void GameService::openEndlessLayerNew() {
  LOG_NOTE("battle: returns to EndlessLayerNew");
  if (EndlessHubPresenter* hub = EndlessHubPresenter::registered())
    hub->returnToEndlessHub();
}

void GameService::openVipLayer() {
  LOG_NOTE("battle: returns to VipLayer");
  if (BattleScenePresenter* screens = BattleScenePresenter::registered())
    screens->showVipScreen();
}

void GameService::openBattleChallengeLayer() {
  LOG_NOTE("battle: returns to BattleChallengeLayer");
  if (BattleScenePresenter* screens = BattleScenePresenter::registered())
    screens->showPvpArena();
}

void GameService::openWorldBossLayer() {
  LOG_NOTE("battle: returns to WorldBossLayer");
  if (BattleScenePresenter* screens = BattleScenePresenter::registered())
    screens->showWorldBossScreen();
}

// True at three points of the early stages, each where one stage has stars, the next has a row
// without stars and a certain item is not yet owned. For example, stars on 1-3, none on 1-4 and no
// wingman gives true. A missing row for the next stage does not count as unfinished, so it gives
// false.
bool GameService::checkGuide() const {
  if (starsOf(1, 1, 1) == Stars::Some && starsOf(1, 2, 1) == Stars::None) {
    // The gun must have a row with status 0. Without a row, or with another status, this case does
    // not apply and the next two are still tried.
    PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(110);
    if (gun && gun->getStatus() == 0)
      return true;
  }
  if (starsOf(1, 3, 1) == Stars::Some && starsOf(1, 4, 1) == Stars::None &&
      !WingmanDao::getInstance()->isOwnSomeWingman())
    return true;
  return starsOf(1, 5, 1) == Stars::Some && starsOf(2, 1, 1) == Stars::None &&
         !UserSkinService::getInstance()->isOwnSomeSkin();
}

// ---- pause ----

void GameService::setPause(bool pause, bool fullStop) {
  BattleState& battle = *battle_;
  if (!battle.getGameing())
    return;
  if (pause) {
    showGuideAddHp(false);
    if (fullStop)
      battle.world.pauseActors(true);
    else
      battle.world.pauseSoftly();
    battle.screenLinks.pauseScreen(true);
    // Ends the held fire button's schedule, so shooting does not start again by itself when the
    // battle resumes.
    releaseFire();
  } else {
    battle.screenLinks.pauseScreen(false);
    battle.world.pauseActors(false);
  }
  // Stored last: while the steps above run, getPause and getFullStop still give the previous
  // values.
  battle.setPause(pause, fullStop);
}

void GameService::pauseGame() {
  const BattleState& battle = *battle_;
  const int crossType =
      battle.stage.getCrossInfo() ? battle.stage.getCrossInfo()->getCrossType() : 0;
  // Each condition alone blocks the pause dialog. Because getPause is among them, the boss
  // marker's soft pause also keeps the dialog from opening.
  if (GuideService::getInstance()->isGuiding(1, -1) || crossType == CROSS_TYPE_PVP ||
      !battle.getGameing() || battle.getPause() || battle.progress.getIswin() ||
      battle.progress.getNeedShowWin())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  if (BattleScenePresenter* screens = BattleScenePresenter::registered())
    screens->openPauseDialog();
  setPause(true, true);
  SoundService::getInstance()->pauseBackGroundMuisc();
  engine::log("battle: paused");
}

// ---- the stage chosen and the character ----

void GameService::setCrossInfo(CrossInfo* crossInfo) {
  battle_->stage.setCrossInfo(crossInfo);
}

void GameService::setCrossmapInfo(CrossmapInfo* crossmapInfo) {
  battle_->stage.setCrossmapInfo(crossmapInfo);
}

void GameService::setPlayerCrossInfo(PlayerCross* playerCross) {
  battle_->stage.setPlayerCrossInfo(playerCross);
}

bool GameService::isEndlessLevel() const {
  return battle_->stage.getCrossInfo() &&
         battle_->stage.getCrossInfo()->getCrossType() == CROSS_TYPE_ENDLESS;
}

int GameService::getBCross() const {
  return battle_->stage.getCrossInfo() ? battle_->stage.getCrossInfo()->getBcrossId() : 0;
}

BattleRole* GameService::getUserRole() const {
  return battle_->world.battleRole();
}

engine::Node* GameService::getUserRoleNode() const {
  return battle_->world.getUserRole();
}

void GameService::setUserRole(engine::Node* role) {
  battle_->world.setUserRole(role);
}

// ---- input ----

void GameService::userAtt(float /*dt*/) {
  // Looked up and checked on each call, because this runs repeatedly while fire is held and the
  // character may be gone or the battle paused by then. The frame time plays no part.
  BattleRole* role = getUserRole();
  if (role && battle_->getGameing() && !battle_->getPause())
    role->attack();
}

void GameService::userJump(engine::Ref* /*sender*/) {
  BattleRole* role = getUserRole();
  if (role && battle_->getGameing())
    role->jump();
}

void GameService::userJumpDown(float /*dt*/) {
  BattleRole* role = getUserRole();
  if (role && battle_->getGameing())
    role->jumpDown();
}

void GameService::userMelee(engine::Ref* /*sender*/) {
  BattleRole* role = getUserRole();
  if (!role || !battle_->getGameing())
    return;
  engine::log("battle: the character strikes");
  role->melee();
}

void GameService::changeGun(engine::Ref* sender, int gunId) {
  BattleRole* role = getUserRole();
  if (!role || !battle_->getGameing() || role->getJumping() || role->getSkilling())
    return;
  // The sender serves only as a switch and is not otherwise read. With one, gunId is used directly
  // and changeGunCheck is not asked; without one, gunId is ignored and the button's own target
  // counts.
  if (sender) {
    role->changeGun(gunId);
    return;
  }
  // The weapon button's press: the gun it shows, when the character may switch now.
  if (!role->changeGunCheck())
    return;
  const int target = role->weaponButtonTarget();
  if (target == kNoWeaponTarget || target == kNoGunTarget)
    return;
  SoundService::getInstance()->playEffect(kWeaponButtonSound, false);
  role->changeGun(target);
}

// ---- the level map ----

LevelMapSettings GameService::levelMapSettings() const {
  LevelMapSettings settings;
  settings.gameModel = battle_->stage.getGameModel();
  if (battle_->stage.getCrossInfo()) {
    settings.crossType = battle_->stage.getCrossInfo()->getCrossType();
    settings.hpCoefficient = battle_->stage.getCrossInfo()->getHpCoefficient();
  }
  if (battle_->stage.getCrossmapInfo()) {
    settings.mapName = LevelPreloader::mapFileName(battle_->stage.getCrossmapInfo()->getMap());
    settings.sectionEnemy = battle_->stage.getCrossmapInfo()->getEnemy();
  }
  return settings;
}

LevelSpawner::Stage GameService::spawnStage() const {
  LevelSpawner::Stage stage;
  stage.endlessNum = battle_->stage.getEndlessNum();
  stage.isPortal = battle_->sections.getIsPortal();
  stage.portalUsed = battle_->sections.getPortalUsed();
  if (battle_->stage.getCrossInfo()) {
    stage.crossType = battle_->stage.getCrossInfo()->getCrossType();
    stage.chapter = battle_->stage.getCrossInfo()->getBcrossId();
  }
  // A section with show gun id 0 displays no gun, so the weapon table is not asked.
  if (battle_->stage.getCrossmapInfo() && battle_->stage.getCrossmapInfo()->getShowGunId() != 0) {
    stage.showGunId = battle_->stage.getCrossmapInfo()->getShowGunId();
    const PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(stage.showGunId);
    // Only status 1 counts as owned; a gun without a row counts as not owned.
    stage.showGunOwned = gun && gun->getStatus() == 1;
  }
  return stage;
}

bool GameService::initMapData(engine::TMXTiledMap* map) {
  if (!map) {
    LOG_ERROR("battle: no level map to read");
    return false;
  }
  // The map is read into a local first. When the reader refuses it, the return below leaves the
  // guard count and the world untouched.
  LevelMapContent content;
  if (!LevelMapReader::read(*map, levelMapSettings(), &content))
    return false;
  // The guard count is taken before content is moved into the world on the next line; afterwards
  // it could no longer be relied on.
  setShouWeiNum(content.shouWeiNum);
  // Passes this object as the stop listener, which is how bossMarkerReached, stopReached and
  // stopCleared come to be called.
  battle_->world.enterMap(std::move(content), battle_->screenLinks.getMinimapPins(), this,
                          spawnStage());
  return true;
}

void GameService::addEnemyWithMap(const LevelSpawner::Frame& frame) {
  if (LevelSpawner* spawner = getLevelSpawner())
    spawner->addEnemyWithMap(frame);
}

void GameService::addObstaclesWithMap(const LevelSpawner::Frame& frame) {
  if (LevelSpawner* spawner = getLevelSpawner())
    spawner->addObstaclesWithMap(frame);
}

void GameService::addEnemy(EnemyMapInfo* placement) {
  if (LevelSpawner* spawner = getLevelSpawner())
    spawner->addEnemy(placement);
}

// Gathers the values that the spawner needs for one frame, so its steps work from the same
// position, scale and time. Without a character the box and position keep their defaults.
LevelSpawner::Frame GameService::spawnFrame() const {
  LevelSpawner::Frame frame;
  if (const BattleRole* role = getUserRole()) {
    frame.roleBox = getUserRoleNode()->getBoundingBox();
    frame.rolePosition = engine::Vec2(role->getX(), role->getY());
  }
  frame.mapScale = battle_->stage.getMapScale();
  frame.viewScaleRatio = viewScaleRatio();
  frame.nowMillis = TimeUtil::currentTimeMillis();
  return frame;
}

void GameService::bossMarkerReached(float bossX) {
  engine::log("battle: the boss marker at x %.0f is reached", bossX);
  setPause(true, false);
}

void GameService::stopReached(int stop, const engine::ValueMap& properties) {
  engine::log("battle: stop %d reached", stop);
  dispatchStopEvent(GameEventTypes::kStopReached, stop, properties);
}

void GameService::stopCleared(int stop, const engine::ValueMap& properties) {
  engine::log("battle: stop %d cleared", stop);
  dispatchStopEvent(GameEventTypes::kStopCleared, stop, properties);
}

// ---- pools and the friendly character ----

void GameService::initPool() {
  battle_->world.fillPools();
}

void GameService::makeRoomForDebris(std::size_t pieces) {
  battle_->world.makeRoomForDebris(static_cast<std::ptrdiff_t>(pieces));
  makeRoomOnMap(pieces);
  engine::ArmatureTicker* armatures = engine::ArmatureTicker::getInstance();
  // reserve takes a total, not an increase, so the running count is added: with 12 armatures
  // running and 30 pieces to come, room is made for 42.
  armatures->reserve(armatures->getCount() + pieces);
}

void GameService::releasePool() {
  BattleWorld::releasePools();
}

void GameService::placeNpc() {
  // The level map keeps ownership of the placement. Without a placement or a presenter the method
  // returns before replaceNpc, so the current friendly character stays as it is.
  const EnemyMapInfo* placement = getLevelMap().npcPlacement.get();
  BattleScenePresenter* screens = BattleScenePresenter::registered();
  if (!placement || !screens)
    return;
  // The casts cut off any fraction of the position, so 412.9 becomes 412. The world takes the new
  // character first, and the map layer then receives it through getNpc.
  battle_->world.replaceNpc(screens->makeNpc(static_cast<int>(placement->getX()),
                                             static_cast<int>(placement->getY()),
                                             placement->getId()));
  addChildTobg(getNpc());
}

void GameService::preloadNpc() {
  const EnemyMapInfo* placement = getLevelMap().npcPlacement.get();
  BattleActors* actors = BattleActors::registered();
  if (placement && actors)
    actors->preloadEnemy(placement->getId());
}

// ---- the battle screen ----

void GameService::setBattleLayers(engine::Node* screenLayer, engine::Node* mapLayer) {
  battle_->screenLinks.setLayers(screenLayer, mapLayer);
}

void GameService::addChildToScene(engine::Node* node, int zOrder) {
  battle_->screenLinks.addToScreen(node, zOrder);
}

void GameService::addChildTobg(engine::Node* node) {
  battle_->screenLinks.addToMap(node);
}

// The offsets and the scale go to different parts: the offsets to the screen links, the scale to
// the stage, where getMapScale and spawnFrame read it. Setting them together keeps the two in
// step.
void GameService::setMapView(float nowMapX, float nowMapY, float mapScale) {
  battle_->screenLinks.setMapView(nowMapX, nowMapY);
  battle_->stage.setMapScale(mapScale);
}
