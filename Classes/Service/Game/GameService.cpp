#include "Service/Game/GameService.h"

#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Setting/SetDialog.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/LevelPreloader.h"
#include "Service/Game/SoundService.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerBattleState.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace {

// The scene an overlay goes on: the running one, else the one about to run.
engine::Scene* overlayScene() {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = director->getRunningScene();
  return scene ? scene : director->getTopScene();
}

// The collision shape of a terrain spec, with its edges and boss index.
CollisionShape* shapeOf(const LevelShapeSpec& spec) {
  CollisionShape* shape = CollisionShape::create(spec.id, spec.x, spec.y, spec.width, spec.height,
                                                 spec.type, spec.fill);
  shape->setLeftEdge(spec.leftEdge);
  shape->setRightEdge(spec.rightEdge);
  if (spec.boss != 0)
    shape->setBossIndex(spec.boss);
  return shape;
}

// What the trigger dispatcher reads of the running battle.
class BattleTriggerState : public TriggerBattleState {
 public:
  engine::Node* getUserRole() const override { return GameService::getInstance()->getUserRole(); }
  engine::Node* getNpc() const override { return nullptr; }
  int getScore() const override { return 0; }
  int getStopNum() const override { return GameService::getInstance()->getStopNum(); }
};

const BattleTriggerState kBattleTriggerState;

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
  getMoney_ = 0;
  DataBaseService::getInstance()->setWritesQueued(DataBaseService::WriteHolder::BATTLE, true);
  TriggerService::getInstance()->setBattleState(&kBattleTriggerState);
  engine::log("battle: started");
}

void GameService::destroy(bool /*full*/) {
  setPause(true, true);
  const bool wasRunning = gameing_;
  gameing_ = false;
  engine::log("battle: ended");
  removeArray_.clear();
  releaseEffectsState();
  if (!wasRunning)
    return;
  TriggerService::getInstance()->setBattleState(nullptr);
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

void GameService::removeScaleMapGround(engine::Node* node) {
  if (node)
    node->removeFromParent();
}

void GameService::addProp(int /*kind*/) {
  // The battle screen that shows the counters does not exist yet.
}

LevelMapSettings GameService::levelMapSettings() const {
  LevelMapSettings settings;
  settings.gameModel = gameModel_;
  if (crossInfo_) {
    settings.crossType = crossInfo_->getCrossType();
    settings.hpCoefficient = crossInfo_->getHpCoefficient();
  }
  if (crossmapInfo_) {
    settings.mapName = LevelPreloader::mapFileName(crossmapInfo_->getMap());
    settings.sectionEnemy = crossmapInfo_->getEnemy();
  }
  return settings;
}

LevelSpawner::Stage GameService::spawnStage() const {
  LevelSpawner::Stage stage;
  stage.endlessNum = endlessNum_;
  stage.isPortal = isPortal_;
  stage.portalUsed = portalUsed_;
  if (crossInfo_) {
    stage.crossType = crossInfo_->getCrossType();
    stage.chapter = crossInfo_->getBcrossId();
  }
  if (crossmapInfo_ && crossmapInfo_->getShowGunId() != 0) {
    stage.showGunId = crossmapInfo_->getShowGunId();
    const PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(stage.showGunId);
    stage.showGunOwned = gun && gun->getStatus() == 1;
  }
  return stage;
}

bool GameService::initMapData(engine::TMXTiledMap* map) {
  if (!map) {
    LOG_ERROR("battle: no level map to read");
    return false;
  }
  LevelMapContent content;
  if (!LevelMapReader::read(*map, levelMapSettings(), &content))
    return false;
  levelMap_ = std::move(content);
  if (terrain_)
    terrain_->clear();
  terrain_ = Terrain::create();
  bossShapes_.clear();
  for (const LevelShapeSpec& spec : levelMap_.shapes) {
    CollisionShape* shape = shapeOf(spec);
    terrain_->addShape(shape);
    if (spec.boss != 0)
      bossShapes_.emplace_back(shape);
  }
  spawner_ = std::make_unique<LevelSpawner>(this);
  spawner_->begin(spawnStage(), std::move(levelMap_.waitingEnemies),
                  std::move(levelMap_.obstacles));
  levelMap_.waitingEnemies.clear();
  levelMap_.obstacles.clear();
  return true;
}

void GameService::addEnemyWithMap(const LevelSpawner::Frame& frame) {
  if (spawner_)
    spawner_->addEnemyWithMap(frame);
}

void GameService::addObstaclesWithMap(const LevelSpawner::Frame& frame) {
  if (spawner_)
    spawner_->addObstaclesWithMap(frame);
}

void GameService::addEnemy(EnemyMapInfo* placement) {
  if (spawner_)
    spawner_->addEnemy(placement);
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

int GameService::getBCross() const {
  return crossInfo_ ? crossInfo_->getBcrossId() : 0;
}

void GameService::createBossHpBar() {
  // The battle screen that shows the boss's health bar does not exist yet.
}

void GameService::setBattleLayers(engine::Node* screenLayer, engine::Node* mapLayer) {
  screenLayer_ = screenLayer;
  mapLayer_ = mapLayer;
}

void GameService::addChildToScene(engine::Node* node, int zOrder) {
  if (!node)
    return;
  engine::Node* layer = screenLayer_ ? screenLayer_.get() : overlayScene();
  if (!layer) {
    LOG_NOTE("no battle screen to show a node on");
    return;
  }
  layer->addChild(node, zOrder);
}

void GameService::addChildTobg(engine::Node* node) {
  if (!node)
    return;
  if (!mapLayer_) {
    LOG_NOTE("no battle map to show a node on");
    return;
  }
  mapLayer_->addChild(node);
}

void GameService::setMapView(float nowMapX, float nowMapY, float mapScale) {
  nowMapX_ = nowMapX;
  nowMapY_ = nowMapY;
  mapScale_ = mapScale;
}

void GameService::setGust(engine::Node* gust) {
  gust_ = gust;
}

void GameService::releaseEffectsState() {
  screenLayer_ = nullptr;
  mapLayer_ = nullptr;
  gainFonts_.clear();
  gust_ = nullptr;
}

// ---- What the battle screen's camera asks of the battle ----

void GameService::init(BattleScreen* screen) {
  mapEnd_ = 0;
  bossX_ = 0.0f;
  bossMoveEnd_ = false;
  if (screen && !initMapData(screen->getFrontGround()))
    LOG_NOTE("battle: the screen's level map was not read; the section in play stays");
}

void GameService::sceneActionEnd() {
  engine::log("battle: section slide ended");
}

void GameService::userMelee() {
  if (!userRole_)
    return;
  engine::log("battle: melee");
}
