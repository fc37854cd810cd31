// The battle controller: starts, runs, pauses and ends a battle.
//
// The controller is the face of one battle (`BattleState`), held in parts that each own their
// state behind their own header; the getters and setters below forward to them:
//   StageChoice        the stage chosen, the one part a finished battle hands to the next;
//   BattleSections     the portal section and the way back, the endless level's row;
//   BattleLoading      the queue of loads behind the loading screen and the end of loading;
//   BattleWorld        the characters, the live lists with their queues, the section's map,
//                      terrain and spawning, the pools;
//   BattleCollisions   the collision rules, reading the world through its `CollisionView`;
//   StageProgress      the stage clock, the counters and the outcome (the pending and shown win);
//   BattleScreenLinks  the battle screen's layers and face, the view and camera values, the
//                      gust, the joystick and the minimap.
// No part reads another's fields: the controller hands each the values it needs. The frame order
// is `gameLogic` and `simulate` (GameServiceFrame.cpp), the outcome `showWin`
// (GameServiceOutcome.cpp) over StageProgress.
//
// `startGame` starts a battle of the stage the caller chose (its
// `CrossInfo`, its map section `CrossmapInfo`, the player's `PlayerCross` row, the difficulty):
// a fresh state takes over only that choice, so nothing of an earlier battle survives into it.
// `destroy(false)` ends the section in play and keeps the character and its carried values;
// `destroy(true)` also releases the character and the stage's triggers and replaces the state
// with a fresh one that takes over only the choice of the stage, so nothing of the battle
// survives into the next. `exitWar` ends the battle and returns to the screen it came from.
// While a battle runs the service holds the database layer's write queue
// (`DataBaseService::setWritesQueued`): the rules queue their writes, and the end of the battle
// commits them unless a tutorial step still holds the queue.
//
// Stage kinds (`CrossType`): story stages 1 and 6 may draw a hidden portal section and are
// poisoned in hard mode; 2 is poisoned in both modes; 3 has the gust in hard mode; 4 the guards
// in hard mode; 5 the wanted enemies; 100 an endless level, 200 a VIP boss, 300 PVP (never
// paused, every rectangle visible), 400 the world boss.
//
// The frame (`gameLogic`): the queued list changes are applied, then unless paused the health
// hint follows the character's health, the gust blows on a hard-mode gust stage (a new one
// every 20 s), the stage clock ticks (event 10003 every second, poison every third second on
// poisoned stages), the target count is shown, map content spawns and a pending win shows once
// the character is neither jumping nor using a skill; then the
// world is simulated, a long frame in steps of at most 1/60 s
// (`BattleFrameSteps`): collisions, once a frame the behaviour of the enemies, obstacles and
// floating texts, then movement in a fixed order. A soft pause (`setPause(true, false)`) keeps
// bullets flying and hitting and the enemies running (those of enemy type 0 standing), has the
// character stand by and stops only the conveyors; a full stop freezes everything.
//
// A collision step (`collision`) runs BattleCollisions over the world and the visible range (see
// its header for the rules).
//
// The level map of the section in play: `initMapData` reads a section's object groups (see
// LevelMapReader), builds its terrain from them and starts its spawning. Enemies and obstacles
// are made by the registered `BattleActors`. The service hears the stop markers
// (LevelStopListener): the boss marker pauses the battle without a full stop; reached and cleared
// stops raise their events (10004, 10005) to the level scripts.
//
// The controller reaches the user interface only through registered seams, because the service
// layer includes no screen or sprite: `BattleScenePresenter` (the loading screen, the battle
// scene, the pause dialog, the character, the friendly character, the banners, the cover of a
// new section),
// `BattleScreen` (the battle screen's camera and heads-up display), `BattleActors` (the level
// map's enemies and obstacles), `BattlePools` (the sprites' pools) and `BattleSpriteClasses`
// (class-wide counters, loads and caches of the sprite classes). The character is driven
// through its `BattleRole` face.
//
// Ownership: the parts hold one reference on the stage records, the character and every sprite
// in the lists. A singleton created on first use that lives until the process ends. GL
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Service/Game/BattleCommonLoads.h"
#include "Service/Game/BattlePurchases.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/BattleState.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/LevelMapContent.h"
#include "Service/Game/LevelMapReader.h"
#include "Service/Game/LevelSpawner.h"
#include "Service/Game/LevelStopListener.h"
#include "Service/Game/Terrain.h"
#include "Service/Game/VisibleRange.h"
#include "Service/Trigger/TriggerBattleState.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

class BattleBullet;
class BattleRole;
class CrossInfo;
class CrossmapInfo;
class PlayerCross;
class TerrainContactHolder;

namespace engine {
class Node;
class TMXTiledMap;
}  // namespace engine

// The values of `CrossInfo::getCrossType`.
enum CrossType {
  CROSS_TYPE_STORY = 1,
  CROSS_TYPE_POISON = 2,
  CROSS_TYPE_GUST = 3,
  CROSS_TYPE_GUARD = 4,
  CROSS_TYPE_WANTED = 5,
  CROSS_TYPE_STORY_B = 6,
  CROSS_TYPE_ENDLESS = 100,
  CROSS_TYPE_VIP_BOSS = 200,
  CROSS_TYPE_PVP = 300,
  CROSS_TYPE_WORLD_BOSS = 400,
};

