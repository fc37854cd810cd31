// The stop markers of a battle reach the level scripts: walking stage 11's map raises event
// 10004 at stop 1, at the boss marker (with the stop still 1) and at the map-end stop 150, and
// event 10005 once stop 150 is cleared, each with the battle's stop under "stop" and the
// marker's properties under "valueMap", so that the stage's stop triggers pass on them; and the
// battle's own frame brings the map's objects within reach as far as its layer has scrolled.
#include "Service/Game/LevelStopListener.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Action/SpriteAction.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleActors.h"
#include "Service/Game/GameService.h"
#include "Service/Game/RecordingBattleActors.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

// "<trigger row> <event type> stop <stop datum> marker <the marker's own stop>".
std::vector<std::string>& heard() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

// An action that notes the event its trigger let through.
class StopProbeAction : public SpriteAction {
  DECLARE_CLASS(StopProbeAction)
 public:
  void exec(GameEvent* event) override {
    const TriggerInfo* row = getTriggerInfo(event);
    Condition* stop = event->getData("stop");
    const engine::ValueMap* marker = event->getValueMap();
    heard().push_back(std::to_string(row ? row->getId() : 0) + " " +
                      std::to_string(event->getEventType()) + " stop " +
                      (stop ? std::to_string(stop->getValue<int>()) : "none") + " marker " +
                      (marker ? std::to_string(marker->at("stop").asInt()) : "none"));
  }
};
IMPLEMENT_CLASS(StopProbeAction)

namespace {

class LevelStopListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom::seed(3);
    BattleActors::registerPresenter(&actors);
    DataBaseService* db = DataBaseService::getInstance();
    game->setCrossInfo(
        static_cast<CrossInfo*>(db->findUniqueByProperty("CrossInfo", "id", 11, nullptr, true)));
    game->setCrossmapInfo(static_cast<CrossmapInfo*>(
        db->findUniqueByProperty("CrossmapInfo", "id", 110, nullptr, true)));
    game->startGame(false);
    game->dataLoaded(1.0f);
    engine::RefPtr<engine::TMXTiledMap> map(engine::TMXTiledMap::create("map/map_11.tmx"));
    ASSERT_TRUE(map);
    ASSERT_TRUE(game->initMapData(map.get()));
  }
  void TearDown() override {
    BattleActors::registerPresenter(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // Registers a trigger of the sample row that runs the probe instead of its own action.
  static void probe(int rowId) {
    auto* sample = static_cast<TriggerInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        TriggerInfo::CLAZZ, "id", rowId, nullptr, true));
    ASSERT_EQ(sample->getId(), rowId);
    auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
    row->copyWiteOther(sample);
    row->setActionName(StopProbeAction::CLAZZ);
    TriggerService::getInstance()->registerTrigger(Trigger::create(row));
  }

  // The role stands on the ground at x, the camera keeping it 200 units from the left edge.
  static LevelSpawner::Frame at(float x) {
    LevelSpawner::Frame frame;
    frame.roleBox = engine::Rect(x - 20, 64, 40, 80);
    frame.rolePosition = engine::Vec2(x, 64);
    frame.bgX = 200 - x;
    return frame;
  }

  RecordingBattleActors actors;
  GameService* game = GameService::getInstance();
  testing_support::LogCapture quiet;  // the sample tileset pictures load with notes
};

TEST_F(LevelStopListenerTest, StageElevensStopsRaiseTheirEventsWithTheBattlesStop) {
  probe(200014);  // 'stop = 1' on 10004
  probe(800100);  // 'stop = 150' on 10004
  probe(800101);  // 'stop = 150' on 10005
  probe(100004);  // 'stop = 3' on 10005: no such stop on this map

  // Obstacles only: the stop markers come on screen at x 1000 (stop 1), 2000 (the boss) and
  // 2200 (stop 150).
  for (float x = 100; x <= 2200; x += 100) game->addObstaclesWithMap(at(x));
  EXPECT_EQ(heard(), (std::vector<std::string>{"200014 10004 stop 1 marker 1",
                                               "200014 10004 stop 1 marker 100",
                                               "800100 10004 stop 150 marker 150"}));
  EXPECT_TRUE(game->getPause()) << "the boss marker pauses the battle";
  EXPECT_EQ(game->getStopNum(), 150);

  // The last stand: every enemy dies at once, so its wave counter passes 29 in 30 frames.
  heard().clear();
  int frames = 0;
  while (heard().empty() && frames < 40) {
    game->addEnemyWithMap(at(2200));
    actors.killAll();
    ++frames;
  }
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(heard(), (std::vector<std::string>{"800101 10005 stop 150 marker 150"}));
  EXPECT_EQ(game->getStopNum(), 0);
}

TEST_F(LevelStopListenerTest, TheFramesSpawningReachesAsFarAsTheMapIsScrolled) {
  // Stage 11's barrel stands at 1300, 1040 on the screen at the view's 0.8: beyond the reach
  // of 1000 until the battle layer has scrolled 40 to the left.
  game->setMapView(0.0f, 0.0f, 0.8f);
  game->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(actors.placed, (std::vector<int>{1, 3}));
  game->setMapView(-100.0f, 0.0f, 0.8f);
  game->gameLogic(1.0f / 60.0f);
  EXPECT_EQ(actors.placed, (std::vector<int>{1, 3, 2}));
}

TEST_F(LevelStopListenerTest, OnceTheBattleEndsNoStopIsCurrent) {
  probe(200014);
  game->destroy(true);
  LevelStopListener::dispatchStopEvent(10004, 1, {{"stop", engine::Value(1)}});
  EXPECT_TRUE(heard().empty());
}

}  // namespace
