/*
 * Runs the battle's frame loop with small recording actors and checks what each frame does to
 * bullets, enemies, obstacles, props, terrain and the character. A battle needs its stage and
 * character set, then startGame and dataLoaded; after that the tests queue actors, move a fixed
 * clock and call gameLogic by hand. The game service is a singleton, so state passes from one
 * battle to the next until destroy(true) resets it, while destroy(false) ends just a section.
 * Other tests cover pauses, leaving to the right screen, the starting gun, the portal draw and the
 * tutorial check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/Guide.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/BattleObstacle.h"
#include "Service/Game/BattlePickup.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "support/MapBattle.h"
#include "support/TestEnvironment.h"

namespace {

// A bullet that records the time of every move and every hit it is handed.
class TestBullet : public engine::Node, public BattleBullet {
 public:
  // Left at the origin, the 10 x 10 box touches the enemies, crates and character there. A test
  // that wants no contact has to move the bullet away.
  TestBullet(float speed, bool playerSide) : speed_(speed), playerSide_(playerSide) {
    setContentSize(engine::Size(10, 10));
  }
  void move(float dt) override { moves.push_back(dt); }
  float getMoveSpeed() const override { return speed_; }
  int getType() const override { return 0; }
  bool isPlayerSide() const override { return playerSide_; }
  // The target is the enemy that was hit; the tests further down show null for the ground and for
  // an obstacle.
  void onCollision(engine::Node* target, bool) override { hits.push_back(target); }
  void reverseType() override { ++reversals; }
  // An obstacle hit by this bullet is remembered by its index.
  bool checkAttOb(int obstacleIndex) const override {
    return std::find(obstaclesHit.begin(), obstaclesHit.end(), obstacleIndex) != obstaclesHit.end();
  }
  std::vector<int> obstaclesHit;

  std::vector<float> moves;
  std::vector<engine::Node*> hits;
  int reversals = 0;

 private:
  float speed_;
  bool playerSide_;
};

// An enemy that counts its behaviour and movement calls and is hit by every bullet reaching its
// box (at the origin, of no size: the bullets there touch it).
class TestEnemy : public engine::Node, public BattleActor {
 public:
  void AI(float dt) override { ai.push_back(dt); }
  void pause() override { paused = true; }
  void resume() override { paused = false; }
  void move(float dt) override { moves.push_back(dt); }
  // Accepts whatever contact it is offered, so a bullet without a hit was held back by the battle
  // itself, for its side or its distance.
  bool collisionCheck(const BulletContact&) override { return true; }
  // Zero by default, so enemies take hits unless a test raises the chance.
  int getReflectChance() const override { return reflectChance; }

  std::vector<float> ai;
  std::vector<float> moves;
  bool paused = false;
  int reflectChance = 0;
};

class GameServiceBattleTest : public ::testing::Test {
 protected:
  // The clock is fixed first so that the battle starts at a known time. The stage and the
  // character must be in place before startGame, and dataLoaded then sets the battle running.
  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    cross = stageOf(1021, 2, CROSS_TYPE_GUARD);
    cross->setHpCoefficient(100);
    // The battle works on this very object: tests change the type or chapter through cross while
    // the battle runs, and the next frame or call follows.
    game()->setCrossInfo(cross.get());
    role = UserRole::create();
    role->setMaxHp(1000);
    role->setHp(1000);
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
  }
  // Ends the battle and lets go of the character, then puts back the game model and the clock,
  // which destroy is not relied on to do. Later tests use the same singleton.
  void TearDown() override {
    game()->destroy(true);
    game()->setGameModel(0);
    GameClock::useSystemClock();
  }

  static GameService* game() { return GameService::getInstance(); }
  // The battle's queue holds the sprite; the pointer lives while the battle keeps it.
  TestBullet* addBullet(float speed, bool playerSide) {
    const engine::RefPtr<TestBullet> bullet = engine::makeRef<TestBullet>(speed, playerSide);
    game()->getAddMoves().pushBack(bullet.get());
    return bullet.get();
  }
  // Queued like a bullet: the enemy acts from the next gameLogic on, and already in that same
  // frame.
  TestEnemy* addEnemy() {
    const engine::RefPtr<TestEnemy> enemy = engine::makeRef<TestEnemy>();
    game()->getAddEnemys().pushBack(enemy.get());
    return enemy.get();
  }

  // Two enemies and two obstacles of the sample package in the battle's lists: enemy kinds
  // 1001 (`enemyType` 0) and 1003 (`enemyType` 3), obstacle kinds 3 (a conveyor) and 1.
  struct RefPtrs {
    engine::RefPtr<Enemy> typeZero;
    engine::RefPtr<Enemy> typeThree;
    engine::RefPtr<ObstaclesBase> lift;
    engine::RefPtr<ObstaclesBase> crate;
  };
  RefPtrs spawnSampleActors() {
    testing_support::LogCapture quiet;
    RefPtrs actors{enemyOfKind(1001), enemyOfKind(1003),
                   engine::RefPtr<ObstaclesBase>(ObstaclesBase::createById(3, {})),
                   engine::RefPtr<ObstaclesBase>(ObstaclesBase::createById(1, {}))};
    game()->getObstacles().pushBack(actors.lift.get());
    game()->getObstacles().pushBack(actors.crate.get());
    game()->gameLogic(1.0f / 60.0f);  // the enemies join the battle's list
    return actors;
  }
  // The kind is all that matters to these tests, so the placement is made from an empty map and
  // given just its id.
  static engine::RefPtr<Enemy> enemyOfKind(int kind) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    return engine::RefPtr<Enemy>(Enemy::create(placement.get()));
  }

  engine::RefPtr<CrossInfo> cross;
  engine::RefPtr<UserRole> role;
};

TEST_F(GameServiceBattleTest, AFullStopFreezesEverythingASoftPauseKeepsBulletsFlyingAndHitting) {
  TestBullet* bullet = addBullet(1.0f, true);
  TestEnemy* enemy = addEnemy();
  // One sixtieth of a second is exactly one step, so every counter stands at one after this frame.
  game()->gameLogic(1.0f / 60.0f);
  ASSERT_EQ(bullet->moves.size(), 1u);
  EXPECT_EQ(enemy->ai.size(), 1u);
  EXPECT_EQ(enemy->moves.size(), 1u);
  EXPECT_EQ(bullet->hits, std::vector<engine::Node*>{enemy});

  // The first argument pauses and the second asks for the full stop. Under a full stop even the
  // bullets stay where they are.
  game()->setPause(true, true);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(bullet->moves.size(), 1u);
  EXPECT_EQ(enemy->moves.size(), 1u);
  EXPECT_TRUE(enemy->paused);

  game()->setPause(false, false);
  EXPECT_FALSE(enemy->paused);
  game()->setPause(true, false);
  EXPECT_FALSE(enemy->paused) << "a soft pause leaves the enemies running";
  // 0.05 s makes three steps, which takes the counts from 1 to 4. The behaviour count stays at 1
  // because a paused battle does not call AI.
  game()->gameLogic(0.05f);
  // Three steps of movement and collision; the behaviour waits for the running battle.
  EXPECT_EQ(bullet->moves.size(), 4u);
  EXPECT_EQ(bullet->hits.size(), 4u);
  EXPECT_EQ(enemy->moves.size(), 4u);
  EXPECT_EQ(enemy->ai.size(), 1u);
}

TEST_F(GameServiceBattleTest, ALongFrameRunsTheBehaviourOnceWithTheWholeFrame) {
  TestBullet* bullet = addBullet(0.0f, false);
  bullet->setPosition(engine::Vec2(500, 300));  // away from the character
  TestEnemy* enemy = addEnemy();
  // The frame is cut into steps of at most 1/60 s: two whole ones and the rest, 0.016666664 after
  // float rounding. Short steps keep movement and collision fine on a slow frame, while AI gets
  // the 0.05 s in one call.
  game()->gameLogic(0.05f);
  EXPECT_EQ(enemy->ai, std::vector<float>{0.05f});
  EXPECT_EQ(enemy->moves, (std::vector<float>{1.0f / 60.0f, 1.0f / 60.0f, 0.016666664f}));
  // A bullet that does not travel moves once a step, with the whole step; an enemy's bullet
  // does not hit enemies.
  EXPECT_EQ(bullet->moves, enemy->moves);
  EXPECT_TRUE(bullet->hits.empty());
}

TEST_F(GameServiceBattleTest, ABulletQueuedForRemovalLeavesBeforeTheNextStep) {
  TestBullet* bullet = addBullet(0.0f, true);
  game()->gameLogic(1.0f / 60.0f);
  ASSERT_EQ(game()->getMoves().size(), 1);
  // Removal is a request. The bullet stays in the list until the next frame works off the queue,
  // which is empty again afterwards.
  game()->getRemoveArray().pushBack(bullet);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(game()->getMoves().size(), 0);
  EXPECT_TRUE(game()->getRemoveArray().empty());
}

TEST_F(GameServiceBattleTest, TheSecondTickRunsTheClockAndPoisonStrikesEveryThirdSecond) {
  cross->setCrossType(CROSS_TYPE_POISON);
  // With no starting gas time left, the poison is active from the first second.
  game()->setPurgatoryTime(0);
  role->setArmor(100);
  std::vector<int> armourAtSecond;
  for (int second = 1; second <= 6; ++second) {
    // The second tick follows the game clock and not the frame's dt: each turn passes a full
    // second on the clock but hands gameLogic a sixtieth.
    GameClock::advanceMillis(1000);
    game()->gameLogic(1.0f / 60.0f);
    armourAtSecond.push_back(role->getArmor());
  }
  EXPECT_EQ(game()->getCrossTime(), 6);
  EXPECT_EQ(game()->getCrossAllTime(), 6);
  // 100 x 0.2 = 20 at the outside seconds 3 and 6, taken by the armour first.
  EXPECT_EQ(armourAtSecond, (std::vector<int>{100, 100, 80, 80, 80, 60}));

  // In the portal section the section's own clock goes on from 6 to 7, while the total for the
  // stage stands still.
  game()->setIsPortal(true);
  GameClock::advanceMillis(1000);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(game()->getCrossTime(), 7);
  EXPECT_EQ(game()->getCrossAllTime(), 6) << "the portal section's time is not counted outside";
}

TEST_F(GameServiceBattleTest, TheStartingGasTimeHoldsThePoisonBack) {
  cross->setCrossType(CROSS_TYPE_POISON);
  // The gas time runs down by one each second and is used up by the third, when the strike falls
  // as usual and takes the armour from 100 to 80.
  game()->setPurgatoryTime(2);
  role->setArmor(100);
  for (int second = 1; second <= 3; ++second) {
    GameClock::advanceMillis(1000);
    game()->gameLogic(1.0f / 60.0f);
  }
  EXPECT_EQ(game()->getPurgatoryTime(), 0);
  EXPECT_EQ(role->getArmor(), 80);
  // A guard stage is not poisoned.
  cross->setCrossType(CROSS_TYPE_GUARD);
  // Second 6 would bring the next strike; the armour staying at 80 shows that the stage type is
  // read at each strike.
  for (int second = 4; second <= 6; ++second) {
    GameClock::advanceMillis(1000);
    game()->gameLogic(1.0f / 60.0f);
  }
  EXPECT_EQ(role->getArmor(), 80);
}

TEST_F(GameServiceBattleTest, EndingASectionKeepsTheCharacterEndingTheStageResetsIt) {
  game()->setUserArmor(40);
  game()->setScore(300);
  game()->setCrossTime(12);
  addBullet(1.0f, true);
  game()->gameLogic(1.0f / 60.0f);

  // Between two sections the bullets go, but the character, the armour and the score have to reach
  // the next one.
  game()->destroy(false);
  EXPECT_FALSE(game()->getGameing());
  EXPECT_EQ(game()->getUserRole(), role.get());
  EXPECT_EQ(game()->getUserArmor(), 40);
  EXPECT_EQ(game()->getScore(), 300);
  EXPECT_EQ(game()->getMoves().size(), 0);

  game()->destroy(true);
  EXPECT_EQ(game()->getUserRole(), nullptr);
  // After a full reset -1 means that no armour is carried over, which 0 could not say, as it is a
  // possible armour value.
  EXPECT_EQ(game()->getUserArmor(), -1);
  EXPECT_EQ(game()->getScore(), 0);
  EXPECT_EQ(game()->getCrossTime(), 0);
  EXPECT_EQ(game()->getCrossInfo(), cross.get()) << "the stage chosen stays chosen";
}

TEST_F(GameServiceBattleTest, ASecondBattleStartsClean) {
  // Every value set here differs from its starting value, so one that startGame and destroy failed
  // to reset would show up below.
  game()->setReLiveTime(2);
  game()->setKillEnemyCount(9);
  game()->setPortalUsed(true);
  addEnemy();
  game()->gameLogic(1.0f / 60.0f);
  game()->destroy(true);

  // destroy(true) let go of the character, so it has to be handed over again before the start.
  game()->setUserRole(role.get());
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  EXPECT_TRUE(game()->getGameing());
  EXPECT_FALSE(game()->getPause());
  EXPECT_EQ(game()->getReLiveTime(), 0);
  EXPECT_EQ(game()->getKillEnemyCount(), 0);
  EXPECT_FALSE(game()->getPortalUsed());
  EXPECT_EQ(game()->getEnemys().size(), 0);
  EXPECT_EQ(game()->getCrossAllTime(), 0);
}

TEST_F(GameServiceBattleTest, ThePauseButtonIsIgnoredInPVPAndDuringATutorial) {
  struct Case {
    const char* what;
    int crossType;
    bool tutorial;
    bool pauses;
  };
  const Case cases[] = {{"a guard stage", CROSS_TYPE_GUARD, false, true},
                        {"PVP", CROSS_TYPE_PVP, false, false},
                        {"a tutorial step", CROSS_TYPE_GUARD, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cross->setCrossType(c.crossType);
    if (c.tutorial) {
      // A current guide is what marks a tutorial step; the stage itself is the same guard stage
      // that can be paused in the first case.
      auto guide = engine::makeRef<Guide>();
      guide->setId(1);
      GuideService::getInstance()->setGuide(guide.get());
    } else {
      // No scene runs here, so the pause dialog has nowhere to go.
      testing_support::expectErrorLog("SetDialog not added: no scene runs");
    }
    game()->pauseGame();
    EXPECT_EQ(game()->getPause(), c.pauses);
    // The cases share one battle, so the guide and the pause must be undone or they would decide
    // the next case.
    GuideService::getInstance()->setGuide(nullptr);
    game()->setPause(false, false);
  }
}

TEST_F(GameServiceBattleTest, LeavingAGuardStageReturnsToTheMap) {
  testing_support::LogCapture log;
  // Leaving also ends the battle. The screen it goes to is read from the log, since no scene runs
  // that could show it.
  game()->exitWar();
  EXPECT_FALSE(game()->getGameing());
  EXPECT_TRUE(log.contains("battle: returns to MapLayer"));
}

// The news banner starts again when a battle is left and stops when the next one starts.
TEST_F(GameServiceBattleTest, LeavingTheBattleReopensTheNewsBannerAndTheNextOneClosesIt) {
  WorldMessageManager* news = WorldMessageManager::getInstance();
  // The fixture has already started a battle, so the banner's check must be off before anything is
  // done here.
  EXPECT_FALSE(news->isScheduled(WorldMessageManager::kCheckKey));
  game()->exitWar();
  EXPECT_TRUE(news->isScheduled(WorldMessageManager::kCheckKey));
  game()->startGame(false);
  EXPECT_FALSE(news->isScheduled(WorldMessageManager::kCheckKey));
}

TEST_F(GameServiceBattleTest, TheChapterIsTheRunningStagesOwn) {
  EXPECT_EQ(game()->getBCross(), 2);
  // The chapter is changed after the start, and the new value must come back at once: getBCross
  // reads the stage and keeps no copy.
  cross->setBcrossId(5);
  EXPECT_EQ(game()->getBCross(), 5);
}

}  // namespace

namespace {

TEST_F(GameServiceBattleTest, TheVisibleRangeIsTheScreenOverTheMapScaleOrAScreenMoreEachSide) {
  struct Case {
    const char* what;
    engine::Rect rect;
    bool wide;
    bool visible;
  };
  // Map scale 0.8: the screen shows 1000 x 600 map units from 0, 0.
  const Case cases[] = {
      {"on screen", engine::Rect(500, 300, 10, 10), false, true},
      {"touching the right edge", engine::Rect(1000, 300, 10, 10), false, true},
      {"past the right edge", engine::Rect(1001, 300, 10, 10), false, false},
      {"above the top", engine::Rect(500, 601, 10, 10), false, false},
      {"past the right edge, wide", engine::Rect(1500, 300, 10, 10), true, true},
      {"left of the screen, wide", engine::Rect(-900, 300, 10, 10), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(game()->isInVisibleRange(c.rect, c.wide), c.visible);
  }
  // In PVP the range is not looked at: a place far outside every bound still counts as visible.
  cross->setCrossType(CROSS_TYPE_PVP);
  EXPECT_TRUE(game()->isInVisibleRange(engine::Rect(5000, 5000, 1, 1), false));
}

TEST_F(GameServiceBattleTest, EndingTheStageForgetsTheNamedObjectsOfItsTriggers) {
  auto crate = engine::makeRef<TestEnemy>();
  TriggerService::getInstance()->addObj("crate", crate.get());
  // Names must last from one section of a stage to the next, so ending a section keeps the object.
  // The full reset drops it, or a trigger of the next stage could reach an object of this one.
  game()->destroy(false);
  EXPECT_EQ(TriggerService::getInstance()->getObjByName("crate"), crate.get());
  game()->destroy(true);
  EXPECT_EQ(TriggerService::getInstance()->getObjByName("crate"), nullptr);
}

TEST_F(GameServiceBattleTest, EachStageKindReturnsToItsOwnScreen) {
  struct Case {
    int crossType;
    const char* screen;
  };
  const Case cases[] = {{CROSS_TYPE_STORY, "MapLayer"},
                        {CROSS_TYPE_ENDLESS, "EndlessLayerNew"},
                        {CROSS_TYPE_VIP_BOSS, "VipLayer"},
                        {CROSS_TYPE_PVP, "BattleChallengeLayer"},
                        {CROSS_TYPE_WORLD_BOSS, "WorldBossLayer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    cross->setCrossType(c.crossType);
    // exitWar has ended the battle before, so each case starts another one under its own type. The
    // capture begins after the start and sees just the messages of leaving.
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    testing_support::LogCapture log;
    game()->exitWar();
    EXPECT_TRUE(log.contains(std::string("battle: returns to ") + c.screen));
  }
}

// The hidden portal section is drawn only for story stages 1 and 6 outside chapter 1.
TEST(GameServicePortalTest, OnlyStoryStagesOutsideTheFirstChapterDrawAPortalSection) {
  struct Case {
    const char* what;
    int chapter;
    int crossType;
    bool draws;
  };
  const Case cases[] = {{"chapter 2, story", 2, CROSS_TYPE_STORY, true},
                        {"chapter 3, story B", 3, CROSS_TYPE_STORY_B, true},
                        {"chapter 1, story", 1, CROSS_TYPE_STORY, false},
                        {"chapter 2, poison", 2, CROSS_TYPE_POISON, false},
                        {"chapter 2, wanted", 2, CROSS_TYPE_WANTED, false}};
  GameService* game = GameService::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto cross = engine::makeRef<CrossInfo>();
    cross->setBcrossId(c.chapter);
    cross->setCrossType(c.crossType);
    game->setCrossInfo(cross.get());
    // Seeded before every start, so each case draws from the same random sequence and differs from
    // the others by its chapter and type alone.
    GameRandom::seed(7);
    game->startGame(false);
    game->dataLoaded(1.0f);
    // A stage that draws gets a map id above the constant; one that does not keeps the id 0. The
    // flag and the id must agree.
    EXPECT_EQ(game->getCanDropPortal(), c.draws);
    if (c.draws)
      EXPECT_GT(game->getPortalMapId(), GameService::kPortalMapIdsAbove);
    else
      EXPECT_EQ(game->getPortalMapId(), 0);
    game->destroy(true);
  }
}

}  // namespace

namespace {

// The gun a battle starts with: of the two gun slots, the one of the strictly higher damage per
// second; the first slot keeps a tie; none when neither gun does damage.
TEST(GameServiceWeaponTest, TheBattleStartsWithTheStrongerEquippedGun) {
  PlayerService* player = PlayerService::getInstance();
  WeaponsDao* weapons = WeaponsDao::getInstance();
  const int pistol = 10;
  const int rifle = 210;
  // The strengths come from the sample data, so the test works out for itself which gun should
  // win. The assertions below make sure that there is a winner and that it does damage.
  const int pistolDps = weapons->findPlayerWeaponsById(pistol)->getWeaponsDps();
  const int rifleDps = weapons->findPlayerWeaponsById(rifle)->getWeaponsDps();
  ASSERT_GT(pistolDps, 0);
  ASSERT_NE(pistolDps, rifleDps);
  const int stronger = rifleDps > pistolDps ? rifle : pistol;
  struct Case {
    int first;
    int second;
    int current;
  };
  // Both orders of the pair are tried, so a rule that simply takes the first or the last slot
  // would fail. A slot holding 0 has no gun, and two such slots leave the current weapon at 0.
  const Case cases[] = {{pistol, rifle, stronger},
                        {rifle, pistol, stronger},
                        {pistol, pistol, pistol},
                        {0, pistol, pistol},
                        {0, 0, 0}};
  // The player service outlives this test, so the slots are noted here and put back at the end.
  const int firstBefore = player->getEquipmentWeaponId(PlayerService::kFirstGunSlot);
  const int secondBefore = player->getEquipmentWeaponId(PlayerService::kSecondGunSlot);
  GameService* game = GameService::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
    player->setEquipmentWeaponId(PlayerService::kFirstGunSlot, c.first);
    player->setEquipmentWeaponId(PlayerService::kSecondGunSlot, c.second);
    game->startGame(false);
    game->dataLoaded(1.0f);
    EXPECT_EQ(player->getCurrnetWeapon(), c.current);
    game->destroy(true);
  }
  player->setEquipmentWeaponId(PlayerService::kFirstGunSlot, firstBefore);
  player->setEquipmentWeaponId(PlayerService::kSecondGunSlot, secondBefore);
}

}  // namespace

namespace {

TEST_F(GameServiceBattleTest, AReflectingEnemySendsBulletsBackByItsChance) {
  struct Case {
    int chance;
    int hits;
    int reversals;
  };
  // The draw runs from 0 to 100: a chance of 101 always reflects, 0 never.
  const Case cases[] = {{0, 1, 0}, {101, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    TestBullet* bullet = addBullet(0.0f, true);
    TestEnemy* enemy = addEnemy();
    enemy->reflectChance = c.chance;
    game()->gameLogic(1.0f / 60.0f);
    // A reflected bullet is turned round instead of hitting: a case shows either one hit or one
    // reversal, never both.
    EXPECT_EQ(static_cast<int>(bullet->hits.size()), c.hits);
    EXPECT_EQ(bullet->reversals, c.reversals);
    // Both leave at the start of the next frame, before its steps, so the second case's bullet
    // meets just the enemy with its own chance.
    game()->getRemoveArray().pushBack(bullet);
    game()->getRemoveArray().pushBack(enemy);
  }
}

TEST_F(GameServiceBattleTest, AShieldingWingmanSendsEnemyBulletsBack) {
  TestBullet* enemyBullet = addBullet(0.0f, false);
  TestBullet* ownBullet = addBullet(0.0f, true);
  int asked = 0;
  // The battle offers a bullet to this callback, and a true answer turns the bullet round.
  // Returning true each time leaves the choice of which bullets are offered to the battle.
  game()->setOnWingmanResistbuttet([&asked](BattleBullet&) {
    ++asked;
    return true;
  });
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(asked, 1) << "only the enemy's bullet is offered to the wingman";
  EXPECT_EQ(enemyBullet->reversals, 1);
  EXPECT_EQ(ownBullet->reversals, 0);
  // The full reset also has to drop the callback, which refers to a local variable of this test.
  game()->destroy(true);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(asked, 1) << "the wingman's shield ends with the battle";
}

}  // namespace

namespace {

// The tutorial goes on in the lobby after the first stage won while the next is still open
// and the gun it offers (110) is not bought.
TEST(GameServiceGuideTest, TheTutorialGoesOnAfterTheFirstStageUntilTheNextIsWon) {
  DataBaseService* db = DataBaseService::getInstance();
  // The values bind in the order of the question marks, stars first and then the stage. A failed
  // ASSERT inside the lambda leaves the lambda, not the test.
  const auto setStars = [db](int m, int stars) {
    ASSERT_TRUE(
        db->execSql("UPDATE PlayerCross SET starCount = ? WHERE bcrossId = 1 AND mcrossId = ? AND "
                    "scrossId = 1",
                    {SqlValue(std::int64_t{stars}), SqlValue(std::int64_t{m})}, false, false));
  };
  // The first stage's row is there to be updated, but the second needs a row of its own before it
  // can be given stars.
  ASSERT_TRUE(
      db->execSql("INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, "
                  "isShare) VALUES (1, 2, 1, 0, 0)",
                  {}, false, false));
  struct Case {
    const char* what;
    int firstStars;
    int secondStars;
    bool goesOn;
  };
  // The second stage counts as open with 0 stars, and a single star already ends the tutorial; the
  // first stage must have stars for it to go on.
  const Case cases[] = {{"the first stage won, the second open", 3, 0, true},
                        {"the first stage not won", 0, 0, false},
                        {"both won", 3, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setStars(1, c.firstStars);
    setStars(2, c.secondStars);
    EXPECT_EQ(GameService::getInstance()->checkGuide(), c.goesOn);
  }
  // Other tests share the database, so the first stage goes back to no stars and the added row is
  // deleted.
  setStars(1, 0);
  ASSERT_TRUE(
      db->execSql("DELETE FROM PlayerCross WHERE bcrossId = 1 AND mcrossId = 2", {}, false, false));
}

}  // namespace

namespace {

// A prop at the character's feet, dropped at a given time, that counts how often it is taken.
class TestProp : public engine::Node, public BattlePickup {
 public:
  explicit TestProp(int64_t dropTime) : dropTime_(dropTime) {
    setContentSize(engine::Size(20, 20));
  }
  // Measured on the same clock as GameClock::currentMillis, so the battle can subtract one from
  // the other to get how long the prop has lain.
  int64_t getDropTime() const override { return dropTime_; }
  void geted() override { ++taken; }
  int taken = 0;

 private:
  int64_t dropTime_;
};

TEST_F(GameServiceBattleTest, APropIsTakenOnlyAfterLyingMoreThanHalfASecond) {
  // The character needs a box of its own to reach a prop: 40 x 80 at the origin covers the prop at
  // (10, 10) but not the one at x 300.
  role->setContentSize(engine::Size(40, 80));
  const int64_t now = GameClock::currentMillis();
  struct Case {
    const char* what;
    int64_t droppedAgo;
    engine::Vec2 at;
    int taken;
  };
  // The clock stands still, so the ages are exact to the millisecond. At 500 the prop must stay
  // and at 501 it is taken; the limit itself does not count. The last prop is old enough but too
  // far away.
  const Case cases[] = {{"dropped 500 ms ago", 500, engine::Vec2(10, 10), 0},
                        {"dropped 501 ms ago", 501, engine::Vec2(10, 10), 1},
                        {"out of reach", 5000, engine::Vec2(300, 10), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::RefPtr<TestProp> prop = engine::makeRef<TestProp>(now - c.droppedAgo);
    prop->setPosition(c.at);
    game()->getProps().pushBack(prop.get());
    game()->gameLogic(1.0f / 60.0f);
    EXPECT_EQ(prop->taken, c.taken);
    // Clears the prop away in the next frame, so that each case is left with its own.
    game()->getRemoveArray().pushBack(prop.get());
  }
}

}  // namespace

namespace {

// Stage 11's first section: its ground box is (0, 0, 3200, 64).
TEST_F(GameServiceBattleTest, ABulletEndsOnTheTerrainAndAShapeQueuedForRemovalLeavesIt) {
  ASSERT_TRUE(map_battle::readMap("map/map_11.tmx"));
  TestBullet* onGround = addBullet(0.0f, false);
  // At height 50 the bullet is inside the ground box, which reaches up to 64; the other one at 400
  // is well above it.
  onGround->setPosition(engine::Vec2(110, 50));
  TestBullet* inTheAir = addBullet(0.0f, false);
  inTheAir->setPosition(engine::Vec2(110, 400));
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(onGround->hits, std::vector<engine::Node*>{nullptr});
  EXPECT_TRUE(inTheAir->hits.empty());

  Terrain* terrain = game()->getTerrain();
  const std::size_t shapes = terrain->getShapes().size();
  // Queueing while walking the list works because the terrain keeps its shapes until the next
  // frame handles the queue.
  for (const auto& shape : terrain->getShapes()) game()->getRemoveArray().pushBack(shape.get());
  EXPECT_EQ(terrain->getShapes().size(), shapes) << "removals wait for the next frame";
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_TRUE(terrain->getShapes().empty());
  // Still one hit after two frames: the shapes left before the second frame's step, so the bullet
  // lying there found no ground.
  EXPECT_EQ(onGround->hits.size(), 1u);
}

}  // namespace

namespace {

TEST_F(GameServiceBattleTest, TheCharacterKeptFromAnEndedSectionRunsAgainInTheNext) {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  // Ending a section keeps the character but pauses it in the scheduler. The next start must
  // resume it, or the character would stand frozen in the new section.
  game()->destroy(false);
  EXPECT_TRUE(scheduler->isTargetPaused(role.get())) << "the ended section stops the character";
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  EXPECT_FALSE(scheduler->isTargetPaused(role.get()));
}

}  // namespace

namespace {

// A crate that every bullet box reaching it meets (at the origin, of no size: the bullets there
// touch it) and that counts the hits it takes.
class TestCrate : public engine::Node, public BattleObstacle {
 public:
  explicit TestCrate(int index) : index_(index) {}
  int getIndex() const override { return index_; }
  bool collisionCheck(const engine::Rect&) override { return true; }
  void underAttack(BattleBullet& bullet) override {
    ++hits;
    // Notes the crate on the bullet, as checkAttOb expects. The cast holds because this file's
    // battles are given no other kind of bullet.
    static_cast<TestBullet&>(bullet).obstaclesHit.push_back(index_);
  }
  int hits = 0;

 private:
  int index_;
};

TEST_F(GameServiceBattleTest, AnObstacleTakesOneHitOfAPlayersVisibleBullet) {
  const engine::RefPtr<TestCrate> crate = engine::makeRef<TestCrate>(4);
  game()->getObstacles().pushBack(crate.get());
  TestBullet* own = addBullet(0.0f, true);
  TestBullet* hidden = addBullet(0.0f, true);
  hidden->setVisible(false);
  TestBullet* enemys = addBullet(0.0f, false);
  enemys->setPosition(engine::Vec2(500, 300));  // away from the character
  // In the first frame the visible bullet strikes the crate and notes its index 4. In the second,
  // checkAttOb(4) answers true and the crate is passed over, so the count stays at 1. The hidden
  // bullet lies at the same place and is ignored in both.
  game()->gameLogic(1.0f / 60.0f);
  game()->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(crate->hits, 1);
  EXPECT_EQ(own->hits, std::vector<engine::Node*>{nullptr});
  EXPECT_TRUE(hidden->hits.empty());
  EXPECT_TRUE(enemys->hits.empty());
}

// A gust that counts its behaviour steps.
class TestGust : public engine::Node, public BattleActor {
 public:
  void AI(float /*dt*/) override { ++steps; }
  void move(float /*dt*/) override {}
  int steps = 0;
};