class GameService : public engine::Ref, public LevelStopListener {
 public:
  // The portal sections are the map rows with ids above this.
  static constexpr int kPortalMapIdsAbove = 50000;
  // Poison strikes when the seconds outside the portal section are a multiple of this.
  static constexpr int kPoisonEverySeconds = StageProgress::kPoisonEverySeconds;
  // On a hard-mode gust stage a new gust blows this long after the last one; it is shown at
  // kGustZOrder on the battle layer and sets the character's speed coefficient while it blows.
  static constexpr int64_t kGustEveryMillis = StageProgress::kGustEveryMillis;
  static constexpr int kGustZOrder = 10;
  static constexpr float kGustSpeedCoefficient = 2.0f;
  // The dictionary key of the longest extra piece of a bullet's travel per collision step.
  static constexpr const char* kBulletPieceKey = "bulletCollisionDetectionIntervalMax";
  // The health hint shows below this share of the maximum health.
  static constexpr double kHpHintShare = 0.3;

  // The schedule of `userAtt` while the fire button is held (`holdFire`); a pause ends it.
  static constexpr const char* kHeldFireKey = "GameService::userAtt";

  [[nodiscard]] static GameService* getInstance();

  // ---- lifecycle ----
  // Starts a battle of the chosen stage; nothing while one runs. The loading screen shows and
  // the battle loads behind it, one step a frame from the next frame: the battle scene is made
  // around a new battle screen, the common loads are queued and run. Once loaded the battle
  // runs: the character takes the map's start point, the frame is scheduled, the battle scene
  // replaces the loading screen and an endless level shows its entry banner.
  void startGame(bool popToRoot);
  // Ends the running battle: `full` also ends the stage (see the top of the file).
  void destroy(bool full);
  // Ends the battle and opens the screen it was started from (by stage kind).
  void exitWar();
  // The retry of a lost stage: an endless level is built again, any other stage starts again
  // at its first section (its id x 10); then the battle ends and starts anew.
  void reStart();
  // The end of the tutorial battle: the battle ends and the start screen follows.
  void guide1Finish();
  // Whether the tutorial goes on in the lobby after this battle.
  [[nodiscard]] bool checkGuide() const;

  // ---- pause ----
  [[nodiscard]] bool getGameing() const { return battle_->getGameing(); }
  [[nodiscard]] bool getPause() const { return battle_->getPause(); }
  [[nodiscard]] bool getFullStop() const { return battle_->getFullStop(); }
  // Pauses or resumes the running battle; nothing while no battle runs.
  void setPause(bool pause, bool fullStop);
  // The battle pause of the pause button, the back key and the app leaving the front: ignored
  // during a tutorial, in PVP, without a running battle, when paused, won or a win is pending;
  // otherwise has the battle scene presenter open the pause dialog over the battle, stops
  // fully and pauses the music. The dialog's continue resumes both.
  void pauseGame();

  // ---- the frame ----
  // The battle's per-frame function (see the top of the file).
  void gameLogic(float dt);
  // One step of movement of every actor; only while a battle runs.
  void move(float dt);
  // One step of collisions: terrain contact, bullet hits and pick-ups (see the top of the file);
  // only while a battle runs.
  void collision(float dt);
  // Whether a rectangle in map coordinates meets the visible area (`wide`: a screen width of
  // margin on each side); always in PVP.
  [[nodiscard]] bool isInVisibleRange(const engine::Rect& rect, bool wide) const;
  // The view's horizontal scale over its vertical scale (1 without a view).
  static float viewScaleRatio();
  // Shows the remaining target count on the battle screen; nothing without one.
  void setTarget();

  // ---- the stage chosen ----
  // The stage in play (or last played): null before any stage was chosen. The map screen sets
  // both records before the battle starts.
  [[nodiscard]] CrossInfo* getCrossInfo() const { return battle_->stage.getCrossInfo(); }
  void setCrossInfo(CrossInfo* crossInfo);
  // The map of the stage's section in play (the first section's id is the stage id x 10).
  [[nodiscard]] CrossmapInfo* getCrossmapInfo() const { return battle_->stage.getCrossmapInfo(); }
  void setCrossmapInfo(CrossmapInfo* crossmapInfo);
  [[nodiscard]] PlayerCross* getPlayerCrossInfo() const {
    return battle_->stage.getPlayerCrossInfo();
  }
  void setPlayerCrossInfo(PlayerCross* playerCross);
  // The difficulty: 0 normal, 1 hard.
  int getGameModel() const { return battle_->stage.getGameModel(); }
  void setGameModel(int gameModel) { battle_->stage.setGameModel(gameModel); }
  // The chapter of the stage in play (its `bcrossId`), 0 without a stage: it chooses the boss's
  // entry sound.
  int getBCross() const;
  // Whether the stage in play is an endless level.
  [[nodiscard]] bool isEndlessLevel() const;
  int getEndlessNum() const { return battle_->stage.getEndlessNum(); }
  void setEndlessNum(int endlessNum) { battle_->stage.setEndlessNum(endlessNum); }
  [[nodiscard]] bool getIsMianFei() const { return battle_->stage.getIsMianFei(); }
  void setIsMianFei(bool isMianFei) { battle_->stage.setIsMianFei(isMianFei); }
  float getMapScale() const { return battle_->stage.getMapScale(); }
  void setMapScale(float mapScale) { battle_->stage.setMapScale(mapScale); }
  // ---- the PVP opponent ----
  // The opponent record of the PVP fight (set by the arena before the fight, kept with the
  // stage chosen), or null: the result dialogs settle the fight against it.
  [[nodiscard]] PVPDataObj* getPvpData() const { return battle_->stage.getPvpData(); }
  void setPvpData(PVPDataObj* pvpData) { battle_->stage.setPvpData(pvpData); }

