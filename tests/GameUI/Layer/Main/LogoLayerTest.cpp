// The logo screen: the logo pictures of the properties with their waits, then the start-up
// sequence and where it leads: the first run's tutorial battle, the start screen, or the
// failure shown on the logo screen when the databases cannot be opened.
#include "GameUI/Layer/Main/LogoLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Dao/RankList.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Layer/Main/FirstBgLayer.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/DataBase.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

// Turns the seconds of the cases into frame counts: a wait of 3.5 s is 210 frames.
constexpr int kFramesPerSecond = 60;

// The search paths of the launch (the writable folder's "Resources" first), an optional
// properties file there, and a logo screen in a scene of its own.
class LogoLayerTest : public engine_testing::RunningScene {
 protected:
  // The base set-up comes first. The writable folder precedes the packaged "Resources" in the
  // list, so a properties file written by a test is found before a packaged one of the same name.
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({testing_support::writableDir() + "Resources", "Resources"});
  }

  // Gives back a plain pointer: the logo belongs to its scene, so a caller that reads it after
  // start-up has replaced that scene must hold a RefPtr. The check is EXPECT with an explicit
  // return because the ASSERT macros cannot be used in a function that returns a value.
  LogoLayer* showLogo() {
    LogoLayer* logo = LogoLayer::create();
    EXPECT_NE(logo, nullptr);
    if (!logo)
      return nullptr;
    engine::Scene* logoScene = engine::Scene::create();
    logoScene->addChild(logo);
    director->replaceScene(logoScene);
    return logo;
  }

  // The half rounds to the nearest frame, since the cast alone cuts off: 1.0 s gives 60.5 and so
  // 60 frames, and a product just under a whole number does not lose a frame.
  void runSeconds(float seconds) { frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }

  // The frames run until the start-up sequence begins (it starts the play-time count);
  // -1 when it has not begun within the limit.
  int framesUntilStartUp(int limit) {
    // Counts from 1 and looks after each frame, so the result is the number of frames run,
    // including the one in which start-up began. A success is therefore at least 1, and callers
    // test for a result above 0.
    for (int frame = 1; frame <= limit; ++frame) {
      this->frame();
      if (RankList::getInstance()->isInGame())
        return frame;
    }
    return -1;
  }

  // The layer the running scene holds (the first child), or null.
  engine::Node* runningLayer() const {
    // The null result for a missing or empty scene can go straight into a dynamic_cast, which then
    // yields null too, so callers need one check for both "no layer" and "another layer".
    engine::Scene* running = director->getRunningScene();
    return running && running->getChildrenCount() > 0 ? running->getChildren().front() : nullptr;
  }
};

// The logo entries and how long they keep the start-up sequence waiting.
struct LogoCase {
  const char* name;
  const char* properties;
  // The entries as the logo screen keeps them: split at the semicolons, empty ones dropped, and
  // picture and seconds still joined by their comma.
  std::vector<std::string> items;
  // The sum of the waits that count, 1.5 + 2 = 3.5 for two entries. It is not always derived from
  // the items: code types 3 and 5 have no items and still wait 1 s.
  float secondsUntilStartUp;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const LogoCase& logoCase, std::ostream* out) {
  *out << logoCase.name;
}

class LogoSequenceTest : public LogoLayerTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoSequenceTest, WaitsForEveryEntryThenStartsUp) {
  // The properties must be on disk before the logo screen is created, as its entries are compared
  // below before any further frame is run.
  ASSERT_TRUE(testing_support::writeProperties(GetParam().properties));
  // Held: start-up replaces the logo scene, and the counts are read after that.
  engine::RefPtr<LogoLayer> logo = showLogo();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->getItems(), GetParam().items);
  // Each wait ends in the frame after its scheduling, so every entry may add a frame.
  const int expected = static_cast<int>(GetParam().secondsUntilStartUp * kFramesPerSecond);
  // One frame for each entry and three to spare. With two entries and 3.5 s, expected is 210 and
  // slack is 5, so a start in frames 210 to 215 passes.
  const int slack = static_cast<int>(GetParam().items.size()) + 3;
  // The limit lies ten frames beyond the accepted range, so a slightly late start is reported with
  // its frame number and not just as -1.
  const int started = framesUntilStartUp(expected + slack + 10);
  // This also catches a start-up that never came: -1 is below every expected value, even the 0 of
  // the cases without a wait.
  EXPECT_GE(started, expected);
  EXPECT_LE(started, expected + slack);
  // The count has to reach the number of entries, which shows that entries without a picture or a
  // usable wait are stepped through as well.
  EXPECT_EQ(logo->getCount(), GetParam().items.size());
}

