// The revival offer read from the package over a battle whose character died: its timeline by
// "playVedio" and the extra-time variant, the price, the video button after a video revival,
// a diamond revival paid once (too few diamonds leave it open over the mall), and a video that
// ends after its battle was left, which revives nobody.
#include "GameUI/Layer/Battle/ResurrectionDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Presenter/BattleOutcomeScreens.h"
#include "GameUI/Presenter/ToastPresenter.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Label.h"
#include "support/JavaCalls.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::javaCalled;
using testing_support::setDiamonds;
using EventType = engine::Control::EventType;

// Each test puts a new stage and character into the shared game service with play(), has die()
// raise the offer on the running scene, then presses controls by their screen-file names and reads
// back balances, battle state and the scene's children. A video's result arrives through the
// native callback "videoPlayOver", delivered by hand. The services are singletons, so SetUp fixes
// the clock, language and presenters, and TearDown ends the battle before taking them away. The
// parameterised suite at the end writes a properties file ahead of that setup and checks which
// timeline runs.
constexpr int kEnglish = 2;
constexpr int kMaxHp = 1000;

GameService* game() {
  return GameService::getInstance();
}

class ResurrectionDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    // Time read through GameClock stands still for the whole test; TearDown hands it back to the
    // system clock.
    GameClock::setFixedMillis(1000000);
    // videoAnswer() delivers through the native registry, so the handlers have to be registered
    // before a test can answer a video.
    JniService::registerNatives();
    // One test turns this flag on and TearDown does not put it back, so it is cleared at the start
    // of each test.
    JniService::setTodayVideoOver(false);
    LanguageService::getInstance()->setLanguage(kEnglish);
    MessagePresenter::registerPresenter(ToastPresenter::getInstance());
    BattleOutcomePresenter::registerPresenter(BattleOutcomeScreens::getInstance());
  }
  void TearDown() override {
    // The battle ends while its presenters are still registered; only afterwards are they replaced
    // with null and the clock released.
    game()->destroy(true);
    BattleOutcomePresenter::registerPresenter(nullptr);
    MessagePresenter::registerPresenter(nullptr);
    GameClock::useSystemClock();
    ScreenFileFixture::TearDown();
  }

  // Starts a battle of the given type with a target of 40 and a character at full health, 1000 of
  // 1000. The stage and the character go in before startGame(), and dataLoaded() follows it. A
  // test can call it again after destroy(true) to go on into a next battle.
  void play(CrossType type) {
    cross = engine::makeRef<CrossInfo>();
    cross->setId(1021);
    cross->setBcrossId(2);
    cross->setCrossType(type);
    cross->setTargetNum(40);
    // The game is handed raw pointers here and below; the fixture's own references keep the stage
    // and the character alive until the next play() or the end of the test.
    game()->setCrossInfo(cross.get());
    role = UserRole::create();
    role->setMaxHp(kMaxHp);
    role->setHp(kMaxHp);
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
  }

  // The character dies: the offer on the running scene, or null.
  ResurrectionDialog* die() {
    // The offer is asked for directly, without lowering the character's health, and one frame runs
    // before the scene is searched.
    game()->showResurrectionDialog();
    frame();
    return offer();
  }
  // Looks by type among the scene's direct children only. Null therefore means the offer is not on
  // the scene, even when a test still holds a reference to the dialog.
  static ResurrectionDialog* offer() {
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
      if (auto* found = dynamic_cast<ResurrectionDialog*>(child))
        return found;
    }
    return nullptr;
  }
  // Sends the touch-up event straight to the control, then runs one frame for its effects. A
  // failed ASSERT leaves only this helper, not the calling test, so the member's name is put in
  // the message.
  void press(ResurrectionDialog* dialog, const char* member) {
    auto* button = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap(member));
    ASSERT_NE(button, nullptr) << member;
    button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
    frame();
  }
  // The close button is not looked up as a member of its own: it is found by child name under
  // "closeNode", which is why press() cannot be used for it.
  void pressClose(ResurrectionDialog* dialog) {
    auto* close = dynamic_cast<engine::ControlButton*>(
        dialog->getNodeFromMap("closeNode")->getChildByName("closeButton"));
    ASSERT_NE(close, nullptr);
    close->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
    frame();
  }
  static std::string price(ResurrectionDialog* dialog) {
    auto* buy = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("buyControl"));
    auto* label =
        dynamic_cast<engine::Label*>(buy->getChildByTag(ResurrectionDialog::kPriceLabelTag));
    return label ? label->getString() : "<none>";
  }
  static engine::ControlButton* playButton(ResurrectionDialog* dialog) {
    return dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("playControl"));
  }
  void videoAnswer(bool watched) {
    ASSERT_TRUE(
        engine::jni::NativeRegistry::getInstance()->deliverNative("videoPlayOver", {watched}));
    frame();
  }

  engine::RefPtr<CrossInfo> cross;
  engine::RefPtr<UserRole> role;
};

TEST_F(ResurrectionDialogTest, ADiamondRevivalIsPaidOnceAndBringsTheGoods) {
  play(CROSS_TYPE_ENDLESS);
  setDiamonds(100);
  GoodsDao* goods = GoodsDao::getInstance();
  const int bags = goods->getGamePlayerPropsNumById(GoodsDao::kBloodBag);
  // The reference keeps the dialog alive after it leaves the scene, which the second press on it
  // below depends on.
  engine::RefPtr<ResurrectionDialog> dialog = die();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(price(dialog.get()), "20");
  press(dialog.get(), "buyControl");
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 80);
  EXPECT_EQ(goods->getGamePlayerPropsNumById(GoodsDao::kBloodBag), bags + 2);
  EXPECT_FALSE(game()->getPause()) << "revived";
  EXPECT_EQ(offer(), nullptr) << "the offer went";
  EXPECT_TRUE(javaCalled("endless_resurgence"));
  // This button belongs to an offer already accepted and gone from the scene; the balance has to
  // stay at 100 - 20 = 80.
  press(dialog.get(), "buyControl");
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 80) << "a second press pays nothing";

  ResurrectionDialog* next = die();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(price(next), "40") << "an endless run's second revival";
}