  // ---- the battle's character ----
  // The battle's player character as the battle drives it, or null.
  [[nodiscard]] BattleRole* getUserRole() const;
  // The same character's node (a child of the map layer while it is on the scene), or null.
  [[nodiscard]] engine::Node* getUserRoleNode() const;
  // The same character's terrain contact (the shape it stands on), or null.
  [[nodiscard]] TerrainContactHolder* getUserRoleContact() const {
    return battle_->world.collisionView().role.face<TerrainContactHolder>();
  }
  // The battle takes `role` as its character (null lets the one before go); its faces are
  // found once, here.
  void setUserRole(engine::Node* role);
  int getUserRoleHp() const { return battle_->progress.getUserRoleHp(); }
  void setUserRoleHp(int hp) { battle_->progress.setUserRoleHp(hp); }
  int getUserArmor() const { return battle_->progress.getUserArmor(); }
  void setUserArmor(int armor) { battle_->progress.setUserArmor(armor); }

  // ---- clock, counters and portal ----
  int getCrossTime() const { return battle_->progress.getCrossTime(); }
  void setCrossTime(int seconds) { battle_->progress.setCrossTime(seconds); }
  int getCrossAllTime() const { return battle_->progress.getCrossAllTime(); }
  void setCrossAllTime(int seconds) { battle_->progress.setCrossAllTime(seconds); }
  long long getCrossStartTime() const { return battle_->progress.getCrossStartTime(); }
  void setCrossStartTime(long long millis) { battle_->progress.setCrossStartTime(millis); }
  int getPurgatoryTime() const { return battle_->progress.getPurgatoryTime(); }
  void setPurgatoryTime(int seconds) { battle_->progress.setPurgatoryTime(seconds); }
  int getTargetNowSize() const { return battle_->progress.getTargetNowSize(); }
  void setTargetNowSize(int size) { battle_->progress.setTargetNowSize(size); }
  int getKillEnemyCount() const { return battle_->progress.getKillEnemyCount(); }
  void setKillEnemyCount(int count) { battle_->progress.setKillEnemyCount(count); }
  int getScore() const { return battle_->progress.getScore(); }
  void setScore(int score) { battle_->progress.setScore(score); }
  int getGetMoney() const { return battle_->progress.getGetMoney(); }
  void setGetMoney(int money) { battle_->progress.setGetMoney(money); }
  // The guards left: the section's guard placements when its map is read, less those dead.
  int getShouWeiNum() const { return battle_->progress.getShouWeiNum(); }
  void setShouWeiNum(int guards) { battle_->progress.setShouWeiNum(guards); }
  int getReLiveTime() const { return battle_->progress.getReLiveTime(); }
  void setReLiveTime(int times) { battle_->progress.setReLiveTime(times); }
  int getReLiveFreeTime() const { return battle_->progress.getReLiveFreeTime(); }
  void setReLiveFreeTime(int times) { battle_->progress.setReLiveFreeTime(times); }
  // The number of the last stop marker reached (0 none, or before a map was read).
  int getStopNum() const {
    const LevelSpawner* spawner = getLevelSpawner();
    return spawner ? spawner->getStopNum() : 0;
  }
  int getTryGunId() const { return battle_->progress.getTryGunId(); }
  void setTryGunId(int gunId) { battle_->progress.setTryGunId(gunId); }
  [[nodiscard]] bool getIswin() const { return battle_->progress.getIswin(); }
  void setIswin(bool won) { battle_->progress.setIswin(won); }
  [[nodiscard]] bool getNeedShowWin() const { return battle_->progress.getNeedShowWin(); }
  void setNeedShowWin(bool pending) { battle_->progress.setNeedShowWin(pending); }
  [[nodiscard]] bool getAttButtonClicked() const { return battle_->getAttButtonClicked(); }
  void setAttButtonClicked(bool held) { battle_->setAttButtonClicked(held); }
  // Whether the portal section of the stage is being played.
  [[nodiscard]] bool getIsPortal() const { return battle_->sections.getIsPortal(); }
  void setIsPortal(bool isPortal) { battle_->sections.setIsPortal(isPortal); }
  [[nodiscard]] bool getCanDropPortal() const { return battle_->sections.getCanDropPortal(); }
  void setCanDropPortal(bool can) { battle_->sections.setCanDropPortal(can); }
  // The portal section drawn for this stage (a `CrossmapInfo` id), 0 none.
  int getPortalMapId() const { return battle_->sections.getPortalMapId(); }
  // Whether the portal section was entered in this battle already.
  [[nodiscard]] bool getPortalUsed() const { return battle_->sections.getPortalUsed(); }
  void setPortalUsed(bool portalUsed) { battle_->sections.setPortalUsed(portalUsed); }
  [[nodiscard]] bool getIsFirstTime() const { return battle_->progress.getIsFirstTime(); }
  void setIsFirstTime(bool first) { battle_->progress.setIsFirstTime(first); }
  [[nodiscard]] bool getIsFirstBullet() const { return battle_->progress.getIsFirstBullet(); }
  void setIsFirstBullet(bool first) { battle_->progress.setIsFirstBullet(first); }