// Screens that only make gusts, each remembered; registered while it lives.
class GustScreens : public QuietBattleScreens {
 public:
  GustScreens() { registerPresenter(this); }
  ~GustScreens() override { registerPresenter(nullptr); }
  engine::Node* makeGust() override {
    // The vector holds a reference, so the plain pointer handed to the battle stays valid and the
    // test can still read the steps afterwards.
    gusts.push_back(engine::makeRef<TestGust>());
    return gusts.back().get();
  }
  std::vector<engine::RefPtr<TestGust>> gusts;
};

TEST_F(GameServiceBattleTest, AGustBlowsOnAHardGustStageAtOnceThenEveryTwentySeconds) {
  struct Case {
    int crossType;
    int gameModel;
    size_t gustsAfterTwoTurns;
  };
  // Both conditions have to hold: the gust stage with model 0 stays calm, and so do the other
  // stage types with model 1.
  const Case cases[] = {
      {CROSS_TYPE_GUST, 1, 2},
      {CROSS_TYPE_GUST, 0, 0},
      {CROSS_TYPE_POISON, 1, 0},
      {CROSS_TYPE_STORY, 1, 0},
  };
  const engine::RefPtr<engine::Node> screenLayer = engine::Node::create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crossType * 10 + c.gameModel);
    // The fixture has already started a guard battle. It is ended first, and the type and model
    // are set before the new start so that the battle begins under them.
    game()->destroy(true);
    cross->setCrossType(c.crossType);
    game()->setGameModel(c.gameModel);
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    game()->setBattleLayers(screenLayer.get(), nullptr);
    GustScreens screens;
    // A case with gusts leaves the character slowed, so the speed is put back before each one.
    role->setSpeedCoefficient(1.0f);

    game()->gameLogic(1.0f / 60.0f);
    // Stops one millisecond short of the interval, so the second frame must not bring another gust
    // yet.
    GameClock::advanceMillis(GameService::kGustEveryMillis - 1);
    game()->gameLogic(1.0f / 60.0f);
    if (c.gustsAfterTwoTurns == 0) {
      // Completes the interval, so a stage without gusts is watched at both moments when one could
      // come.
      GameClock::advanceMillis(1);
      game()->gameLogic(1.0f / 60.0f);
      EXPECT_TRUE(screens.gusts.empty());
      EXPECT_EQ(game()->getGust(), nullptr);
      EXPECT_FLOAT_EQ(role->getSpeedCoefficient(), 1.0f);
      continue;
    }
    ASSERT_EQ(screens.gusts.size(), 1u) << "the first gust comes in the first running frame";
    TestGust* first = screens.gusts[0].get();
    EXPECT_EQ(game()->getGust(), first);
    EXPECT_EQ(first->getParent(), screenLayer.get());
    EXPECT_EQ(first->getLocalZOrder(), GameService::kGustZOrder);
    EXPECT_FLOAT_EQ(role->getSpeedCoefficient(), GameService::kGustSpeedCoefficient);
    EXPECT_EQ(first->steps, 2) << "the blowing gust steps every running frame";

    // Paused, no gust comes and the blowing one stands still.
    GameClock::advanceMillis(1);
    // The next gust falls due during this pause and must wait. It comes in the first frame after
    // the pause, with no new interval to sit out.
    game()->setPause(true, false);
    game()->gameLogic(1.0f / 60.0f);
    EXPECT_EQ(screens.gusts.size(), 1u);
    EXPECT_EQ(first->steps, 2);
    game()->setPause(false, false);
    game()->gameLogic(1.0f / 60.0f);
    ASSERT_EQ(screens.gusts.size(), c.gustsAfterTwoTurns);
    EXPECT_EQ(game()->getGust(), screens.gusts[1].get()) << "the battle holds the latest gust";
    // The new gust takes its first step in the very frame that made it.
    EXPECT_EQ(screens.gusts[1]->steps, 1);
  }
}