INSTANTIATE_TEST_SUITE_P(
    Properties, LogoSequenceTest,
    ::testing::Values(
        LogoCase{"CodeType3ShowsNoLogo", "code_type=3\nlogos=ui/logo/logo_CH.png,2\n", {}, 1.0f},
        LogoCase{"CodeType5ShowsNoLogo", "code_type=5\nlogos=ui/logo/logo_CH.png,2\n", {}, 1.0f},
        LogoCase{"EmptyLogos", "code_type=0\nlogos=\n", {}, 0.0f},
        LogoCase{"NoLogosKey", "open_language=0\n", {}, 0.0f},
        LogoCase{"PngThenJpeg",
                 "logos=ui/logo/logo_CH.png,1.5;ui/logo/logo_CH.jpg,2\n",
                 {"ui/logo/logo_CH.png,1.5", "ui/logo/logo_CH.jpg,2"},
                 3.5f},
        LogoCase{"EmptyEntriesAreDropped",
                 "logos=;;ui/logo/logo_CH.png,0.5;;\n",
                 {"ui/logo/logo_CH.png,0.5"},
                 0.5f},
        LogoCase{"MissingNegativeOrWordySecondsWaitNothing",
                 "logos=ui/logo/logo_CH.png;ui/logo/logo_CH.png,-3;ui/logo/logo_CH.png,soon\n",
                 {"ui/logo/logo_CH.png", "ui/logo/logo_CH.png,-3", "ui/logo/logo_CH.png,soon"},
                 0.0f},
        LogoCase{"EntryWithoutAPictureStillWaits",
                 "logos=,0.5;ui/logo/logo_CH.png,0.5\n",
                 {",0.5", "ui/logo/logo_CH.png,0.5"},
                 1.0f},
        LogoCase{"SamePictureTwice",
                 "logos=ui/logo/logo_CH.png,0.5;ui/logo/logo_CH.png,0.5\n",
                 {"ui/logo/logo_CH.png,0.5", "ui/logo/logo_CH.png,0.5"},
                 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogoLayerTest, PngEntryShowsItsPictureAtTheCentreAndOtherNamesShowNothing) {
  ASSERT_TRUE(
      testing_support::writeProperties("logos=ui/logo/logo_CH.png,1.5;ui/logo/logo_CH.jpg,2\n"));
  LogoLayer* logo = showLogo();
  ASSERT_NE(logo, nullptr);
  // One second falls within the first entry's 1.5 s. The second run below ends at 2 s, inside the
  // JPEG entry's wait, which lasts from 1.5 s to 3.5 s.
  runSeconds(1.0f);
  ASSERT_EQ(logo->getChildrenCount(), 1u);
  auto* picture = dynamic_cast<engine::Sprite*>(logo->getChildren().front());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getResourceName(), "ui/logo/logo_CH.png");
  EXPECT_FALSE(picture->isShowingPlaceholder());
  // The centre of an 800 by 480 screen.
  EXPECT_EQ(picture->getPosition(), engine::Vec2(400, 240));
  runSeconds(1.0f);
  EXPECT_EQ(logo->getChildrenCount(), 0u) << "the JPEG entry clears the screen and shows nothing";
  // The JPEG entry shows nothing but still holds start-up back, so at 2 s the play-time count is
  // not yet running.
  EXPECT_FALSE(RankList::getInstance()->isInGame());
}

// Where the start-up sequence leads, by the tutorial's saved progress and the developer
// switch that closes the tutorial.
struct OutcomeCase {
  const char* name;
  const char* properties;
  // The progress saved before the logo is shown; 0 leaves the guide's row as it is.
  int firstGuideIndex;
  bool tutorial;
};

void PrintTo(const OutcomeCase& outcomeCase, std::ostream* out) {
  *out << outcomeCase.name;
}

class LogoOutcomeTest : public LogoLayerTest, public ::testing::WithParamInterface<OutcomeCase> {};

// The battle's screens for the length of a test.
struct BattleScreensRegistered {
  // Registration is tied to the object's life, so the presenter is taken out again even when an
  // ASSERT leaves the test early, and the next test does not inherit it.
  BattleScreensRegistered() {
    BattleScenePresenter::registerPresenter(BattleScreensPresenter::getInstance());
  }
  ~BattleScreensRegistered() { BattleScenePresenter::registerPresenter(nullptr); }
};

TEST_P(LogoOutcomeTest, LeadsToTheTutorialOrTheStartScreen) {
  // Needs a name: an unnamed temporary would unregister the screens at the end of this statement,
  // before the tutorial battle is loaded.
  const BattleScreensRegistered screens;
  ASSERT_TRUE(testing_support::writeProperties(GetParam().properties));
  // The progress has to be saved before the logo screen runs, because start-up chooses its way by
  // it.
  if (GetParam().firstGuideIndex != 0) {
    auto* guide = static_cast<Guide*>(
        DataBaseService::getInstance()->findUniqueByProperty(Guide::CLAZZ, "id", 1, nullptr, true));
    ASSERT_NE(guide, nullptr);
    guide->setGuideindex(GetParam().firstGuideIndex);
    ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(guide, true, true));
  }
  ASSERT_NE(showLogo(), nullptr);
  ASSERT_GT(framesUntilStartUp(kFramesPerSecond), 0);
  // Long enough for the tutorial battle to load behind the loading screen.
  frames(kFramesPerSecond);

  GameService* game = GameService::getInstance();
  EXPECT_EQ(game->getGameing(), GetParam().tutorial);
  EXPECT_EQ(GuideService::getInstance()->isGuiding(1, -1), GetParam().tutorial);
  if (GetParam().tutorial) {
    ASSERT_NE(game->getCrossInfo(), nullptr);
    EXPECT_EQ(game->getCrossInfo()->getBcrossId(), 0);
    EXPECT_EQ(game->getCrossInfo()->getMcrossId(), 0);
    EXPECT_EQ(game->getCrossInfo()->getScrossId(), 0);
    ASSERT_NE(game->getCrossmapInfo(), nullptr);
    // The map's id is ten times the stage's id, so a stage with id 7 would need map 70.
    EXPECT_EQ(game->getCrossmapInfo()->getId(), game->getCrossInfo()->getId() * 10);
    EXPECT_NE(dynamic_cast<GameLayer*>(runningLayer()), nullptr);
  } else {
    auto* start = dynamic_cast<FirstBgLayer*>(runningLayer());
    ASSERT_NE(start, nullptr);
    for (const char* member : {"upNode", "middleNode", "armatureNode", "spriteNode", "codeNode"}) {
      EXPECT_NE(start->getNodeFromMap(member), nullptr) << member;
    }
    EXPECT_EQ(SoundService::getInstance()->getBackgroundMusicName(), FirstBgLayer::kTitleTrack);
    // The start screen has taken the logo's place; a pushed screen would make the count 2.
    EXPECT_EQ(director->getSceneCount(), 1u);
  }
}