  // ---- sprite lists ----
  // The live lists and their queues, typed by what they hold (BattleLists.h): arrays of nodes
  // in order, each kept with its faces. A sprite joins through the queue (`addMoves`,
  // `addEnemys`) or appends itself to its list, and leaves through `removeArray` (a fighter
  // queues the collision shapes it replaces there); the frame applies them before it walks the
  // lists.
  BulletList& getMoves() { return battle_->world.getMoves(); }
  BulletList& getAddMoves() { return battle_->world.getAddMoves(); }
  EnemyList& getEnemys() { return battle_->world.getEnemys(); }
  EnemyList& getAddEnemys() { return battle_->world.getAddEnemys(); }
  ObstacleList& getObstacles() { return battle_->world.getObstacles(); }
  PickupList& getProps() { return battle_->world.getProps(); }
  ActorNodeList& getElementMoveSprites() { return battle_->world.getElementMoveSprites(); }
  ActorNodeList& getGainFonts() { return battle_->world.getGainFonts(); }
  engine::Vector<engine::Ref*>& getRemoveArray() { return battle_->world.getRemoveArray(); }
  // A pooled prop or debris piece joins its list (see `BattleWorld::joinProps`).
  void joinProps(engine::Node* prop) { battle_->world.joinProps(prop); }
  void joinElementMoveSprites(engine::Node* piece) { battle_->world.joinElementMoveSprites(piece); }
  // Room for that many pieces of debris in flight at once: in the debris list and the removal
  // queue, on the map layer and among the running armatures.
  void makeRoomForDebris(std::size_t pieces);
  // Room on the map layer for that many more nodes (see BattleScreenLinks::makeRoomOnMap).
  void makeRoomOnMap(std::size_t nodes) { battle_->screenLinks.makeRoomOnMap(nodes); }
  // Installed by a shielding wingman for the battle: true sends an enemy bullet back.
  void setOnWingmanResistbuttet(std::function<bool(BattleBullet&)> resist) {
    battle_->collisions.setWingmanResist(std::move(resist));
  }

  // ---- the level map of the section in play ----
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
  const LevelMapContent& getLevelMap() const { return battle_->world.getLevelMap(); }
  // The section's spawning, or null before a map was read.
  [[nodiscard]] LevelSpawner* getLevelSpawner() const { return battle_->world.getLevelSpawner(); }
  // The section's terrain (`collisionShapeArray`), or null before a map was read; the shapes
  // that belong to the boss fight (`bossShapeArray`) and the last boss index of the shapes.
  [[nodiscard]] Terrain* getTerrain() const { return battle_->world.getTerrain(); }
  const std::vector<engine::RefPtr<CollisionShape>>& getBossShapes() const {
    return battle_->world.getBossShapes();
  }
  int getBossIndex() const { return getLevelMap().bossIndex; }

  // ---- terrain tests (rectangles and points in map coordinates) ----
  // Whether the rectangle overlaps the shape (`Terrain::overlapsShape`); false for null.
  [[nodiscard]] static bool collisionCheckShape(const engine::Rect& rect,
                                                const CollisionShape* shape);
  // Whether the rectangle overlaps a shape of the section; false before a map was read.
  [[nodiscard]] bool collisionCheckShape(const engine::Rect& rect) const;
  [[nodiscard]] bool collisionRectAndBaseShap(const engine::Rect& rect) const {
    return collisionCheckShape(rect);
  }
  // The first shape of the section the rectangle overlaps, or null (also before a map).
  [[nodiscard]] CollisionShape* collisionRectAndBaseShap_fix(const engine::Rect& rect) const;
  // Whether the segment crosses a shape of the section; false before a map was read.
  [[nodiscard]] bool collisionRectAndSegment(const engine::Vec2& from,
                                             const engine::Vec2& to) const;
  // The contact of a character with one shape (`Terrain::touchesShape`): whether it stands on or
  // in it; its blocking states may change. False for a null character or shape.
  [[nodiscard]] static bool collisionCheckShapeWithRole(TerrainContactHolder* character,
                                                        const CollisionShape* shape);
  // The character's terrain contact for this step (`Terrain::resolveContact`); nothing for null
  // or before a map was read.
  void collisionShapeAddRole(TerrainContactHolder* character) const;

  void bossMarkerReached(float bossX) override;
  void stopReached(int stop, const engine::ValueMap& properties) override;
  void stopCleared(int stop, const engine::ValueMap& properties) override;

  // ---- pools and the friendly character ----
  // Fills the battle's pools (`BattlePools`) to the counts the map of the section in play
  // asks for: the last step of loading, and at once for every later section's map.
  void initPool();
  // Frees the idle sprites of the battle's pools: at the end of a stage.
  void releasePool();
  // The friendly character of the section in play, or null when its map places none.
  [[nodiscard]] engine::Node* getNpc() const { return battle_->world.getNpc(); }
  // Makes `npc` (may be null) the friendly character of the section in play, as its
  // transformation does; the one before is taken off the scene.
  void setNpc(engine::Node* npc) { battle_->world.replaceNpc(npc); }

