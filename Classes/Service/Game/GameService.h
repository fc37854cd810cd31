// The battle controller: starts, runs, pauses and ends a battle.
//
// It holds what the rest of the game asks about: whether a battle is running and
// whether it is paused, the stage chosen for it (its `CrossInfo`, its map section
// `CrossmapInfo`, the player's `PlayerCross` row of it, the level mode), whether the portal
// section is played, the battle's player character, the endless count and the free-refill flag.
// `startGame` marks the battle running at once; `destroy` ends it. While a battle runs it holds
// the database layer's write queue (`DataBaseService::setWritesQueued`): the rules queue their
// writes, and the end of the battle commits them unless a tutorial step still holds the queue.
//
// The level map of the section in play: `initMapData` reads a section's object groups (see
// LevelMapReader), builds its terrain from them and starts its spawning; the frame loop runs
// `addEnemyWithMap` and `addObstaclesWithMap` every frame with the frame's view. Enemies and
// obstacles are made by the registered `BattleActors`. The service hears the stop markers
// (LevelStopListener): the boss marker pauses the battle without a full stop; reached and cleared
// stops raise their events (10004, 10005) to the level scripts. While a battle runs the service
// is what the trigger dispatcher reads of it (`TriggerService::setBattleState`): the player's
// character and the current stop number; the battle has no allied character and no score.
//
// Ownership: the service holds one reference on the stage records and the character it is
// given, until they are replaced. A singleton created on first use that lives until the process
// ends. GL thread only.
#pragma once

#include <memory>

#include "Service/Game/BattleScreen.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/LevelMapContent.h"
#include "Service/Game/LevelMapReader.h"
#include "Service/Game/LevelSpawner.h"
#include "Service/Game/LevelStopListener.h"
#include "Service/Game/Terrain.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

class CrossInfo;
class CrossmapInfo;
class PlayerCross;
class UserRole;

namespace engine {
class TMXTiledMap;
}  // namespace engine

class GameService : public engine::Ref, public LevelStopListener {
 public:
  static GameService* getInstance();

  // Starts a battle of the chosen stage; nothing while one runs.
  void startGame(bool popToRoot);
  // Ends the running battle.
  void destroy(bool full);

  bool getGameing() const { return gameing_; }
  bool getPause() const { return pause_; }

  // Pauses or resumes the running battle; nothing while no battle runs.
  void setPause(bool pause, bool fullStop);
  // The battle pause of the pause button, the back key and the app leaving the front: ignored
  // without a running battle; otherwise opens the pause dialog over the battle (unless the
  // scene already shows it, so repeats open one), pauses fully and stops the music. The
  // dialog's continue resumes both.
  void pauseGame();

  // The stage in play (or last played): null before any stage was chosen. The map screen sets
  // both records before the battle starts.
  CrossInfo* getCrossInfo() const { return crossInfo_.get(); }
  void setCrossInfo(CrossInfo* crossInfo);
  // The map of the stage's section in play (the first section's id is the stage id x 10).
  CrossmapInfo* getCrossmapInfo() const { return crossmapInfo_.get(); }
  void setCrossmapInfo(CrossmapInfo* crossmapInfo);
  PlayerCross* getPlayerCrossInfo() const { return playerCrossInfo_.get(); }
  void setPlayerCrossInfo(PlayerCross* playerCross);
  // The level mode: 0 normal stages, 1 hell mode, other values the other modes.
  int getGameModel() const { return gameModel_; }
  void setGameModel(int gameModel) { gameModel_ = gameModel; }
  // Whether the portal section of the stage is being played.
  bool getIsPortal() const { return isPortal_; }
  void setIsPortal(bool isPortal) { isPortal_ = isPortal; }
  // The battle's player character, or null.
  UserRole* getUserRole() const { return userRole_.get(); }
  void setUserRole(UserRole* userRole);
  int getEndlessNum() const { return endlessNum_; }
  void setEndlessNum(int endlessNum) { endlessNum_ = endlessNum; }
  bool getIsMianFei() const { return isMianFei_; }
  void setIsMianFei(bool isMianFei) { isMianFei_ = isMianFei; }