// Asks the scheduler whether the node's updates and timers are held, which is a different thing
// from the battle's own pause flag.
bool enginePaused(const engine::Node* node) {
  return engine::Director::getInstance()->getScheduler()->isTargetPaused(node);
}

TEST_F(GameServiceBattleTest, ASoftPauseStandsTheCharacterByAndStopsOnlyTheConveyors) {
  struct Case {
    bool fullStop;
    bool roleStandsBy;
    bool rolePaused;
    int typeZeroState;  // enemy kind 1001, `enemyType` 0
    bool enemiesPaused;
    bool cratePaused;  // obstacle kind 1, not a conveyor
  };
  // In a soft pause the character stands by but still runs in the engine, and the enemy of type 0
  // is sent back to state 0. In a full stop the nodes are halted as they are, so its state stays
  // 7.
  const Case cases[] = {
      {false, true, false, 0, false, false},
      {true, false, true, 7, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fullStop ? "full stop" : "soft pause");
    RefPtrs actors = spawnSampleActors();
    // Both enemies start in a state other than 0, so a reset to 0 can be told from a state that
    // was left alone.
    actors.typeZero->setState(7);
    actors.typeThree->setState(7);

    game()->setPause(true, c.fullStop);
    EXPECT_EQ(role->isStandingBy(), c.roleStandsBy);
    EXPECT_EQ(enginePaused(role.get()), c.rolePaused);
    EXPECT_EQ(actors.typeZero->getState(), c.typeZeroState);
    EXPECT_EQ(actors.typeThree->getState(), 7) << "other enemy kinds keep what they do";
    EXPECT_EQ(enginePaused(actors.typeZero.get()), c.enemiesPaused);
    EXPECT_EQ(enginePaused(actors.typeThree.get()), c.enemiesPaused);
    EXPECT_TRUE(enginePaused(actors.lift.get())) << "a conveyor always stops";
    EXPECT_EQ(enginePaused(actors.crate.get()), c.cratePaused);

    game()->setPause(false, false);
    EXPECT_FALSE(role->isStandingBy());
    // Resuming must also wake the conveyor, which was stopped under either kind of pause.
    for (const engine::Node* node :
         {static_cast<engine::Node*>(role.get()), static_cast<engine::Node*>(actors.typeZero.get()),
          static_cast<engine::Node*>(actors.lift.get())})
      EXPECT_FALSE(enginePaused(node));
    // Empties the lists at once, so that the next case pauses just the actors it makes itself.
    game()->getEnemys().clear();
    game()->getObstacles().clear();
  }
}

}  // namespace