  // ---- input ----
  // Each does nothing without a character or while no battle runs.
  void userAtt(float dt);
  void userJump(engine::Ref* sender);
  void userJumpDown(float dt);
  void userMelee(engine::Ref* sender = nullptr);
  // The weapon switch, ignored while the character jumps or uses a skill: with a sender the
  // character switches to the gun of that id; without one the weapon button is pressed (the
  // gun it shows, when the character allows a switch now, with its click sound).
  void changeGun(engine::Ref* sender, int gunId);
  // The blood pack (GameServiceRevival.cpp): only with a character below its maximum health
  // while the battle is not paused, and with the blood bag's row (goods kBloodBag) in the save;
  // without a bag outside the first tutorial the bag's buy prompt opens instead
  // (`buyHPCancle`). Otherwise the character uses it (`useBlood`), outside the first tutorial
  // one bag is spent, and the blood-bag button cools down. True when a bag was used.
  static constexpr int kBloodBag = 4;
  [[nodiscard]] bool addHp(engine::Ref* sender);
  // The revival the battle's revival offer pays for, only with a character: the battle
  // resumes, an overrun target gives 30 back (and the clock 30 s, not below 0), the friendly
  // character and then the character revive (`relive`) and the blood bag and grenade counters
  // are shown again. The argument is not used.
  void reLive(int unused);
  // The battle's items as the battle screen's buttons use them (GameServiceItems.cpp). The
  // grenade button pressed: while the battle runs unpaused and the character uses no skill, a
  // throw starts; outside a PVP stage it spends a grenade (none in the first tutorial) and
  // needs one: without one the grenade's buy prompt opens instead (`buyGreandeCancle`).
  // Released: the held grenade is thrown.
  void throwGrenade(engine::Ref* sender);
  void throwGrenadeOut();
  // The big-skill button: while the battle runs, is not won, no win is pending and the
  // character may start it, the big skill's layer shows and the battle stops fully.
  void showBigSkill(engine::Ref* sender);
  // An item kind used by the battle screen: 2 a grenade, 3 the big skill; others nothing.
  void consumeProps(int kind);