  // Whether the portal section was entered in this battle already.
  bool getPortalUsed() const { return portalUsed_; }
  void setPortalUsed(bool portalUsed) { portalUsed_ = portalUsed; }

  // Reads the level map of the section in play and starts its spawning. False (logged) when
  // the map is null or lacks a needed group: the section in play is left as it was.
  [[nodiscard]] bool initMapData(engine::TMXTiledMap* map);
  // Per-frame spawning of the section in play; nothing before a map was read.
  void addEnemyWithMap(const LevelSpawner::Frame& frame);
  void addObstaclesWithMap(const LevelSpawner::Frame& frame);
  // Appends a placement to the waiting enemies (summoned enemies); nothing before a map.
  void addEnemy(EnemyMapInfo* placement);
  void addEnemyToMap(EnemyMapInfo* placement) { addEnemy(placement); }
  // The section's content as read: shapes, start point, friendly character, pool counts and
  // totals (its placements and obstacles live on in the spawner).
  const LevelMapContent& getLevelMap() const { return levelMap_; }
  // The section's spawning, or null before a map was read.
  LevelSpawner* getLevelSpawner() const { return spawner_.get(); }
  // The section's terrain (`collisionShapeArray`), or null before a map was read; the shapes
  // that belong to the boss fight (`bossShapeArray`) and the last boss index of the shapes.
  Terrain* getTerrain() const { return terrain_.get(); }
  const std::vector<engine::RefPtr<CollisionShape>>& getBossShapes() const { return bossShapes_; }
  int getBossIndex() const { return levelMap_.bossIndex; }
  // The number of the last stop marker reached (0 none, or before a map was read).
  int getStopNum() const { return spawner_ ? spawner_->getStopNum() : 0; }

  void bossMarkerReached(float bossX) override;
  void stopReached(int stop, const engine::ValueMap& properties) override;
  void stopCleared(int stop, const engine::ValueMap& properties) override;

  // The objects to take out of every battle list at the next frame (a fighter queues the
  // collision shapes it replaces here). The list is emptied when the battle ends.
  engine::Vector<engine::Ref*>& getRemoveArray() { return removeArray_; }
  // Takes a node off the minimap (its parent there); null or a node on nothing is ignored.
  void removeScaleMapGround(engine::Node* node);

  // Refreshes the battle screen's counter of a kind (1 blood bags, 2 big-skill charges, 3
  // grenades, 4 gold); without a battle screen there is nothing to refresh.
  void addProp(int kind);

  // What the boss warning asks of the battle. The chapter of the stage in play (its
  // `bcrossId`), 0 before any stage was chosen: it chooses the boss's entry sound.
  int getBCross() const;
  // Has the battle screen show the boss's health bar; without a battle screen there is no bar
  // to show.
  void createBossHpBar();

  // What the battle's effect sprites reach -----------------------------------------------------
  // The layers the battle's sprites go on: the battle screen layer (screen coordinates) and the
  // scrolling map layer. The battle screen sets them when it is built; `destroy` lets them go.
  void setBattleLayers(engine::Node* screenLayer, engine::Node* mapLayer);
  // Adds a node to the battle screen layer at that z order (to the running scene while no
  // battle screen is set).
  void addChildToScene(engine::Node* node, int zOrder = 0);
  // Adds a node to the map layer; refused (noted) while no map layer is set.
  void addChildTobg(engine::Node* node);
  // The view over the map: its offsets on the screen and its scale (0.8 until the battle screen
  // sets it; distances on the screen are map distances times it).
  float getNowMapX() const { return nowMapX_; }
  float getNowMapY() const { return nowMapY_; }
  float getMapScale() const { return mapScale_; }
  void setMapView(float nowMapX, float nowMapY, float mapScale);
  // The floating gain texts standing in the battle, oldest first; emptied when it ends.
  engine::Vector<engine::Node*>& getGainFonts() { return gainFonts_; }
  // Whether the goal tips of the level scripts show.
  bool getShowGoalTip() const { return showGoalTip_; }
  void setShowGoalTip(bool show) { showGoalTip_ = show; }
  // The gold collected in this battle (0 again when the next one starts).
  int getGetMoney() const { return getMoney_; }
  void setGetMoney(int money) { getMoney_ = money; }
  // The running gust hazard, or null; held until replaced or the battle ends.
  engine::Node* getGust() const { return gust_.get(); }
  void setGust(engine::Node* gust);
  // The loading step callback: the share of the queued armature files read so far.
  void dataLoaded(float progress) { loadedProgress_ = progress; }
  float getLoadedProgress() const { return loadedProgress_; }

