// What an obstacle of stage 11's running battle tells the level scripts, heard by a probe
// trigger on every obstacle event: its hits and its breaking, the player's character landing
// on and leaving its top, characters and enemies coming within its range and touching it, a
// conveyor carrying its rider, its armature's frame events and what their bodies meet, and the
// movements that hold other animations back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Action/SpriteAction.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/Npc.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

// What the probe heard of one event.
struct Heard {
  int type;
  engine::Node* target;
  engine::Node* triggerRole;
  // The target's "oldHp" as the event was raised; "weaponType", "movementId" or
  // "frameEventId" where the event has one.
  int oldHp;
  int weaponType;
  std::string text;
  float speedRatio;
  bool hasValueMap;
};

std::vector<Heard>& heard() {
  static std::vector<Heard> events;
  return events;
}

}  // namespace

// An action that notes every obstacle event its trigger lets through.
class ObstacleProbeAction : public SpriteAction {
  DECLARE_CLASS(ObstacleProbeAction)
 public:
  void exec(GameEvent* event) override {
    Heard entry{event->getEventType(),
                event->getTarget(),
                event->getObjectData("triggerRole"),
                -1,
                -1,
                "",
                -1.0f,
                event->getValueMap() != nullptr};
    if (auto* obstacle = dynamic_cast<ObstaclesBase*>(entry.target))
      entry.oldHp = obstacle->getOldHp();
    if (Condition* weapon = event->getData("weaponType"))
      entry.weaponType = weapon->getValue<int>();
    for (const char* name : {"movementId", "frameEventId"}) {
      if (Condition* text = event->getData(name))
        entry.text = text->getValue<std::string>();
    }
    if (Condition* ratio = event->getData("speedRatio"))
      entry.speedRatio = ratio->getValue<float>();
    heard().push_back(entry);
  }
};
IMPLEMENT_CLASS(ObstacleProbeAction)

namespace {

using engine::RefPtr;
using engine::Value;
using engine::ValueMap;

constexpr int kCrate = 1;   // range 0, a top to stand on
constexpr int kBarrel = 2;  // range 150
constexpr int kLift = 3;    // range 300, a conveyor
constexpr float kFrame = 1.0f / 60.0f;

// The player's character with a jump the test sets.
class Rider : public UserRole {
 public:
  static Rider* create() {
    auto* rider = new Rider();
    rider->autorelease();
    return rider;
  }
  bool getJumping() const override { return jumping; }
  // The character's box, as the battle reads it, at (x, y).
  void placeAt(float x, float y) {
    setContentSize(engine::Size(40, 80));
    setX(x);
    setY(y);
    setPosition(x, y);
  }
  void standOn(CollisionShape* shape) {
    TerrainContact contact = getTerrainContact();
    contact.collidingTypeY = shape ? TerrainContact::kStanding : TerrainContact::kInAir;
    contact.nowOnShape = shape;
    setTerrainContact(contact);
  }
  bool jumping = false;
};

// The battle's friendly character, made as the battle sets its section up.
class FriendlyScreens : public QuietBattleScreens {
 public:
  engine::Node* makeNpc(int x, int y, int enemyId) override { return Npc::create(x, y, enemyId); }
};

std::vector<int> types() {
  std::vector<int> seen;
  for (const Heard& entry : heard()) seen.push_back(entry.type);
  return seen;
}

class ObstacleEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard().clear();
    DataBaseService* db = DataBaseService::getInstance();
    game->setCrossInfo(
        static_cast<CrossInfo*>(db->findUniqueByProperty("CrossInfo", "id", 11, nullptr, true)));
    game->setCrossmapInfo(static_cast<CrossmapInfo*>(
        db->findUniqueByProperty("CrossmapInfo", "id", 110, nullptr, true)));
    BattleScenePresenter::registerPresenter(&screens);
    game->startGame(false);
    game->setUserRole(rider.get());
    const RefPtr<engine::TMXTiledMap> map(engine::TMXTiledMap::create("map/map_11.tmx"));
    ASSERT_TRUE(map);
    ASSERT_TRUE(game->initMapData(map.get()));
    // The battle runs: the character at the map's start, the map's friendly character (1003).
    game->dataLoaded(1.0f);
    ASSERT_NE(game->getNpc(), nullptr);
    for (int type = 200; type <= 212; ++type) probes.emplace_back(probe(type));
  }
  void TearDown() override {
    for (const RefPtr<TriggerInfo>& row : probes)
      TriggerService::getInstance()->removeTrigger(row.get());
    game->destroy(true);
    BattleScenePresenter::registerPresenter(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // A trigger on every obstacle of the event type that runs the probe.
  static TriggerInfo* probe(int eventType) {
    auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    row->setId(990000 + eventType);
    row->setEventType(eventType);
    row->setTargetId(-1);
    row->setConditionLambda("id > 0");
    row->setActionName(ObstacleProbeAction::CLAZZ);
    TriggerService::getInstance()->registerTrigger(Trigger::create(row));
    return row;
  }
  RefPtr<ObstaclesBase> place(int kind, float x, float y, ValueMap properties = {}) {
    properties.emplace("x", Value(x));
    properties.emplace("y", Value(y));
    RefPtr<ObstaclesBase> obstacle(ObstaclesBase::createById(kind, properties));
    game->getObstacles().pushBack(obstacle.get());
    obstacle->joinTerrain();
    heard().clear();  // its 200
    return obstacle;
  }
  // An enemy of the kind (1003 shows a box, 1001 the rifleman's armature with its bodies).
  RefPtr<Enemy> enemyAt(float x, int kind = 1003) {
    RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(ValueMap{}));
    placement->setId(kind);
    placement->setX(x);
    placement->setY(64);
    RefPtr<Enemy> enemy(Enemy::create(placement.get()));
    game->getEnemys().pushBack(enemy.get());
    return enemy;
  }

  GameService* game = GameService::getInstance();
  FriendlyScreens screens;
  std::vector<RefPtr<TriggerInfo>> probes;
  RefPtr<Rider> rider{Rider::create()};
  testing_support::LogCapture log;  // the sample tileset's pictures load with notes
};