  // ---- the battle screen ----
  // The heads-up display's forwarders (GameServiceHud.cpp): each does nothing without a battle
  // screen.
  // Refreshes the battle screen's counter of a kind (1 blood bags, 2 big-skill charges, 3
  // grenades, 4 gold); `updateLayer` refreshes the four.
  void addProp(int kind);
  void updateLayer();
  // The boss's health bar, and its change (maximum, health after the change, the change).
  void createBossHpBar();
  void setBossBloodVlaue(float maxHp, float hp, float change);
  // The held gun's bullets (a maximum below 0 is endless).
  void changeBullet(int current, int maximum);
  // The seconds shown in the clock's place.
  void changeTime(int seconds);
  void refScore();
  // The gun of that id was taken up; the gold flying to its counter; the boss's damage.
  void changerGunTex(int gunId);
  void playMoneyAnmation();
  void refNianShouHurt();
  // A tutorial step shows one control: 1 the joystick, 2 the fire button, 3 jump, 4 melee, 5
  // blood bag, 6 grenade.
  static constexpr int kJoystickGuide = 1;
  void showGuideItem(int kind);
  // The layers the battle's sprites go on: the battle screen layer (screen coordinates) and the
  // scrolling map layer. The battle screen sets them when it is built, before `init`; new
  // layers drop the screen kept for the heads-up display. `destroy` lets them go.
  void setBattleLayers(engine::Node* screenLayer, engine::Node* mapLayer);
  // Adds a node to the battle screen layer at that z order (to the running scene while no
  // battle screen is set).
  void addChildToScene(engine::Node* node, int zOrder = 0);
  // Adds a node to the map layer; refused (noted) while no map layer is set.
  void addChildTobg(engine::Node* node);
  // The view over the map: its offsets on the screen and its scale (0.8 until the battle screen
  // sets it; distances on the screen are map distances times it).
  float getNowMapX() const { return battle_->screenLinks.getNowMapX(); }
  float getNowMapY() const { return battle_->screenLinks.getNowMapY(); }
  void setMapView(float nowMapX, float nowMapY, float mapScale);
  // Whether the goal tips of the level scripts show.
  [[nodiscard]] bool getShowGoalTip() const { return battle_->screenLinks.getShowGoalTip(); }
  void setShowGoalTip(bool show) { battle_->screenLinks.setShowGoalTip(show); }
  // The running gust hazard, or null; held until replaced or the battle ends.
  [[nodiscard]] engine::Node* getGust() const { return battle_->screenLinks.getGust(); }
  void setGust(engine::Node* gust) { battle_->screenLinks.setGust(gust); }
  // The end of loading and the progress callback of the loading steps: records the progress;
  // on the first report of at least 1 of a battle the battle runs (see `startGame`). Every
  // other report changes nothing else.
  void dataLoaded(float progress);
  // The progress callback for an asynchronous load started now: it reports to `dataLoaded`
  // while the queue of loads in force now is the one loading, and does nothing once that
  // queue was dropped (the battle left or its next section loads), so a late load of one
  // battle never ends the loading of the next.
  [[nodiscard]] std::function<void(float)> loadProgressCallback();
  float getLoadedProgress() const { return battle_->loading.getProgress(); }
  // Whether the battle screen in play has finished loading: set when the battle's loading
  // ends, cleared when a battle screen sets itself up (`init`).
  [[nodiscard]] bool getLoaded() const { return battle_->loading.isLoaded(); }
  // Whether a battle's loading has started and not ended (nor been stopped).
  [[nodiscard]] bool isLoading() const { return battle_->loading.isLoading(); }
  // The content width of the level map in play, told by the battle screen when it reads it.
  float getMapWidth() const { return battle_->screenLinks.getMapWidth(); }
  void setMapWidth(float mapWidth) { battle_->screenLinks.setMapWidth(mapWidth); }
  // The x of the boss marker reached, in map units times the map scale; 0 while no boss is in
  // play. Above 0 the camera keeps the role at the screen's left edge.
  float getBossX() const { return battle_->screenLinks.getBossX(); }
  void setBossX(float bossX) { battle_->screenLinks.setBossX(bossX); }
  // 1 while a map-end stop (or the boss pan) holds the camera, else 0.
  int getMapEnd() const { return battle_->screenLinks.getMapEnd(); }
  void setMapEnd(int mapEnd) { battle_->screenLinks.setMapEnd(mapEnd); }
  // Whether the boss-entrance pan of the battle screen has reached the boss.
  [[nodiscard]] bool getBossMoveEnd() const { return battle_->screenLinks.getBossMoveEnd(); }
  void setBossMoveEnd(bool bossMoveEnd) { battle_->screenLinks.setBossMoveEnd(bossMoveEnd); }
  // ---- the battle screen's set-up, joystick and minimap ----
  // Called by the battle screen while it sets itself up. The battle keeps the screen for its
  // heads-up display (`getBattleScreen`) and starts the screen's section afresh: the friendly
  // character, its placement and the goal arrow are let go; the fire button's hold, the map
  // end, the kill-time state, the win flags, the map zoom, the character's loss, the
  // next-section counters, the boss x and the boss pan's end are reset; the goal tips show and
  // a shielding wingman's hook is dropped (the pause stays: a new section is paused under its
  // slide-in until it starts). The screen gets a new joystick (the picture of the resource
  // "ROCK" over that of "ROCK_BG", resting at the middle of the base and pulled at most 60
  // units from it) and a new minimap scaled 0.8, which the markers of the section's terrain go
  // on; then the screen's level map is read (`initMapData`). Last the screen waits for its
  // loading (`getLoaded` false). A screen without the joystick's pictures gets none (warned).
  void init(BattleScreen* screen);
  // The joystick's pull direction in degrees counter-clockwise from the right,
  // `BattleJoystick::kAtRest` while it is not pulled or without a joystick.
  float getDirection() const;
  // Puts a pin on the minimap; nothing without a minimap or for null.
  void addScaleMapGround(engine::Node* node);
  // Takes a pin off the minimap; without one off whatever holds it. Null is ignored.
  void removeScaleMapGround(engine::Node* node);
  // The battle screen's joystick and minimap, or null.
  [[nodiscard]] engine::Node* getJoystick() const { return battle_->screenLinks.getJoystick(); }
  [[nodiscard]] engine::Node* getMiniMap() const { return battle_->screenLinks.getMiniMap(); }
  // The level scripts' goal arrow, or null; held until replaced or a new battle screen.
  [[nodiscard]] engine::Node* getGoalSprite() const { return battle_->screenLinks.getGoalSprite(); }
  void setGoalSprite(engine::Node* goalSprite) { battle_->screenLinks.setGoalSprite(goalSprite); }
  [[nodiscard]] bool getKillTimeState() const { return battle_->progress.getKillTimeState(); }
  int getNextCrossNeed() const { return battle_->progress.getNextCrossNeed(); }
  void setNextCrossNeed(int need) { battle_->progress.setNextCrossNeed(need); }
  int getNextCrossCom() const { return battle_->progress.getNextCrossCom(); }
  void setNextCrossCom(int com) { battle_->progress.setNextCrossCom(com); }
  // ---- map sections and endless levels ----
  // Leaves the section in play for another (-1: the next one; from the portal section, the one
  // after the section the portal was entered from): the battle stops, the character keeps its
  // health and armour, and the battle screen slides to the new section (`sceneActionEnd`). On
  // an endless level the next level is built instead, the score grows by 400 x (level + 1) and
  // the endless task and achievement (type 4) advance, the achievement written with the
  // battle's progress; when the configuration has no next level the run ends there
  // (`exitWar`). A section the
  // configuration lacks is not entered (logged): the battle goes on where it is.
  void nextLCross(int crossmapId);
  // Enters the portal section drawn for the stage.
  void nextPortalCross();
  // Starts an endless run at level 1 and builds its first level; false (logged) when the
  // configuration has none.
  [[nodiscard]] bool showReadyToEndlessMode();
  // Builds the endless level `getEndlessNum` after the one in play; false (logged) when the
  // configuration has none, leaving the records in play as they are.
  [[nodiscard]] bool endlessCross();
  // The end of the battle screen's section-change slide: the section ends (`destroy(false)`),
  // the next section's battle screen replaces it with the character at its start point under
  // a cover that slides off in one second (the character plays its hit feedback); then the
  // battle runs again: in the portal section behind its entry banner, whose end resumes it and
  // offers the trial gun; elsewhere resumed and offering the trial gun at once. The developer
  // switch "debug_wujin" 1 passes an endless level at once; the first tutorial guide at its
  // step 28 goes on.
  void sceneActionEnd();
  // The developer reload of the section in play (the property "debug_overloadMap"): the
  // section is rebuilt from its map (with `reloadTextures` the loads run again, one a frame)
  // and runs at once, the character keeping its health, armour and place and the battle screen
  // its scroll.
  void overloadMap(bool reloadTextures);

  // ---- the heads-up display and the pending win ----
  // The battle screen handed to `init`, or null; it goes with the battle screen layer. Every
  // call to the heads-up display below does nothing without one.
  [[nodiscard]] BattleScreen* getBattleScreen() const { return battle_->screenLinks.getScreen(); }
  // Shows or hides the health hint on the battle screen, only while a battle of a chapter 1
  // stage runs.
  void showGuideAddHp(bool show);
  // Pushes the health and armour shares to the battle screen: hp x 100 / the character's
  // maximum health and its armour x 100 / the skin service's maximum armour, in whole percent;
  // a maximum of 0 shows 0. Nothing without a character.
  void updateHp(int hp, bool instant);
  // The battle screen's hit overlay at that level (0 a hit, 1 low health; -1 hides it), and
  // the shake of its view (level 0: 0.3 s of strength 2).
  void runHitAction(int level);
  void runShakeAction(int level);
  // The big skill's layer of the section in play, or null.
  [[nodiscard]] engine::Node* getBigSkill() const { return battle_->screenLinks.getBigSkill(); }

