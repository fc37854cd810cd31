/*
 * Launches the application delegate, sends it to the background and back, and reads from the
 * shared services what that changed: start-up values, registered presenters, calls to the Java
 * side, the running scene, music and pause state. The base fixture spoils the start-up values
 * first, launch() then runs the delegate, and runFrame() steps the director once, which a new
 * scene needs before it counts as running. Properties are written before launch(), since the
 * launch reads them. The lifecycle fixtures build on a launched app with music playing, and the
 * last one also searches the scene for the pause dialog.
 */
#include "AppDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/ClaimServices.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/MessagePresenter.h"
#include "Dao/RankList.h"
#include "Dao/WeaponCoefficients.h"
#include "GameUI/Layer/Main/LogoLayer.h"
#include "GameUI/Layer/Setting/SetDialog.h"
#include "GameUI/Presenter/GoodsDialogPresenter.h"
#include "GameUI/Presenter/MainLayerMaker.h"
#include "GameUI/Presenter/RoleWeapons.h"
#include "GameUI/Presenter/ToastPresenter.h"
#include "GameUI/Presenter/VipUpDialogPresenter.h"
#include "Service/DataBase/PropertiesBuildChannel.h"
#include "Service/Game/ClaimServicesBridge.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GameStageInPlay.h"
#include "Service/Game/GuideServiceProgress.h"
#include "Service/Game/PlayerServiceBalances.h"
#include "Service/Game/PlayerServiceSlots.h"
#include "Service/Game/SceneSwitchRefresh.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiGameDate.h"
#include "Service/Game/UiNewWeaponsHold.h"
#include "Service/Language/LanguageService.h"
#include "Service/Language/LanguageServiceLanguage.h"
#include "Util/GameDateSource.h"
#include "Util/LobbyMaker.h"
#include "Util/SceneSwitchListener.h"
#include "engine/base/FileCipher.h"
#include "engine/base/FileUtils.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/GLView.h"
#include "engine/platform/ShaderCache.h"
#include "engine/platform/TextureSettings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using engine::Director;
using engine::FileUtils;
using engine::GLContextAttrs;
using engine::GLView;
using engine::PixelFormat;
using engine::TextureSettings;

// A fixed step in seconds, so the frames a test runs do not depend on real time.
constexpr float kFrame = 1.0f / 60.0f;

// Starts every launch from values other than the ones the launch sets, so that each value
// the test reads back was set by the launch.
class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GLContextAttrs unset;
    // Zero differs from the default attributes in every field, and the launch is expected to bring
    // those defaults back.
    unset.redBits = unset.greenBits = unset.blueBits = unset.alphaBits = 0;
    unset.depthBits = unset.stencilBits = 0;
    GLView::setGLContextAttrs(unset);
    Director::getInstance()->setDisplayStats(true);
    TextureSettings::setPVRImagesHavePremultipliedAlpha(false);
    TextureSettings::setDefaultPixelFormat(PixelFormat::RGBA8888);
    FileUtils::getInstance()->setSearchPaths({"elsewhere"});
  }

  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
  // failed launch still run and may fail as well.
  void launch() { ASSERT_TRUE(app_.launch()); }
  static void runFrame() { Director::getInstance()->mainLoop(kFrame); }

  // The names of the bridge methods called; a call to any other class or with arguments is
  // listed whole.
  static std::vector<std::string> javaMethodsCalled() {
    // Keeps the recorded order and any repeats, so comparing the whole list also catches a call
    // made twice, made too early or not expected at all.
    std::vector<std::string> names;
    for (const auto& call : engine::jni::JniHelper::getRecordingHost()->getCalls()) {
      const bool plain = call.method.className == "com/varnok/service/JniService" &&
                         call.method.signature == "()V" && call.arguments.empty();
      names.push_back(plain ? call.method.methodName : call.text());
    }
    return names;
  }

  static bool logoSceneIsRunning() {
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    // The logo layer has to be the only child: a scene with something beside it does not count,
    // and neither does having no running scene yet.
    return scene && scene->getChildrenCount() == 1 &&
           dynamic_cast<LogoLayer*>(scene->getChildren().front()) != nullptr;
  }

  AppDelegate app_;
};