TEST_F(ObstacleEventsTest, ItIsSetUpHitAndBrokenOnceWithTheHealthBeforeEachHit) {
  const RefPtr<ObstaclesBase> made =
      RefPtr<ObstaclesBase>(ObstaclesBase::createById(kCrate, {{"hp", Value(300)}}));
  ASSERT_EQ(types(), std::vector<int>{200});
  EXPECT_TRUE(heard()[0].hasValueMap);
  EXPECT_TRUE(log.contains("obstacle crate #0: event 200"));

  const RefPtr<ObstaclesBase> crate = place(kCrate, 200, 64, {{"hp", Value(300)}});
  AttackNature knife;
  knife.setWeaponType(AttackNature::WEAPON_KNIFE);
  for (int damage : {100, 100, 150, 50}) crate->underAttack(damage, rider.get(), knife, 0, 0, 0.0f);
  ASSERT_EQ(types(), (std::vector<int>{202, 202, 203}));
  EXPECT_EQ(heard()[0].oldHp, 300);
  EXPECT_EQ(heard()[1].oldHp, 200);
  EXPECT_EQ(heard()[0].weaponType, AttackNature::WEAPON_KNIFE);
  EXPECT_EQ(heard()[1].target, crate.get());
  EXPECT_EQ(crate->getHp(), 0);
  EXPECT_EQ(crate->getOldHp(), 100);
  EXPECT_TRUE(crate->isDestroyed());
  // The scripts decide what follows: it is still in the battle and on its place.
  EXPECT_TRUE(game->getRemoveArray().empty());
  EXPECT_TRUE(game->getObstacles().contains(crate.get()));
}