  // ---- the outcome: win, loss and revival (GameServiceOutcome.cpp, GameServiceLoss.cpp) ----
  // Each does nothing without a character.
  // The win the level scripts ask for (also the frame's pending win once the character is
  // neither jumping nor using a skill): once a battle, the win is recorded, the battle pauses
  // softly, the target count shows its end and the celebration (`doWin`) plays; a second call
  // changes nothing. `showWinWait` is the same for a scheduler.
  void showWin();
  void showWinWait(float dt);
  // The celebration: the music pauses, "js_win" plays, the joystick and the count-down hide,
  // the hit overlay goes and the win overlay plays, the character takes its victory pose, every
  // live enemy dies, the floating texts, props and bullets go, every open purchase closes and
  // `win` follows kWinDelaySeconds later.
  static constexpr float kWinDelaySeconds = 2.5f;
  static constexpr const char* kWinKey = "GameService::win";
  void doWin();
  // The end of the celebration: the character's wingmen go and it hides, the win overlay is
  // taken away, the battle stops fully, event 10001 tells the level scripts the stage's
  // seconds and the victory dialog opens, by stage kind (VIP challenge, PVP, every other; the
  // last also reports the won stage).
  void win(float dt);
  // The death of the character (the lose trigger's action): an overrun target gives 30 back
  // (and the clock 30 s), the battle stops fully and, unless the stage is PVP or an endless run
  // has had kEndlessRevivals diamond revivals, the revival offer opens with a new revival
  // request (in its extra-time form on a gust stage one short of its target or at it);
  // otherwise the stage is lost at once.
  static constexpr int kEndlessRevivals = 3;
  void showResurrectionDialog();
  // The stage lost: every open purchase closes, the battle stops fully, the character hides
  // and ends its part, the floating texts and props go and the hit overlay hides; then an
  // endless run keeps its best level in the player's rank row (never lower) and shows its
  // result; a VIP challenge or PVP shows the stage-failed dialog without its retry; every other
  // stage shows it with the retry and reports the lost stage.
  void lose();
  // The end of an enemy's count-down animation: every live enemy dies and the battle screen
  // counts down.
  void countDown();
  // The diamonds the next revival costs: kRevivalPrice for each diamond revival of the battle
  // and kRevivalPrice more.
  static constexpr int kRevivalPrice = 20;
  int revivalPrice() const;
  // The revival offer's answers, each for the request of its ticket and taken once:
  //   - `payRevival`: with the price in diamonds (else the economy's message), the price is
  //     taken and 2 blood bags and 2 grenades granted in one save step, achievement 16 moves,
  //     the character revives and, on a stage of kind above 99, the diamond revivals count one
  //     more (at most kEndlessRevivals). A save that refuses the step takes, grants and revives
  //     nothing (logged) and the request stays open. A closed request changes nothing.
  //   - `reviveByVideo`: the character revives and the video revivals count one more.
  //   - `declineRevival`: the stage is lost.
  enum class RevivalPayment { kRevived, kTooFewDiamonds, kRefused, kClosed };
  [[nodiscard]] RevivalPayment payRevival(const BattlePurchases::Ticket& ticket);
  [[nodiscard]] bool reviveByVideo(const BattlePurchases::Ticket& ticket);
  void declineRevival(const BattlePurchases::Ticket& ticket);

  // ---- buying in battle (GameServiceBuying.cpp) ----
  // Every purchase of the battle is booked as a request of its kind, answered once and only
  // in this battle (see BattlePurchases).
  [[nodiscard]] BattlePurchases::Ticket bookPurchase(BattlePurchases::Kind kind);
  [[nodiscard]] bool settlePurchase(const BattlePurchases::Ticket& ticket);
  void withdrawPurchase(const BattlePurchases::Ticket& ticket);
  // The buy prompts of the blood bags and the grenades (kPromptCount for kPromptPrice
  // diamonds): the battle stops fully and the prompt opens with a new request; its payment
  // runs the callback below once, in this battle only.
  static constexpr int kPromptCount = 5;
  static constexpr int kPromptPrice = 20;
  void buyHPCancle();
  void buyGreandeCancle();
  // The goods bought: the count is granted and the battle resumes; a blood bag is used at once.
  void buyBloodBagCallBack(int count);
  void buyGradeCallBack(int count);
  void buyBigSkillCallBack(int count);
  // The battle resumes and a bag is used; the item counters show their counts again.
  void buyHPSure();
  void buyGreandeSure();
  // The first-purchase grenade pack offered with the grenade prompt, answering its open
  // request once: the battle resumes and 20 grenades are granted when "grenade_20" is not 0,
  // else 5; "grenade_repetition" not 0 records the purchase. Without an open grenade request
  // nothing is granted (logged). `buyFristCancel` only resumes.
  static constexpr int kFirstPackCount = 5;
  static constexpr int kFirstPackBigCount = 20;
  void buyFristSure();
  void buyFristCancel();
  // The power-up popup of that kind (0 a rise of power, any other value a rise of health from
  // that value): always with `force`, else only when the player's power is above the score of
  // the player's rank row. Answers the popup it opened, null when none; callers may drop it
  // (the running scene holds the popup).
  engine::Node* addZhanLi(int dialogKind, bool force);