TEST_F(ResurrectionDialogTest, TooFewDiamondsLeaveTheOfferOpenOverTheMall) {
  play(CROSS_TYPE_STORY);
  // One less than the 20 that the test above reads as a first price.
  setDiamonds(19);
  ResurrectionDialog* dialog = die();
  ASSERT_NE(dialog, nullptr);
  press(dialog, "buyControl");
  EXPECT_EQ(offer(), dialog);
  EXPECT_TRUE(game()->getFullStop()) << "nobody revived";
  bool mall = false;
  for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
    mall = mall || dynamic_cast<MallDialog*>(child) != nullptr;
  EXPECT_TRUE(mall);
}

// A second death after a video revival shows the video button grey and disabled, except in an
// endless run.
TEST_F(ResurrectionDialogTest, TheVideoButtonAfterAVideoRevival) {
  struct Case {
    CrossType type;
    bool enabled;
  };
  for (const Case& c : {Case{CROSS_TYPE_STORY, false}, Case{CROSS_TYPE_ENDLESS, true}}) {
    SCOPED_TRACE(c.type);
    play(c.type);
    ResurrectionDialog* first = die();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(playButton(first)->isEnabled());
    press(first, "playControl");
    // The press only starts the video; the free revival is counted and the offer goes once this
    // answer arrives.
    videoAnswer(true);
    EXPECT_EQ(game()->getReLiveFreeTime(), 1);
    EXPECT_EQ(offer(), nullptr);
    ResurrectionDialog* second = die();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(playButton(second)->isEnabled(), c.enabled);
    pressClose(second);
    // Ends this battle before the next case calls play(), because that case again expects exactly
    // one free revival after its own video.
    game()->destroy(true);
  }
}

TEST_F(ResurrectionDialogTest, TheVideoButtonHidesOnceTodaysVideosAreUsedUp) {
  play(CROSS_TYPE_STORY);
  // The flag has to be up before die() makes the offer. The button is then expected to be hidden,
  // not merely disabled as after a video revival.
  JniService::setTodayVideoOver(true);
  ResurrectionDialog* dialog = die();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(playButton(dialog)->isVisible());
}

// The close button waits while the video plays; a video that ends after its battle was left
// revives nobody in the next one.
TEST_F(ResurrectionDialogTest, AVideoEndingAfterItsBattleRevivesNobody) {
  play(CROSS_TYPE_STORY);
  ResurrectionDialog* dialog = die();
  ASSERT_NE(dialog, nullptr);
  press(dialog, "playControl");
  pressClose(dialog);
  EXPECT_EQ(offer(), dialog) << "closing waits for the video";
  // Leaves the battle with the video still unanswered, so the answer below reaches a different
  // battle from the one that asked for it.
  game()->destroy(true);
  play(CROSS_TYPE_STORY);
  // play() starts the character at 1000, where a wrongful revival might not show; from 0 a refill
  // would.
  role->setHp(0);
  videoAnswer(true);
  EXPECT_EQ(game()->getReLiveFreeTime(), 0);
  EXPECT_EQ(role->getHp(), 0) << "nobody revived";
}

// One row of the timeline table: playVideo is written to the properties file, timeVariant picks
// how near the stage is to its target, and the last two fields are the expected results.
struct TimelineCase {
  const char* name;
  int playVideo;
  bool timeVariant;
  const char* timeline;
  bool videoShown;
};

class ResurrectionDialogTimelineTest : public ResurrectionDialogTest,
                                       public ::testing::WithParamInterface<TimelineCase> {
 protected:
  void SetUp() override {
    // The properties file the game reads first, before anything has read the package's.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "playVedio=" + std::to_string(GetParam().playVideo) + "\n",
        testing_support::writableDir() + "property.properties"));
    ResurrectionDialogTest::SetUp();
  }
};

// The extra-time variant shows on a gust stage one short of its target.
TEST_P(ResurrectionDialogTimelineTest, TheTimelineFollowsTheVideoSwitchAndTheVariant) {
  play(CROSS_TYPE_GUST);
  // Of the target of 40, 39 leaves one to go and brings the extra-time variant, while 10 leaves
  // thirty and does not.
  game()->setTargetNowSize(GetParam().timeVariant ? 39 : 10);
  ResurrectionDialog* dialog = die();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->isTimeVariant(), GetParam().timeVariant);
  EXPECT_EQ(dialog->getCCBAnimationManager()->getRunningSequenceName(), GetParam().timeline);
  EXPECT_EQ(playButton(dialog)->isVisibleInTree(), GetParam().videoShown);
}

// The four rows are every pairing of the two switches. In the expected names "_time" goes with the
// variant and "_Play" with the video switch at 1.
INSTANTIATE_TEST_SUITE_P(
    Timelines, ResurrectionDialogTimelineTest,
    ::testing::Values(TimelineCase{"video", 1, false, "tlBuy_Play", true},
                      TimelineCase{"noVideo", 0, false, "tlBuy", false},
                      TimelineCase{"videoAndTime", 1, true, "tlBuy_time_Play", true},
                      TimelineCase{"noVideoWithTime", 0, true, "tlBuy_time", false}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) { return info.param.name; });

}  // namespace