TEST_F(AppDelegateTest, LaunchSetsTheStartUpValues) {
  launch();
  EXPECT_EQ(GLView::getGLContextAttrs(), GLContextAttrs());  // 8 8 8 8, depth 24, stencil 8
  // The order is part of the check. The writable folder comes before the package, so the launch
  // must list its Resources folder first.
  const std::vector<std::string> paths = {testing_support::writableDir() + "Resources/",
                                          "Resources/"};
  EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(), paths);
  EXPECT_FALSE(Director::getInstance()->isDisplayStats());
  // No view is set before this launch, so the one found here was made by the launch.
  // ThePlatformsViewIsKept covers the other case.
  GLView* view = Director::getInstance()->getOpenGLView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getViewName(), "Cpp Empty Test");
  EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(800.0f, 480.0f));
  EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
  EXPECT_TRUE(TextureSettings::isPVRImagesHavePremultipliedAlpha());
  EXPECT_EQ(TextureSettings::getDefaultPixelFormat(), PixelFormat::AUTO);
  EXPECT_FALSE(FileUtils::getInstance()->isEncryptedImageReading());
  EXPECT_FALSE(FileUtils::getInstance()->isEncryptedMapReading());
  EXPECT_EQ(LanguageService::getInstance()->getLanguage(), 1);
  EXPECT_EQ(LanguageService::getInstance()->getNation(), 30);
}

TEST_F(AppDelegateTest, LaunchRegistersTheScreensThatPresentTheRules) {
  launch();
  // Compared by address: the registered presenter has to be the singleton itself, not just an
  // object of the same class.
  EXPECT_EQ(GoodsPresenter::registered(), GoodsDialogPresenter::getInstance());
  EXPECT_EQ(MessagePresenter::registered(), ToastPresenter::getInstance());
  EXPECT_EQ(ClaimServices::registered(), ClaimServicesBridge::getInstance());
  EXPECT_EQ(VipUpPresenter::registered(), VipUpDialogPresenter::getInstance());
}

// The test main registers the seams as well: each is taken away first, so that only the launch
// can give it back.
TEST_F(AppDelegateTest, LaunchRegistersTheSeamsOfTheLayers) {
  // Registering null removes the presenter. A seam the launch forgets would then still read null
  // and fail its own line below.
  LobbyMaker::registerPresenter(nullptr);
  SceneSwitchListener::registerPresenter(nullptr);
  GameDateSource::registerPresenter(nullptr);
  SaveDictionary::registerPresenter(nullptr);
  BuildChannel::registerPresenter(nullptr);
  CurrentLanguage::registerPresenter(nullptr);
  StageInPlay::registerPresenter(nullptr);
  PlayerBalances::registerPresenter(nullptr);
  GuideProgress::registerPresenter(nullptr);
  PlayerEquipment::registerPresenter(nullptr);
  NewWeaponsHold::registerPresenter(nullptr);
  BattleWeapons::registerPresenter(nullptr);
  WeaponFactors::registerPresenter(nullptr);
  launch();
  EXPECT_EQ(LobbyMaker::registered(), MainLayerMaker::getInstance());
  EXPECT_EQ(SceneSwitchListener::registered(), SceneSwitchRefresh::getInstance());
  EXPECT_EQ(GameDateSource::registered(), UiGameDate::getInstance());
  EXPECT_EQ(SaveDictionary::registered(), DictionaryDao::getInstance());
  EXPECT_EQ(BuildChannel::registered(), PropertiesBuildChannel::getInstance());
  EXPECT_EQ(CurrentLanguage::registered(), LanguageServiceLanguage::getInstance());
  EXPECT_EQ(StageInPlay::registered(), GameStageInPlay::getInstance());
  EXPECT_EQ(PlayerBalances::registered(), PlayerServiceBalances::getInstance());
  EXPECT_EQ(GuideProgress::registered(), GuideServiceProgress::getInstance());
  EXPECT_EQ(PlayerEquipment::registered(), PlayerServiceSlots::getInstance());
  EXPECT_EQ(NewWeaponsHold::registered(), UiNewWeaponsHold::getInstance());
  EXPECT_EQ(BattleWeapons::registered(), RoleWeapons::getInstance());
  EXPECT_EQ(WeaponFactors::registered(), WeaponCoefficients::getInstance());
}