  // ---- the battle's effects (GameServiceEffects.cpp) ----
  // Each does nothing without a battle screen layer.
  // The win overlay (the layer's child kWinOverlayTag) shows and plays its first animation.
  static constexpr int kWinOverlayTag = 302;
  static constexpr int kCountDownTag = 679;
  void runWinAction();
  // The zoom on the character (1.3 s to 1.25 times, in over 0.45 and out over 0.25 of it),
  // unless one runs; while it runs the map is the zoom's, so the camera stands.
  static constexpr int kZoomTag = 5106;
  void runScaleAction(int unused);
  [[nodiscard]] bool isMapZooming() const;
  // The "GO" arrow at (700, 320) (made once, tag kGoArrowTag at z-order 1000): opaque, it goes
  // to and fro three times, then fades out.
  static constexpr int kGoArrowTag = 10005;
  void runGoGo();

  // ---- the held fire button (GameServiceHeldFire.cpp) ----
  // The fire button held down: it counts as held and `fire` (a controller operation taking
  // the frame's time, `userAtt` for the battle screen) runs every frame under kHeldFireKey,
  // unpaused, until `releaseFire`. Refused (false) while no battle runs or while it is
  // paused, so the schedule never starts without a battle; a pause, and so a section change,
  // a win, a loss and the battle's end, stops it as `releaseFire` does.
  [[nodiscard]] bool holdFire(void (GameService::*fire)(float));
  // The fire button let go: it no longer counts as held and the schedule ends.
  void releaseFire();
  // Whether the held fire button's schedule runs.
  [[nodiscard]] bool isFireHeld() const;

 private:
  GameService();
  ~GameService() override;
  // The friendly character the map of the section in play places, made, held by the battle and
  // shown on the map layer; nothing when the map places none.
  void placeNpc();
  // Preloads the kind of the friendly character the map places (a loading hook).
  void preloadNpc();
  LevelMapSettings levelMapSettings() const;
  LevelSpawner::Stage spawnStage() const;
  LevelSpawner::Frame spawnFrame() const;
  // Frees the write queue of the battle and, unless a tutorial step holds it, commits it.
  static void saveQueuedWrites();
  // init's step: the section's flags.
  void resetSectionFlags();
  // startGame's steps.
  void drawPortal();
  // The loading chain (GameServiceLoading.cpp): the battle scene, then the queue of loads.
  void startLoad(float dt);
  void loadTex();
  // Empties the engine's sprite-frame and texture caches.
  static void emptyPictureCaches();
  // Preloads the enemy and obstacle kinds of the stage's maps (its sections and its portal).
  void preloadSectionKinds();
  BattleCommonLoads::Stage commonLoadStage() const;
  // Places the character on the section's map, in this order: made when there is none, added
  // to the map layer, its skill points, reload end and health shown, a new big skill's layer
  // made, the weapon button's picture, the map's start point and z-order 101, the big skill's
  // layer on the map at z-order 2000; then one movement step and the battle resumes.
  void initUser();
  // The new section's screen builds its overlays, the character is placed on it and the
  // friendly character of its map joins.
  void setUpSection();
  // Adds the entry banner of that kind to the battle screen, `onClosed` (may be empty) running
  // when it goes; false when none could be made.
  [[nodiscard]] bool showEntryBanner(int kind, std::function<void()> onClosed = nullptr);
  // nextLCross's steps: the section to go on to becomes the one in play (false, logged, when
  // the configuration lacks it); the character's health and armour are kept for it.
  [[nodiscard]] bool enterSection(int crossmapId);
  void keepRoleValues();
  // The next section's battle runs: logged as "battle: section started".
  void sectionStarted();
  // The trial gun's gift bag (a trial gun other than 170, gift kind not 3) pauses the running
  // battle until it closes; nothing when the bag is missing (noted).
  void offerTryGun();
  void scheduleGameLogic();
  static void chooseCurrentWeapon();
  // destroy's step.
  void endStage();
  // The frame's steps.
  // The health hint while the character's health is under kHpHintShare of its maximum.
  void showHpHint();
  // The pending win, once the character is neither jumping nor using a skill.
  void showPendingWin();
  void tickSecond();
  void poison();
  // On a hard-mode gust stage a new gust every kGustEveryMillis (the first in the first
  // running frame); the blowing gust's step runs every running frame.
  void blowGust(float dt);
  void startGust();
  void simulate(float dt);
  // The view's visible range (see `isInVisibleRange`).
  VisibleRange visibleRange(bool wide) const;
  // The outcome's steps (GameServiceOutcome.cpp, GameServiceLoss.cpp): the revival's give-back
  // of an overrun target, the diamond revival's save step, the endless run's best level.
  void giveBackOverrunTarget();
  [[nodiscard]] static bool chargeRevival(int price);
  void keepEndlessBest() const;
  // The screens a battle returns to, by stage kind; each names its screen in the log.
  void returnFromStory();
  static void openMapLayer();
  static void openEndlessLayerNew();
  static void openVipLayer();
  static void openBattleChallengeLayer();
  static void openWorldBossLayer();

  // What the level scripts read of the running battle, handed to the trigger system.
  class TriggerFace : public TriggerBattleState {
   public:
    explicit TriggerFace(const GameService& game) : game_(game) {}
    [[nodiscard]] engine::Node* getUserRole() const override {
      return game_.battle_->world.getUserRole();
    }
    [[nodiscard]] engine::Node* getNpc() const override { return game_.getNpc(); }
    int getScore() const override { return game_.getScore(); }
    int getStopNum() const override { return game_.getStopNum(); }

   private:
    const GameService& game_;
  };

  std::unique_ptr<BattleState> battle_;
  TriggerFace triggerFace_{*this};
};
