// The start screen: the bar filled step by step while the touch lock holds, and the first
// touch after loading that opens the lobby and starts the news banner, once.
#include "GameUI/Layer/Main/FirstBgLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Util/GameClock.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/jni/JniHelper.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ProgressTimer.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

// More than the eight bar steps of 0.3 s and their calls need.
constexpr int kLoadingFrameLimit = 600;

class FirstBgLayerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
  }

  FirstBgLayer* showStartScreen() {
    FirstBgLayer* start = FirstBgLayer::createInstance();
    EXPECT_NE(start, nullptr);
    if (!start)
      return nullptr;
    engine::Scene* startScene = engine::Scene::create();
    startScene->addChild(start);
    director->replaceScene(startScene);
    frame();
    return start;
  }

  // Frames until the touch lock clears, each frame's bar percentage noted when it changes;
  // -1 when the lock still holds at the limit.
  int framesUntilReady(FirstBgLayer* start, std::vector<float>& stops) {
    for (int frame = 1; frame <= kLoadingFrameLimit; ++frame) {
      const float before = start->getPercentage();
      this->frame();
      if (start->getPercentage() != before)
        stops.push_back(start->getPercentage());
      if (!start->isClickGuarded())
        return frame;
    }
    return -1;
  }

  void tap() {
    engine::EventDispatcher* events = director->getEventDispatcher();
    events->dispatchTouchBegan(0, engine::Vec2(400, 240));
    events->dispatchTouchEnded(0, engine::Vec2(400, 240));
    frame();
  }

  engine::Node* runningLayer() const {
    engine::Scene* running = director->getRunningScene();
    return running && running->getChildrenCount() > 0 ? running->getChildren().front() : nullptr;
  }
};

// Whether every step value occurs among the stops, in order.
bool passesInOrder(const std::vector<float>& stops, const std::vector<float>& steps) {
  std::size_t next = 0;
  for (float stop : stops) {
    if (next < steps.size() && stop == steps[next])
      ++next;
  }
  return next == steps.size();
}

TEST_F(FirstBgLayerTest, BarFillsThroughEveryStepWhileTouchesDoNothing) {
  testing_support::LogCapture log;
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  ASSERT_NE(start->getProgressBar(), nullptr);
  EXPECT_EQ(start->getProgressBar()->getParent(), start->getNodeFromMap("spriteNode"));
  EXPECT_TRUE(start->isClickGuarded());

  // A touch during loading leaves the start screen where it is.
  frames(20);
  tap();
  EXPECT_EQ(runningLayer(), start);
  EXPECT_TRUE(start->isClickGuarded());

  std::vector<float> stops;
  ASSERT_GT(framesUntilReady(start, stops), 0);
  EXPECT_TRUE(passesInOrder(stops, {30, 40, 60, 70, 80, 90, 100}));
  EXPECT_EQ(start->getPercentage(), FirstBgLayer::kFullPercentage);
  for (const char* step : {"the armatures of 9 guns are loaded", "wingman kinds are loaded"})
    EXPECT_TRUE(log.contains(step)) << step;
  EXPECT_FALSE(log.contains("armature/UIWeapon/"))
      << "every sample gun and knife has its reveal armature and sheets";
  for (const char* armature : {"shouye", "home_1", "nianshou_2"}) {
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->hasArmatureData(armature)) << armature;
  }
  // Ready: the bar stays full.
  frames(60);
  EXPECT_EQ(start->getPercentage(), FirstBgLayer::kFullPercentage);
}

// The gun step runs the PVP ladder's check of the day (here the 9 o'clock reshuffle, the game
// date being known), and the end of loading clears the skins of the leaderboard rows.
TEST_F(FirstBgLayerTest, LoadingChecksThePVPLadderAndClearsItsSkins) {
  DataBaseService* database = DataBaseService::getInstance();
  ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 10:00:00"));
  UiService::getInstance()->setTimeNetSuccess();
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isPvpOpen", true));
  ASSERT_TRUE(database->execSql("UPDATE Rank SET skinId = 1120 WHERE id < 50", false, false, true));
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  std::vector<float> stops;
  ASSERT_GT(framesUntilReady(start, stops), 0);
  EXPECT_TRUE(DictionaryDao::getInstance()->hasKey("PVPUpdate_1"));
  EXPECT_FALSE(DictionaryDao::getInstance()->hasKey("PVPUpdate_2"));
  EXPECT_EQ(database->findByAggregate("SELECT count(*) FROM Rank WHERE skinId != 0", false, true),
            0);
}

TEST_F(FirstBgLayerTest, FirstTouchAfterLoadingOpensTheLobbyAndTheBannerOnce) {
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  engine::RefPtr<FirstBgLayer> kept(start);  // it is looked at after the lobby replaced it
  std::vector<float> stops;
  ASSERT_GT(framesUntilReady(start, stops), 0);

  WorldMessageManager* news = WorldMessageManager::getInstance();
  EXPECT_FALSE(news->isScheduled(WorldMessageManager::kCheckKey)) << "no banner while loading";

  tap();
  auto* lobby = dynamic_cast<MainLayer*>(runningLayer());
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->getIsShowGift());
  EXPECT_TRUE(start->isClickGuarded());
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_TRUE(news->isScheduled(WorldMessageManager::kCheckKey)) << "the banner starts";

  // The left start screen opens neither a second lobby nor the banner again.
  news->closeWorldMessage();
  tap();
  EXPECT_EQ(runningLayer(), lobby);
  EXPECT_FALSE(news->isScheduled(WorldMessageManager::kCheckKey));
}