  // ---- What the battle screen's camera asks of the battle ----
  // The content width of the level map in play, told by the battle screen when it reads it.
  float getMapWidth() const { return mapWidth_; }
  void setMapWidth(float mapWidth) { mapWidth_ = mapWidth; }
  // The x of the boss marker reached, in map units times the map scale; 0 while no boss is in
  // play. Above 0 the camera keeps the role at the screen's left edge.
  float getBossX() const { return bossX_; }
  void setBossX(float bossX) { bossX_ = bossX; }
  // 1 while a map-end stop (or the boss pan) holds the camera, else 0.
  int getMapEnd() const { return mapEnd_; }
  void setMapEnd(int mapEnd) { mapEnd_ = mapEnd; }
  // Whether the boss-entrance pan of the battle screen has reached the boss.
  bool getBossMoveEnd() const { return bossMoveEnd_; }
  void setBossMoveEnd(bool bossMoveEnd) { bossMoveEnd_ = bossMoveEnd; }
  // Called by the battle screen while it sets itself up: the map-end flag, the boss x and the
  // boss pan's end are reset, and the screen's level map is read (`initMapData`).
  void init(BattleScreen* screen);
  // The end of the battle screen's section-change slide: the next section takes over (logged
  // as "battle: section slide ended").
  void sceneActionEnd();
  // The role's melee strike, from the melee button and its held repeat (logged as
  // "battle: melee").
  void userMelee();

 private:
  GameService() = default;
  ~GameService() override;
  // Adds the pause face of SetDialog to the scene when the scene has none.
  static void openPauseDialog();
  LevelMapSettings levelMapSettings() const;
  LevelSpawner::Stage spawnStage() const;
  // Frees the write queue of the battle and, unless a tutorial step holds it, commits it.
  static void saveQueuedWrites();
  // Lets go of the layers, the gain texts and the gust.
  void releaseEffectsState();

  bool gameing_ = false;
  bool pause_ = false;
  engine::RefPtr<CrossInfo> crossInfo_;
  engine::RefPtr<CrossmapInfo> crossmapInfo_;
  engine::RefPtr<PlayerCross> playerCrossInfo_;
  int gameModel_ = 0;
  bool isPortal_ = false;
  engine::RefPtr<UserRole> userRole_;
  int endlessNum_ = 0;
  bool isMianFei_ = false;
  bool portalUsed_ = false;
  LevelMapContent levelMap_;
  std::unique_ptr<LevelSpawner> spawner_;
  engine::RefPtr<Terrain> terrain_;
  std::vector<engine::RefPtr<CollisionShape>> bossShapes_;
  engine::Vector<engine::Ref*> removeArray_;

  // The effect sprites' side of the battle.
  engine::RefPtr<engine::Node> screenLayer_;
  engine::RefPtr<engine::Node> mapLayer_;
  float nowMapX_ = 0.0f;
  float nowMapY_ = 0.0f;
  float mapScale_ = 0.8f;
  engine::Vector<engine::Node*> gainFonts_;
  bool showGoalTip_ = true;
  int getMoney_ = 0;
  engine::RefPtr<engine::Node> gust_;
  float loadedProgress_ = 0.0f;

  // The camera's view of the battle (see the accessors above).
  float mapWidth_ = 0.0f;
  float bossX_ = 0.0f;
  int mapEnd_ = 0;
  bool bossMoveEnd_ = false;
};