TEST_F(AppDelegateTest, LogoSceneRunsFromTheFirstFrame) {
  launch();
  // The launch only hands the scene to the director. It becomes the running scene in the next main
  // loop step, so it is still null here.
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
  runFrame();
  EXPECT_TRUE(logoSceneIsRunning());
  EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(AppDelegateTest, LogoSceneReplacesARunningScene) {
  // A scene is already running before the launch. A count of 1 afterwards shows that the logo
  // scene took its place; pushing it on top would give 2.
  Director::getInstance()->runWithScene(engine::Scene::create());
  runFrame();
  launch();
  runFrame();
  EXPECT_TRUE(logoSceneIsRunning());
  EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(AppDelegateTest, ThePlatformsViewIsKept) {
  // The view is in place before the launch, as when the platform makes its own. The launch must
  // keep that object and still give it the design size and the policy.
  GLView* platformView = GLView::create("platform view");
  Director::getInstance()->setOpenGLView(platformView);
  launch();
  EXPECT_EQ(Director::getInstance()->getOpenGLView(), platformView);
  EXPECT_EQ(platformView->getDesignResolutionSize(), engine::Size(800.0f, 480.0f));
  EXPECT_EQ(platformView->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
}

TEST_F(AppDelegateTest, LaunchOpensNoDatabase) {
  launch();
  runFrame();
  // Looks for the files in the writable folder, where opening a database would leave one. The
  // first frame has run too, so the logo scene's start is covered along with the launch.
  for (const char* file : {"Grimwarden.db", "Grimwarden_info.db", "RankList.db"}) {
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(testing_support::writableDir() + file))
        << file;
  }
}

// What the launch asks the Java side, by the properties file.
struct QuestionCase {
  // Becomes the suffix of the test's name, where GoogleTest allows only letters, digits and
  // underscores, so it can hold no spaces.
  const char* name;
  const char* properties;
  std::vector<std::string> methods;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const QuestionCase& questionCase, std::ostream* out) {
  *out << questionCase.name;
}

class AppDelegateQuestionTest : public AppDelegateTest,
                                public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(AppDelegateQuestionTest, AsksTheJavaSideInOrder) {
  // The file has to exist before the launch, which reads the switch from it to decide what to ask.
  ASSERT_TRUE(testing_support::writeProperties(GetParam().properties));
  launch();
  EXPECT_EQ(javaMethodsCalled(), GetParam().methods);
}

// Only the language question depends on the property. Both 1 and -2 ask it, while 0 and a missing
// key leave it out. The country and the video question follow in each case. The missing-key case
// still writes a file with another key, so it tests an absent key and not an absent file.
INSTANTIATE_TEST_SUITE_P(
    Properties, AppDelegateQuestionTest,
    ::testing::Values(QuestionCase{"LanguageAsked",
                                   "open_language=1\n",
                                   {"getLocalLanguage", "getLocalCountry", "isTodayVideoOver"}},
                      QuestionCase{"AnyNonZeroAsks",
                                   "open_language=-2\n",
                                   {"getLocalLanguage", "getLocalCountry", "isTodayVideoOver"}},
                      QuestionCase{"LanguageNotAsked",
                                   "open_language=0\n",
                                   {"getLocalCountry", "isTodayVideoOver"}},
                      QuestionCase{"MissingKeyAsksNot",
                                   "code_type=0\n",
                                   {"getLocalCountry", "isTodayVideoOver"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppDelegateTest, MissingJavaMethodsAreSkipped) {
  // With no methods on the Java side, the calls are skipped without being recorded. The launch
  // must still succeed and reach the logo, so no answer from Java may be a condition for starting.
  engine::jni::JniHelper::getRecordingHost()->removeAllMethods();
  launch();
  runFrame();
  EXPECT_TRUE(javaMethodsCalled().empty());
  EXPECT_TRUE(logoSceneIsRunning());
}

// The switches for enciphered images and maps, by the properties file.
struct EncipherCase {
  const char* name;
  const char* properties;
  // The expected state of each switch is kept apart, so a case shows if one property also moves
  // the other switch.
  bool images;
  bool maps;
};

void PrintTo(const EncipherCase& encipherCase, std::ostream* out) {
  *out << encipherCase.name;
}

class AppDelegateEncipherTest : public AppDelegateTest,
                                public ::testing::WithParamInterface<EncipherCase> {};

TEST_P(AppDelegateEncipherTest, SwitchesTheLoader) {
  ASSERT_TRUE(testing_support::writeProperties(GetParam().properties));
  launch();
  EXPECT_EQ(FileUtils::getInstance()->isEncryptedImageReading(), GetParam().images);
  EXPECT_EQ(FileUtils::getInstance()->isEncryptedMapReading(), GetParam().maps);
}

// No key is written here, so the launch must leave the loader's own default alone and not replace
// it with an empty text.
TEST_F(AppDelegateTest, CipherKeyStaysTheDefaultWithoutAProperty) {
  launch();
  EXPECT_EQ(FileUtils::getInstance()->getCipherKey(), engine::FileCipher::kDefaultKey);
}

TEST_F(AppDelegateTest, CipherKeyComesFromTheProperties) {
  // The value has a space inside, which checks that the text after the equals sign is taken whole
  // and not cut at the first blank.
  ASSERT_TRUE(testing_support::writeProperties("useEncMap=1\nencKey=other key\n"));
  launch();
  EXPECT_EQ(FileUtils::getInstance()->getCipherKey(), "other key");
}

// Any non-zero number switches reading on: 7 and -1 count, and so does 1 after a leading blank.
// Words such as "on" or "yes" are read as 0 and leave it off, just as missing keys do.
INSTANTIATE_TEST_SUITE_P(
    Properties, AppDelegateEncipherTest,
    ::testing::Values(EncipherCase{"BothOff", "useEncImage=0\nuseEncMap=0\n", false, false},
                      EncipherCase{"ImagesOnly", "useEncImage=1\nuseEncMap=0\n", true, false},
                      EncipherCase{"MapsOnly", "useEncImage=0\nuseEncMap=7\n", false, true},
                      EncipherCase{"BothOn", "useEncImage= 1\nuseEncMap=-1\n", true, true},
                      EncipherCase{"TextIsZero", "useEncImage=on\nuseEncMap=yes\n", false, false},
                      EncipherCase{"KeysMissing", "code_type=0\n", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Background and foreground, after a launch and the first frame, with the lobby music on.
class AppDelegateLifecycleTest : public AppDelegateTest {
 protected:
  // The base set-up has to come first, because it overwrites values the launch sets. The frame
  // then makes the logo scene the running one before the leaderboard and the music start.
  void SetUp() override {
    AppDelegateTest::SetUp();
    launch();
    runFrame();
    // Puts the leaderboard in its in-game state, so that a later false can only come from going to
    // the background and a later true from the return.
    RankList::getInstance()->inGame();
    sound()->playBackgroundMusic("bj_youxijiemian", true);
  }

  static SoundService* sound() { return SoundService::getInstance(); }
  static GameService* game() { return GameService::getInstance(); }
};

TEST_F(AppDelegateLifecycleTest, OutsideABattleTheSoundComesBack) {
  // The count goes on across launches and tests, so the tests compare it with this starting value:
  // one return to the foreground adds exactly one reload.
  const int reloads = engine::ShaderCache::getInstance()->getReloadCount();
  app_.applicationDidEnterBackground();
  EXPECT_FALSE(RankList::getInstance()->isInGame());
  EXPECT_FALSE(Director::getInstance()->isAnimationRunning());
  EXPECT_FALSE(sound()->isBackgroundMusicPlaying());
  EXPECT_FALSE(game()->getGameing());

  app_.applicationWillEnterForeground();
  EXPECT_TRUE(RankList::getInstance()->isInGame());
  EXPECT_TRUE(Director::getInstance()->isAnimationRunning());
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  // The same piece has to come back, not just some music.
  EXPECT_EQ(sound()->getBackgroundMusicName(), "bj_youxijiemian");
  EXPECT_EQ(engine::ShaderCache::getInstance()->getReloadCount(), reloads + 1);
}

TEST_F(AppDelegateLifecycleTest, InABattleTheBattlePausesAndTheSoundStaysOff) {
  // Starts a battle and reports its data as loaded. After both calls the battle counts as under
  // way, which makes the background pause it.
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  const int reloads = engine::ShaderCache::getInstance()->getReloadCount();
  app_.applicationDidEnterBackground();
  EXPECT_TRUE(game()->getGameing());
  EXPECT_TRUE(game()->getPause());
  EXPECT_FALSE(sound()->isBackgroundMusicPlaying());

  app_.applicationWillEnterForeground();
  EXPECT_TRUE(Director::getInstance()->isAnimationRunning());
  // The return starts the frames again but not the battle. The pause stays until the player ends
  // it, and the music stays off with it.
  EXPECT_TRUE(game()->getPause());
  EXPECT_FALSE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(engine::ShaderCache::getInstance()->getReloadCount(), reloads + 1);
}

// The battle's pause dialog on the running scene: how many there are, and its continue button.
class AppDelegatePauseDialogTest : public AppDelegateLifecycleTest {
 protected:
  // Looks only at the direct children of the running scene, which must exist. Both class and name
  // have to match, so a SetDialog under another name is not counted.
  static std::vector<SetDialog*> pauseDialogs() {
    std::vector<SetDialog*> dialogs;
    for (engine::Node* child : Director::getInstance()->getRunningScene()->getChildren()) {
      auto* dialog = dynamic_cast<SetDialog*>(child);
      if (dialog && dialog->getName() == "SetDialog")
        dialogs.push_back(dialog);
    }
    return dialogs;
  }
  // Searches depth first, the node itself before its children, and gives the first match or null
  // when the tree has none.
  static engine::ControlButton* continueButton(engine::Node* node) {
    // The name is tested only after the cast succeeds, so a node of another class with the same
    // name is passed over and its children are still searched.
    if (auto* button = dynamic_cast<engine::ControlButton*>(node);
        button && node->getName() == "continueButton") {
      return button;
    }
    for (engine::Node* child : node->getChildren()) {
      if (engine::ControlButton* found = continueButton(child))
        return found;
    }
    return nullptr;
  }
};

TEST_F(AppDelegatePauseDialogTest, InABattleTheBackgroundOpensOnePauseDialogThatResumes) {
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  // The loading screen the start showed is running.
  runFrame();
  app_.applicationDidEnterBackground();
  app_.applicationWillEnterForeground();
  runFrame();
  // The second trip to the background finds the dialog already open and the battle already paused.
  // It must not add another, hence exactly one dialog below.
  app_.applicationDidEnterBackground();
  app_.applicationWillEnterForeground();
  runFrame();
  ASSERT_EQ(pauseDialogs().size(), 1u);
  EXPECT_TRUE(game()->getPause());
  EXPECT_FALSE(sound()->isBackgroundMusicPlaying());

  engine::ControlButton* button = continueButton(pauseDialogs().front());
  ASSERT_NE(button, nullptr);
  // The event below is sent straight to the button and would reach a hidden one too, so its
  // visibility is checked separately.
  ASSERT_TRUE(button->isVisible());
  button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
  // The dialog is looked for only after another frame, which gives its removal time to take
  // effect.
  runFrame();
  EXPECT_TRUE(pauseDialogs().empty());
  EXPECT_TRUE(game()->getGameing());
  EXPECT_FALSE(game()->getPause());
  // In a battle the continue button brings the music back, whereas outside a battle the return to
  // the foreground is enough.
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(sound()->getBackgroundMusicName(), "bj_youxijiemian");
}

TEST_F(AppDelegatePauseDialogTest, OutsideABattleTheBackgroundOpensNoDialog) {
  app_.applicationDidEnterBackground();
  app_.applicationWillEnterForeground();
  // A dialog could also appear with the next frame, so one is run before checking that there is
  // none.
  runFrame();
  EXPECT_TRUE(pauseDialogs().empty());
  EXPECT_TRUE(logoSceneIsRunning());
}

TEST_F(AppDelegateLifecycleTest, FramesStopInTheBackground) {
  // A starting value, since the set-up has already run a frame.
  const auto frames = Director::getInstance()->getTotalFrames();
  app_.applicationDidEnterBackground();
  // The main loop is called here although the app is in the background. The total must stay the
  // same, so it is the director that holds back the frame and not the lack of a call.
  runFrame();
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames);
  app_.applicationWillEnterForeground();
  runFrame();
  // Exactly one more: the frame held back in the background is not made up for after the return.
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames + 1);
  EXPECT_TRUE(logoSceneIsRunning());
}

}  // namespace