TEST_F(ObstacleEventsTest, ThePlayerLandingOnItsTopAndLeavingRaiseOneEventEach) {
  const RefPtr<ObstaclesBase> crate = place(kCrate, 300, 64);
  ASSERT_EQ(crate->getCollisionShapes().size(), 1u);
  CollisionShape* top = crate->getCollisionShapes().at(0);
  EXPECT_EQ(top->getBoundingBox(), engine::Rect(300, 92, 30, 2));
  EXPECT_EQ(game->getTerrain()->getShapes().back().get(), top) << "its top joined the terrain";
  rider->placeAt(295, 94);

  rider->standOn(top);
  for (int frame = 0; frame < 30; ++frame) crate->AI(kFrame);
  rider->standOn(game->getTerrain()->getShapes().front().get());  // back on the ground
  crate->AI(kFrame);
  crate->AI(kFrame);

  // It also touched the crate while it stood there, and stopped when it left.
  std::vector<int> landing;
  for (const Heard& entry : heard()) {
    if (entry.type == 204 || entry.type == 205)
      landing.push_back(entry.type);
  }
  EXPECT_EQ(landing, (std::vector<int>{204, 205}));
  EXPECT_EQ(heard()[0].triggerRole, rider.get());
  EXPECT_FLOAT_EQ(heard()[0].speedRatio, 1.0f);
  EXPECT_TRUE(heard()[0].hasValueMap);
  EXPECT_TRUE(log.contains("obstacle crate #0: event 204"));
}

TEST_F(ObstacleEventsTest, TheRangeTellsOfEveryArrivalAndDepartureAsThePlayers) {
  const RefPtr<ObstaclesBase> crate = place(kCrate, 420, 64);    // range 0
  const RefPtr<ObstaclesBase> barrel = place(kBarrel, 600, 64);  // range 150
  rider->placeAt(100, 64);
  const RefPtr<Enemy> enemy = enemyAt(900);
  auto step = [&] {
    crate->AI(kFrame);
    barrel->AI(kFrame);
  };
  step();
  EXPECT_TRUE(heard().empty());

  enemy->setPosition(700, 64);  // 100 from the barrel: in range
  step();
  step();
  ASSERT_EQ(types(), std::vector<int>{206});
  EXPECT_EQ(heard()[0].target, barrel.get());
  EXPECT_EQ(heard()[0].triggerRole, rider.get()) << "always the player's character";
  EXPECT_TRUE(barrel->isInRange(enemy.get()));

  rider->placeAt(500, 64);      // in range too; the crate's range 0 hears nothing of either
  enemy->setPosition(800, 64);  // 200 away: out of range
  step();
  EXPECT_EQ(types(), (std::vector<int>{206, 207, 206}));
  EXPECT_EQ(heard()[1].triggerRole, rider.get());
  EXPECT_FALSE(barrel->isInRange(enemy.get()));
  EXPECT_TRUE(barrel->isInRange(rider.get()));

  // An enemy whose life ends drops out without a word; its next life comes in anew.
  enemy->setPosition(650, 64);
  step();
  ASSERT_EQ(heard().size(), 4u);
  enemy->returnToPool();
  step();
  EXPECT_EQ(heard().size(), 4u);
  EXPECT_FALSE(barrel->isInRange(enemy.get()));
  game->getEnemys().clear();
}

TEST_F(ObstacleEventsTest, ThePlayerAndTheFriendlyCharacterEachTouchAndLeave) {
  const RefPtr<ObstaclesBase> crate = place(kCrate, 300, 64);  // box 300..330 x 64..94
  engine::Node* npc = game->getNpc();
  engine::Node* player = rider.get();
  using Events = std::vector<std::pair<int, engine::Node*>>;
  struct Frame {
    float playerX;
    float npcX;
    Events events;
  };
  const Frame frames[] = {
      {100, 500, {}},           {290, 300, {{201, player}, {201, npc}}},
      {290, 300, {}},           {100, 300, {{211, player}}},
      {100, 500, {{211, npc}}},
  };
  for (const Frame& frame : frames) {
    SCOPED_TRACE(std::to_string(frame.playerX) + " " + std::to_string(frame.npcX));
    heard().clear();
    rider->placeAt(frame.playerX, 64);
    npc->setPosition(frame.npcX, 64);
    crate->AI(kFrame);
    Events events;
    for (const Heard& entry : heard()) events.emplace_back(entry.type, entry.triggerRole);
    EXPECT_EQ(events, frame.events);
  }
}