// The host calls of the start screen's life, in order, leaving out the analytics events.
std::vector<std::string> pageAndAdvertCalls() {
  std::vector<std::string> calls;
  for (const auto& call : engine::jni::JniHelper::getRecordingHost()->getCalls()) {
    const std::string& name = call.method.methodName;
    if (name == "onUMPage" || name == "requestInterstitial")
      calls.push_back(name + " " + call.arguments.back().toText() +
                      (name == "onUMPage" ? " " + call.arguments.front().toText() : ""));
  }
  return calls;
}

TEST_F(FirstBgLayerTest, StartsTheTitleTrackAndPlaysTheOpeningEffectOnce) {
  std::vector<std::string> started;
  engine::AudioEngine::getInstance()->setListener([&started](const engine::AudioEvent& event) {
    if (event.kind == engine::AudioEventKind::Started)
      started.push_back(event.path + (event.loop ? " loop" : ""));
  });
  ASSERT_NE(showStartScreen(), nullptr);
  engine::AudioEngine::getInstance()->setListener(nullptr);
  EXPECT_EQ(started, (std::vector<std::string>{"soundeffect/bj_youxijiemian.ogg loop",
                                               "soundeffect/zy_app.ogg"}));
}

TEST_F(FirstBgLayerTest, ReportsItsPageOnEnteringAndLeavingAndPreloadsAdvertsOnceBuilt) {
  JniService::isKTOn = true;
  engine::jni::JniHelper::getRecordingHost()->clearCalls();
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(pageAndAdvertCalls(),
            (std::vector<std::string>{
                "requestInterstitial \"main\"", "requestInterstitial \"weapon\"",
                "requestInterstitial \"map\"", "onUMPage \"FirstBgLayerPage\" true"}));
  std::vector<float> stops;
  ASSERT_GT(framesUntilReady(start, stops), 0);

  engine::jni::JniHelper::getRecordingHost()->clearCalls();
  // The effects stop before the page is reported as left: count the host's calls at the stop.
  const int looping = SoundService::getInstance()->playEffect("zy_button", true);
  ASSERT_NE(looping, SoundService::kNoSound);
  int callsAtStop = -1;
  engine::AudioEngine::getInstance()->setListener([&](const engine::AudioEvent& event) {
    if (event.kind == engine::AudioEventKind::Stopped && event.id == looping)
      callsAtStop = static_cast<int>(pageAndAdvertCalls().size());
  });
  tap();
  engine::AudioEngine::getInstance()->setListener(nullptr);
  ASSERT_NE(dynamic_cast<MainLayer*>(runningLayer()), nullptr);
  EXPECT_EQ(pageAndAdvertCalls(), (std::vector<std::string>{"onUMPage \"FirstBgLayerPage\" false",
                                                            "onUMPage \"MainLayerPage\" true"}));
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isPlaying(looping));
  EXPECT_EQ(callsAtStop, 0);
  EXPECT_TRUE(SoundService::getInstance()->isBackgroundMusicPlaying());
  JniService::isKTOn = false;
}

// On the 800 x 480 view: the placed nodes take the big screen pair (2/3), the two nodes laid
// out across the width the width fit (800 / 1280).
TEST_F(FirstBgLayerTest, FitsItsNodesToTheScreen) {
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  struct Case {
    const char* member;
    float scale;
  };
  const Case cases[] = {{"armatureNode", 2.0f / 3.0f},
                        {"upNode", 2.0f / 3.0f},
                        {"middleNode", 0.625f},
                        {"codeNode", 0.625f},
                        {"spriteNode", 1.0f}};
  for (const Case& c : cases) {
    engine::Node* node = start->getNodeFromMap(c.member);
    ASSERT_NE(node, nullptr) << c.member;
    EXPECT_FLOAT_EQ(node->getScaleX(), c.scale) << c.member;
    EXPECT_FLOAT_EQ(node->getScaleY(), c.scale) << c.member;
  }
}

// The licence number node is shown only when the property "banzhu" is non-zero.
struct LicenceCase {
  const char* name;
  const char* properties;
  bool visible;
};

void PrintTo(const LicenceCase& licenceCase, std::ostream* out) {
  *out << licenceCase.name;
}

class FirstBgLicenceTest : public FirstBgLayerTest,
                           public ::testing::WithParamInterface<LicenceCase> {};