// The first and last rows share the guide index 0 and differ only in the switch, so the last one
// shows that the switch alone keeps the tutorial away.
INSTANTIATE_TEST_SUITE_P(
    Progress, LogoOutcomeTest,
    ::testing::Values(OutcomeCase{"FirstRunPlaysTheTutorial", "logos=\n", 0, true},
                      OutcomeCase{"ReturningPlayerSeesTheStartScreen", "logos=\n", 3, false},
                      OutcomeCase{"ClosedTutorialSeesTheStartScreen",
                                  "logos=\ndebug_closeGuide=1\n", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogoLayerTest, FirstStartUpCopiesTheDataBasesAndMigratesTheSave) {
  ASSERT_TRUE(testing_support::writeProperties("logos=\n"));
  ASSERT_NE(showLogo(), nullptr);
  ASSERT_GT(framesUntilStartUp(kFramesPerSecond), 0);
  // Asks for regular files, as a mere existence check would also accept a directory of that name.
  for (const char* file : {"Grimwarden.db", "Grimwarden_info.db", "RankList.db"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(testing_support::writableDir() + file)) << file;
  }
  auto* version = static_cast<DataBase*>(DataBaseService::getInstance()->findUniqueByProperty(
      DataBase::CLAZZ, "id", 1, nullptr, true));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->getVersion(), 1);
  EXPECT_FALSE(DataBaseService::getInstance()->checkVersion());
}

TEST_F(LogoLayerTest, UnopenableDataBaseIsShownAndStartUpStops) {
  // The expected errors are announced before start-up, the step that logs them.
  testing_support::expectErrorLog("shibai");
  testing_support::expectErrorLog("no open database for");
  testing_support::expectErrorLog("start-up stopped");
  ASSERT_TRUE(testing_support::writeProperties("logos=\n"));
  // A directory under the database's name cannot be opened as a database file, which makes the
  // failure certain without touching permissions. It must exist before start-up runs.
  std::filesystem::create_directories(testing_support::writableDir() + "Grimwarden.db");
  testing_support::LogCapture log;
  LogoLayer* logo = showLogo();
  ASSERT_NE(logo, nullptr);
  // The play-time count starts before the failure stops the sequence, so this wait succeeds here
  // too.
  ASSERT_GT(framesUntilStartUp(kFramesPerSecond), 0);
  frames(kFramesPerSecond);

  // Only addresses are compared, and the ASSERT ends the test if another layer is running, so the
  // logo is not used below unless its scene still holds it.
  ASSERT_EQ(runningLayer(), logo);
  auto* label = dynamic_cast<engine::Label*>(logo->getChildByName(LogoLayer::kFailureLabelName));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), LogoLayer::kFailureText);
  EXPECT_TRUE(log.contains("start-up stopped")) << "the reason is logged";
  EXPECT_TRUE(log.contains("Grimwarden.db"));
  EXPECT_FALSE(GameService::getInstance()->getGameing());
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(-1, -1));
  EXPECT_FALSE(DataBaseService::getInstance()->isUsable());
}