TEST_F(ObstacleEventsTest, AConveyorCarriesItsShapesAndItsStandingRiderButNotAJumpingOne) {
  const RefPtr<ObstaclesBase> lift = place(kLift, 400, 64);
  ASSERT_EQ(lift->getCollisionShapes().size(), 1u);
  CollisionShape* top = lift->getCollisionShapes().at(0);
  ASSERT_EQ(top->getBoundingBox(), engine::Rect(400, 78, 120, 2));
  rider->placeAt(430, 80);
  rider->standOn(top);
  lift->AI(kFrame);

  struct Move {
    bool jumping;
    float shapeX;
    float riderX;
  };
  // An action moves the lift's node 5 to the right before each frame.
  const Move moves[] = {{false, 405, 435}, {true, 410, 435}, {false, 415, 440}};
  for (const Move& move : moves) {
    SCOPED_TRACE(move.shapeX);
    rider->jumping = move.jumping;
    lift->setPosition(lift->getPositionX() + 5, 64);
    lift->AI(kFrame);
    EXPECT_FLOAT_EQ(top->getX(), move.shapeX);
    EXPECT_FLOAT_EQ(top->getY(), 78);
    EXPECT_FLOAT_EQ(rider->getX(), move.riderX);
    EXPECT_EQ(rider->getPosition(), engine::Vec2(move.riderX, 80));
    EXPECT_FLOAT_EQ(lift->getX(), move.shapeX);
  }
  // A frame without a move carries nothing.
  lift->AI(kFrame);
  EXPECT_FLOAT_EQ(rider->getX(), 440);
}

TEST_F(ObstacleEventsTest, UnattackHoldsOtherMovementsBackUntilItEndsAndDeadForGood) {
  const RefPtr<ObstaclesBase> crate = place(kCrate, 300, 64);
  engine::Armature* armature = crate->getArmature();
  ASSERT_NE(armature, nullptr);
  auto playing = [armature] { return armature->getAnimation()->getCurrentMovementID(); };
  auto frames = [armature](int count) {
    for (int i = 0; i < count; ++i) armature->advance(kFrame);
  };
  crate->playAnimation("unattack");
  frames(1);
  crate->playAnimation("wait");
  EXPECT_EQ(playing(), "unattack");
  frames(8);
  crate->playAnimation("wait");
  EXPECT_EQ(playing(), "wait");

  crate->playAnimation("dead");
  frames(21);
  crate->playAnimation("wait");
  crate->playAnimation("unattack");
  EXPECT_EQ(playing(), "dead") << "after its end as well";
  EXPECT_EQ(crate->getprotectPlay(), 1);

  // The crate's "dead" reaches "broken" on its body's bone, which meets the crate itself.
  std::vector<std::pair<int, std::string>> events;
  for (const Heard& entry : heard()) events.emplace_back(entry.type, entry.text);
  EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{
                        {208, "unattack"}, {209, "broken"}, {212, "broken"}, {208, "dead"}}));
  EXPECT_EQ(heard()[2].triggerRole, crate.get());
}

TEST_F(ObstacleEventsTest, AFrameEventsBodiesMeetThePlayerTheEnemiesAndTheObstacles) {
  const RefPtr<ObstaclesBase> barrel = place(kBarrel, 600, 64);
  const RefPtr<ObstaclesBase> crate = place(kCrate, 900, 64);  // out of the blast
  const RefPtr<Enemy> near = enemyAt(610, 1001);
  const RefPtr<Enemy> away = enemyAt(800, 1001);
  rider->placeAt(560, 64);
  heard().clear();
  barrel->onFrameEvent(barrel->getMainBone("baozha_attack_no"), "boom", 4, 4);
  using Events = std::vector<std::pair<int, engine::Node*>>;
  Events events;
  for (const Heard& entry : heard()) events.emplace_back(entry.type, entry.triggerRole);
  EXPECT_EQ(events,
            (Events{{209, nullptr}, {212, rider.get()}, {212, near.get()}, {212, barrel.get()}}));
  EXPECT_EQ(heard()[1].text, "boom");
  EXPECT_TRUE(heard()[1].hasValueMap);

  // A bone without bodies only tells of the event; a paused battle tells nothing.
  const RefPtr<ObstaclesBase> lift = place(kLift, 300, 64);
  lift->onFrameEvent(lift->getMainBone("pingtai_attack_no"), "sway", 0, 0);
  EXPECT_EQ(types(), std::vector<int>{209});
  game->setPause(true, true);
  barrel->onFrameEvent(barrel->getMainBone("baozha_attack_no"), "boom", 4, 4);
  EXPECT_EQ(types(), std::vector<int>{209});
  game->getEnemys().clear();
}

}  // namespace