TEST_P(FirstBgLicenceTest, CodeNodeFollowsBanzhu) {
  ASSERT_TRUE(testing_support::writeProperties(GetParam().properties));
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  engine::Node* code = start->getNodeFromMap("codeNode");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->isVisible(), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Properties, FirstBgLicenceTest,
                         ::testing::Values(LicenceCase{"Off", "banzhu=0\n", false},
                                           LicenceCase{"On", "banzhu=1\n", true},
                                           LicenceCase{"AnyNonZero", "banzhu=7\n", true},
                                           LicenceCase{"Missing", "code_type=0\n", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The title waits while loading and moves at 100 %; the logo switches to its second movement
// once a loop of its first completes.
TEST_F(FirstBgLayerTest, TheTitleMovesOnceLoadedAndTheLogoSwitchesAfterItsFirstLoop) {
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  engine::Armature* title = start->getTitleArmature();
  engine::Armature* logo = start->getLogoArmature();
  ASSERT_NE(title, nullptr);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(title->getParent(), start->getNodeFromMap("armatureNode"));
  EXPECT_EQ(logo->getParent(), start->getNodeFromMap("upNode"));
  EXPECT_FALSE(title->getAnimation()->isPlaying()) << "still while loading";
  EXPECT_EQ(logo->getAnimation()->getCurrentMovementID(), "intro");
  frames(120);
  EXPECT_EQ(logo->getAnimation()->getCurrentMovementID(), "shine");
  std::vector<float> stops;
  ASSERT_GT(framesUntilReady(start, stops), 0);
  EXPECT_TRUE(title->getAnimation()->isPlaying());
}

// The gun step loads each gun's reveal of its level's stage (1 up to level 2, 3 from level 5),
// the knife step each knife's; a player without weapon rows loads none and still finishes.
struct GunStageCase {
  const char* name;
  int level;
  const char* loaded;
  const char* notLoaded;
};

void PrintTo(const GunStageCase& c, std::ostream* out) {
  *out << c.name;
}

class FirstBgGunStageTest : public FirstBgLayerTest,
                            public ::testing::WithParamInterface<GunStageCase> {};

TEST_P(FirstBgGunStageTest, LoadsTheRevealOfTheGunsStage) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE PlayerWeapons SET level = " + std::to_string(GetParam().level) + " WHERE id = 10",
      false, false, false));
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  std::vector<float> stops;
  ASSERT_GT(framesUntilReady(start, stops), 0);
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  EXPECT_TRUE(armatures->hasArmatureData(GetParam().loaded));
  EXPECT_FALSE(armatures->hasArmatureData(GetParam().notLoaded));
  EXPECT_TRUE(armatures->hasArmatureData("wuqi_jinzhan_210")) << "the knife's reveal";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FirstBgGunStageTest,
    ::testing::Values(GunStageCase{"Level2", 2, "wuqi_qiang_10_1", "wuqi_qiang_10_3"},
                      GunStageCase{"Level5", 5, "wuqi_qiang_10_3", "wuqi_qiang_10_1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstBgLayerTest, APlayerWithoutWeaponRowsLoadsNoneAndStillFinishes) {
  ASSERT_TRUE(
      DataBaseService::getInstance()->execSql("DELETE FROM PlayerWeapons", false, false, false));
  testing_support::LogCapture log;
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  std::vector<float> stops;
  ASSERT_GT(framesUntilReady(start, stops), 0);
  EXPECT_TRUE(log.contains("the armatures of 0 guns are loaded"));
  EXPECT_TRUE(log.contains("the armatures of 0 knives are loaded"));
}

// A title or logo file without its armature leaves that node empty; loading still finishes and
// the first touch opens the lobby.
struct MissingArmatureCase {
  const char* name;
  const char* file;
  const char* node;
  bool titleMissing;
};

void PrintTo(const MissingArmatureCase& c, std::ostream* out) {
  *out << c.name;
}

class FirstBgMissingArmatureTest : public FirstBgLayerTest,
                                   public ::testing::WithParamInterface<MissingArmatureCase> {};

TEST_P(FirstBgMissingArmatureTest, LeavesItsNodeEmptyAndLoadingGoesOn) {
  const MissingArmatureCase& c = GetParam();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string path = testing_support::writableDir() + "Resources/" + c.file;
  ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/') + 1)));
  ASSERT_TRUE(files->writeStringToFile("{\"armature_data\": []}", path));
  testing_support::expectErrorLog(c.file);
  testing_support::LogCapture log;
  FirstBgLayer* start = showStartScreen();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->getTitleArmature() == nullptr, c.titleMissing);
  EXPECT_EQ(start->getLogoArmature() == nullptr, !c.titleMissing);
  EXPECT_EQ(start->getNodeFromMap(c.node)->getChildrenCount(), 0u) << c.node;
  std::vector<float> stops;
  ASSERT_GT(framesUntilReady(start, stops), 0);
  EXPECT_TRUE(log.contains(c.file)) << "logged";
  tap();
  EXPECT_NE(dynamic_cast<MainLayer*>(runningLayer()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FirstBgMissingArmatureTest,
    ::testing::Values(
        MissingArmatureCase{"Title", "armature/shouye/shouye.ExportJson", "armatureNode", true},
        MissingArmatureCase{"Logo", "armature/logo/logo.ExportJson", "upNode", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