TEST_F(LogoLayerTest, MissingTutorialStageLeadsToTheStartScreen) {
  ASSERT_TRUE(testing_support::writeProperties("logos=\n"));
  DataBaseService* dataBase = DataBaseService::getInstance();
  ASSERT_TRUE(dataBase->isUsable());
  // No migration, which would install a fresh configuration file.
  auto* version = static_cast<DataBase*>(
      dataBase->findUniqueByProperty(DataBase::CLAZZ, "id", 1, nullptr, true));
  ASSERT_NE(version, nullptr);
  // The same version that a first start-up leaves in the save.
  version->setVersion(1);
  ASSERT_TRUE(dataBase->saveOrUpdate(version, true, true));
  // Removes every stage whose bcrossId is 0, and with them the tutorial's stage 0-0-0. The
  // database must already be open, hence the check above.
  ASSERT_TRUE(dataBase->execSql("DELETE FROM CrossInfo WHERE bcrossId = 0", false, true, false));
  testing_support::LogCapture log;
  ASSERT_NE(showLogo(), nullptr);
  ASSERT_GT(framesUntilStartUp(kFramesPerSecond), 0);
  frames(2);

  EXPECT_NE(dynamic_cast<FirstBgLayer*>(runningLayer()), nullptr);
  EXPECT_FALSE(GameService::getInstance()->getGameing());
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(-1, -1));
  EXPECT_TRUE(log.contains("tutorial stage 0-0-0 is missing"));
}

}  // namespace
