// The prompt read from the package: the text and layout of each kind, the buy offers paid with
// diamonds or a video (in battle and out of it), the mall short of diamonds, the outlined
// button titles, the choices, and the guards that keep a prompt
// from buying twice or after it has gone.
#include "GameUI/Layer/Tips/PublicDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Presenter/ToastPresenter.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/JavaCalls.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::javaCalled;
using testing_support::javaHost;
using EventType = engine::Control::EventType;

// The expected texts in this file are the English ones, so the language has to be set before a
// prompt is made.
constexpr int kEnglish = 2;

// Tests open a prompt through showBuy or showGoto, press its buttons, then read what the callbacks
// left in `bought` or `choices`. Both lists grow by one entry per callback run, so a callback that
// runs twice shows as an extra entry.
class PublicDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    JniService::registerNatives();
    // The flag belongs to the class and outlives a test, so it is put back here; while it is true
    // a press on the video button plays nothing.
    JniService::setTodayVideoOver(false);
    LanguageService::getInstance()->setLanguage(kEnglish);
    MessagePresenter::registerPresenter(ToastPresenter::getInstance());
    // Cleared last, so that calls recorded while setting up do not count towards the playVideo and
    // event checks.
    javaHost()->clearCalls();
  }

  // A buy prompt on the running scene, as the callers add it; `bought` collects the amounts
  // its callback receives.
  PublicDialog* showBuy(EM_PUBLICDIALOG_TYPE kind, int amount, int price) {
    PublicDialog* dialog = PublicDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded with
    // EXPECT_NE and the null goes back to the caller, which asserts on it.
    if (!dialog)
      return nullptr;
    dialog->showBuy(kind, amount, price, [this](int got) { bought.push_back(got); });
    return added(dialog);
  }
  // A prompt with two choices instead of an offer. Its callbacks write the side that ran, so one
  // list shows both which choice was taken and how often.
  PublicDialog* showGoto(EM_PUBLICDIALOG_TYPE kind) {
    PublicDialog* dialog = PublicDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    if (!dialog)
      return nullptr;
    dialog->showGoto(
        kind, [this] { choices.push_back("left"); }, [this] { choices.push_back("right"); });
    return added(dialog);
  }
  // The reference is taken before the prompt joins the scene, and one frame runs so that the
  // caller looks at a prompt already on screen.
  PublicDialog* added(PublicDialog* dialog) {
    kept = dialog;  // so that it can be looked at after it closed
    SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, dialog,
                                                engine::Vec2(0, 0));
    frame();
    return dialog;
  }
  // Sends the release event straight to the control instead of a touch at a position. It therefore
  // still reaches a prompt that has left the scene, which the double-press and change-of-scene
  // tests depend on. A failed assertion here ends this helper, not the calling test.
  static void press(PublicDialog* dialog, const char* member) {
    auto* button = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap(member));
    ASSERT_NE(button, nullptr) << member;
    button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  }
  // The close button is found by its name under closeNode, not as a member of the prompt like the
  // buttons that press() handles.
  static void pressClose(PublicDialog* dialog) {
    auto* close = dynamic_cast<engine::ControlButton*>(
        dialog->getNodeFromMap("closeNode")->getChildByName("closeButton"));
    ASSERT_NE(close, nullptr);
    close->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  }
  // Plays the Java side's part: delivers the end of a video through the registered native, which
  // needs registerNatives to have run in SetUp. The delivery itself must succeed even when no
  // prompt is left to take the answer.
  void videoAnswer(bool watched) {
    ASSERT_TRUE(
        engine::jni::NativeRegistry::getInstance()->deliverNative("videoPlayOver", {watched}));
    frame();
  }
  // The calls depend on their order: the battle is started, told that its data is loaded, and then
  // paused. Tests use the pause flag afterwards to tell whether the prompt resumed the battle.
  static void pausedBattle() {
    GameService::getInstance()->startGame(false);
    GameService::getInstance()->dataLoaded(1.0f);
    GameService::getInstance()->setPause(true, true);
  }
  static std::string text(PublicDialog* dialog) {
    return dynamic_cast<engine::Label*>(dialog->getNodeFromMap("wordLabel"))->getString();
  }
  static bool visible(PublicDialog* dialog, const char* member) {
    return dialog->getNodeFromMap(member)->isVisibleInTree();
  }
  static int diamonds() { return PlayerService::getInstance()->getDiamond(); }
  // The stored balance, under the key "medal". Comparing it with diamonds() shows that a payment
  // was saved and not just taken from the count in memory.
  static int savedDiamonds() { return DictionaryDao::getInstance()->findIntValue("medal"); }

  // Keeps a closed prompt alive, so that its parent can be checked and its buttons pressed again.
  // Resetting it gives up this hold, after which the raw pointer a test got from showBuy must not
  // be used.
  engine::RefPtr<PublicDialog> kept;
  std::vector<int> bought;
  std::vector<std::string> choices;
};

TEST_F(PublicDialogTest, EachKindShowsItsTextAndLayout) {
  struct Case {
    EM_PUBLICDIALOG_TYPE kind;
    // Handed to the buy callback as it is. For a box it is the box id, which is why 812 does not
    // appear in that text.
    int amount;
    int price;
    std::string text;
    const char* timeline;  // the last one run, "" for none
    bool buy, play, left;  // which buttons show
  };
  const Case cases[] = {
      {EM_PUBLICDIALOG_TYPE_BULLET, 0, 20, "Out of ammunition! Refill every gun for 20 diamonds?",
       "tlBuy_Play", true, true, false},
      {EM_PUBLICDIALOG_TYPE_GRENADE, 5, 20, "Spend 20 diamonds on 5 grenades?", "tlBuy_Play", true,
       true, false},
      {EM_PUBLICDIALOG_TYPE_BLOOD_BAG, 5, 20, "Spend 20 diamonds on 5 blood bags?", "tlBuy_Play",
       true, true, false},
      {EM_PUBLICDIALOG_TYPE_BIG_SKILL, 2, 30, "Spend 30 diamonds on 2 big-skill charges?",
       "tlBuy_Play", true, true, false},
      {EM_PUBLICDIALOG_TYPE_OPEN_BOX, 812, 3,
       "Open the box now for 3 diamonds? (1 diamond for every 6 minutes left: 3 in all)", "", true,
       false, false},
      {EM_PUBLICDIALOG_TYPE_WORLD_BOSS_CD, 0, 40,
       "Spend 40 diamonds to end the cool-down and challenge the boss again?", "", true, false,
       false},
      {EM_PUBLICDIALOG_TYPE_NONE, 0, 0, "", "", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    PublicDialog* dialog = showBuy(c.kind, c.amount, c.price);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTag(), 5000);
    EXPECT_EQ(text(dialog), c.text);
    // The timeline may still be running or may have finished by now, so the two names are joined:
    // "tlBuy_Play" in one and nothing in the other gives "tlBuy_Play", and a kind without a
    // timeline gives "".
    EXPECT_EQ(dialog->getCCBAnimationManager()->getLastCompletedSequenceName() +
                  dialog->getCCBAnimationManager()->getRunningSequenceName(),
              c.timeline);
    EXPECT_EQ(visible(dialog, "buyControl"), c.buy);
    EXPECT_EQ(visible(dialog, "playControl"), c.play);
    EXPECT_EQ(visible(dialog, "leftControl"), c.left);
    // Clears the scene so that the next kind is not opened on top of this one.
    scene->removeAllChildren();
  }
  // The choice kinds show the left and right buttons in place of the buy button. Their wording is
  // not pinned here, just that there is some.
  for (EM_PUBLICDIALOG_TYPE kind :
       {EM_PUBLICDIALOG_TYPE_POWER, EM_PUBLICDIALOG_TYPE_VIP_SIGN, EM_PUBLICDIALOG_TYPE_TRY_GUN}) {
    SCOPED_TRACE(kind);
    PublicDialog* dialog = showGoto(kind);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(text(dialog).empty());
    EXPECT_TRUE(visible(dialog, "leftControl"));
    EXPECT_TRUE(visible(dialog, "rightControl"));
    EXPECT_FALSE(visible(dialog, "buyControl"));
    scene->removeAllChildren();
  }
}

TEST_F(PublicDialogTest, APlainMessageHasOneOkButtonThatRunsItsCallback) {
  PublicDialog* dialog = PublicDialog::createInstance();
  ASSERT_NE(dialog, nullptr);
  int done = 0;
  dialog->showMassage("Saved.", [&done] { ++done; });
  added(dialog);
  EXPECT_EQ(text(dialog), "Saved.");
  // The plain message reuses the buy button as its OK button, so the title to check is the label
  // tagged on buyControl.
  auto* okLabel = dynamic_cast<engine::Label*>(
      dialog->getNodeFromMap("buyControl")->getChildByTag(PublicDialog::kBuyLabelTag));
  ASSERT_NE(okLabel, nullptr);
  EXPECT_EQ(okLabel->getString(), LanguageService::getInstance()->getInternationString("sure"));
  const int before = diamonds();
  press(dialog, "buyControl");
  EXPECT_EQ(done, 1);
  EXPECT_EQ(diamonds(), before) << "OK spends nothing";
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(PublicDialogTest, ABattleOfferPaidTakesThePriceHandsOverTheAmountAndResumes) {
  struct Case {
    EM_PUBLICDIALOG_TYPE kind;
    int amount;
    // An event id looked for among the recorded Java calls; it differs for each of the three
    // kinds.
    const char* spendReason;
    const char* itemEvent;  // the goods text of event 810000
  };
  const Case cases[] = {{EM_PUBLICDIALOG_TYPE_BULLET, 0, "830000", "goodId,0,,"},
                        {EM_PUBLICDIALOG_TYPE_GRENADE, 5, "850000", "goodId,3,,"},
                        {EM_PUBLICDIALOG_TYPE_BLOOD_BAG, 5, "840000", "goodId,4,,"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    bought.clear();
    javaHost()->clearCalls();
    // Each round needs a battle of its own, because the purchase resumes it and the end of the
    // round destroys it.
    pausedBattle();
    const int before = diamonds();
    PublicDialog* dialog = showBuy(c.kind, c.amount, 20);
    ASSERT_NE(dialog, nullptr);
    press(dialog, "buyControl");
    EXPECT_EQ(diamonds(), before - 20);
    EXPECT_EQ(savedDiamonds(), before - 20);
    // The braces make a list with one element. For ammunition that is {0}, not an empty list: the
    // callback must run even though the amount is 0.
    EXPECT_EQ(bought, std::vector<int>{c.amount});
    EXPECT_FALSE(GameService::getInstance()->getPause());
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(javaCalled(c.spendReason)) << "the diamond spend is reported";
    // For grenades the text looked for is 810000 "goodId,3,, with the opening quote included, so
    // the goods text has to start right after the event id.
    EXPECT_TRUE(javaCalled(std::string("810000 \"") + c.itemEvent)) << "and the item bought";
    GameService::getInstance()->destroy(true);
    frame();
  }
}

TEST_F(PublicDialogTest, OpeningABoxEarlyCostsOneDiamondForEachStartedSixMinutes) {
  struct Case {
    int secondsLeft;
    int price;
  };
  // The values sit on both sides of the 360-second step: 360 seconds still cost 1 diamond, 361
  // already cost 2, and 3600 make ten full steps and cost 10.
  for (const Case& c : {Case{1, 1}, Case{360, 1}, Case{361, 2}, Case{3600, 10}}) {
    SCOPED_TRACE(c.secondsLeft);
    EXPECT_EQ(PublicDialog::openBoxPrice(c.secondsLeft), c.price);
  }
  javaHost()->clearCalls();
  const int before = diamonds();
  // The price is worked out from 361 seconds and comes to 2, while 812 is the box id and plays no
  // part in it.
  PublicDialog* dialog =
      showBuy(EM_PUBLICDIALOG_TYPE_OPEN_BOX, 812, PublicDialog::openBoxPrice(361));
  ASSERT_NE(dialog, nullptr);
  press(dialog, "buyControl");
  EXPECT_EQ(diamonds(), before - 2);
  EXPECT_EQ(bought, std::vector<int>{812}) << "the box id comes back";
  EXPECT_TRUE(javaCalled("780000"));
  // A box is reported as a spend but not as an item bought, unlike the battle offers.
  EXPECT_FALSE(javaCalled("810000"));
}

TEST_F(PublicDialogTest, CloseSpendsNothingAndResumesTheBattle) {
  pausedBattle();
  const int before = diamonds();
  PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_GRENADE, 5, 20);
  ASSERT_NE(dialog, nullptr);
  int closedCallbacks = 0;
  dialog->setCloseCallback([&closedCallbacks] { ++closedCallbacks; });
  pressClose(dialog);
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_EQ(diamonds(), before);
  EXPECT_TRUE(bought.empty());
  EXPECT_FALSE(GameService::getInstance()->getPause());
  // Gives up the test's hold on the closed prompt. The callback is counted after this and one more
  // frame, when the prompt has gone.
  kept.reset();
  frame();
  EXPECT_EQ(closedCallbacks, 1) << "the caller's close callback runs when the prompt goes";
}

TEST_F(PublicDialogTest, AWatchedVideoBuysWithoutDiamondsAndAFailedOneLetsThePlayerTryAgain) {
  pausedBattle();
  const int before = diamonds();
  PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_BLOOD_BAG, 5, 20);
  ASSERT_NE(dialog, nullptr);
  press(dialog, "playControl");
  // No answer has come yet, so this press must not start another video. The answer below, even a
  // failed one, makes the button work again.
  press(dialog, "playControl");
  EXPECT_EQ(javaHost()->countCalls("playVideo"), 1) << "the second press waits for the first video";
  videoAnswer(false);
  EXPECT_EQ(dialog->getParent(), scene) << "a failed video keeps the prompt";
  EXPECT_TRUE(bought.empty());
  // The battle stays paused for as long as the prompt is open; a failed video must not resume it.
  EXPECT_TRUE(GameService::getInstance()->getPause());

  press(dialog, "playControl");
  EXPECT_EQ(javaHost()->countCalls("playVideo"), 2);
  videoAnswer(true);
  EXPECT_EQ(bought, std::vector<int>{5});
  EXPECT_EQ(diamonds(), before);
  EXPECT_FALSE(GameService::getInstance()->getPause());
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(PublicDialogTest, TodaysVideosUsedUpLeaveTheVideoButtonUsable) {
  PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_BULLET, 0, 20);
  ASSERT_NE(dialog, nullptr);
  // Set after the prompt is on screen, so the prompt has to look at the flag when the button is
  // pressed, not when it is built.
  JniService::setTodayVideoOver(true);
  press(dialog, "playControl");
  EXPECT_EQ(javaHost()->countCalls("playVideo"), 0);
  JniService::setTodayVideoOver(false);
  press(dialog, "playControl");
  EXPECT_EQ(javaHost()->countCalls("playVideo"), 1) << "the refused press did not lock the button";
}

// Whatever the order of quick presses and video answers, one prompt buys once.
TEST_F(PublicDialogTest, TwoQuickPressesBuyOnce) {
  struct Case {
    const char* name;
    std::vector<const char*> steps;  // "pay", "video", "watched", "failed"
    // The price of 20 if paying came first, 0 if the watched video did. The amount handed over is
    // 5 in both cases.
    int diamondsSpent;
  };
  // In "video, then pay, then watched" the payment goes through while the video is pending and
  // costs 20; the watched answer that follows must not add a second 5 to `bought`. "video watched,
  // pay" is the reverse: the late payment must cost nothing.
  const Case cases[] = {
      {"pay twice", {"pay", "pay"}, 20},
      {"video twice, watched", {"video", "video", "watched"}, 0},
      {"video, then pay, then watched", {"video", "pay", "watched"}, 20},
      {"video failed, pay, a late watched video", {"video", "failed", "pay", "watched"}, 20},
      {"video watched, pay", {"video", "watched", "pay"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bought.clear();
    // Read again for each case, since the diamonds spent by earlier cases are not given back.
    const int before = diamonds();
    PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_GRENADE, 5, 20);
    ASSERT_NE(dialog, nullptr);
    // Each step is copied into a std::string so that == compares the text; comparing the char
    // pointers would not. Whatever is neither "pay" nor "video" is a video answer, true for
    // "watched" alone.
    for (const std::string step : c.steps) {
      if (step == "pay")
        press(dialog, "buyControl");
      else if (step == "video")
        press(dialog, "playControl");
      else
        videoAnswer(step == "watched");
    }
    EXPECT_EQ(bought, std::vector<int>{5});
    EXPECT_EQ(before - diamonds(), c.diamondsSpent);
    // Lets this prompt go before the next case, so that the next video answer meets just the new
    // prompt.
    kept.reset();
    frame();
  }
}

TEST_F(PublicDialogTest, APromptClosedByAChangeOfSceneSpendsNothing) {
  const int before = diamonds();
  PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_GRENADE, 5, 20);
  ASSERT_NE(dialog, nullptr);
  press(dialog, "playControl");
  // The prompt leaves with the old scene but lives on through `kept`, with a video still pending.
  // The press and the answer below reach a prompt that is off screen, and neither may buy.
  director->replaceScene(engine::Scene::create());
  frame();
  press(dialog, "buyControl");
  videoAnswer(true);
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(diamonds(), before);

  kept.reset();
  frame();
  videoAnswer(true);  // the prompt is gone: the answer finds nothing
  EXPECT_TRUE(bought.empty());
}

TEST_F(PublicDialogTest, ShortOfDiamondsThePromptStaysWithTheMessageAndNothingIsSpent) {
  PlayerService* player = PlayerService::getInstance();
  // Adding minus the balance plus 19 leaves exactly 19, whatever the balance was: from 100 it adds
  // -81. That is one short of the price of 20.
  ASSERT_TRUE(player->addDiamond(-player->getDiamond() + 19, true));
  pausedBattle();
  PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_GRENADE, 5, 20);
  ASSERT_NE(dialog, nullptr);
  press(dialog, "buyControl");
  EXPECT_EQ(diamonds(), 19);
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(dialog->getParent(), scene);
  EXPECT_TRUE(GameService::getInstance()->getPause());
  // The message is the shared pop-up on the same scene, carrying the NEEDMEDAL text from the
  // dictionary.
  EXPECT_EQ(PopUpDialog::getInstance()->getParent(), scene);
  EXPECT_EQ(PopUpDialog::getInstance()->getText(),
            DictionaryDao::getInstance()->findInfoStringValue("NEEDMEDAL"));
}

TEST_F(PublicDialogTest, TheTitlesOfTheBuyAndChoiceButtonsAreOutlinedButNotTheVideos) {
  PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_GRENADE, 5, 20);
  ASSERT_NE(dialog, nullptr);
  const struct {
    const char* button;
    bool outlined;
  } cases[] = {
      {"buyControl", true}, {"leftControl", true}, {"rightControl", true}, {"playControl", false}};
  for (const auto& c : cases) {
    auto* button = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap(c.button));
    ASSERT_NE(button, nullptr) << c.button;
    ASSERT_NE(button->getTitleLabel(), nullptr) << c.button;
    // The comparison gives a bool that is matched with the expected one, so an outlined title must
    // have a width of exactly 2 and the video title any other width.
    EXPECT_EQ(button->getTitleLabel()->getOutlineWidth() == 2, c.outlined) << c.button;
  }
}

// Short of diamonds the mall opens over the prompt on its diamonds page, except in the
// channels that sell no diamonds.
struct ShortOfDiamondsCase {
  const char* name;
  // Written to the properties file as code_type before the prompt is made.
  int codeType;
  bool mallOpens;
};

class PublicDialogShortOfDiamondsTest : public PublicDialogTest,
                                        public ::testing::WithParamInterface<ShortOfDiamondsCase> {
 protected:
  void SetUp() override {
    // The properties file the game reads first, before anything has read the package's.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "code_type=" + std::to_string(GetParam().codeType) + "\nplayVedio=1\n",
        testing_support::writableDir() + "property.properties"));
    // Runs after the file is written; the other way round, the set-up could read the properties
    // before this case's code_type is there.
    PublicDialogTest::SetUp();
  }
};

TEST_P(PublicDialogShortOfDiamondsTest, TheMallOpensOnItsDiamondsPageAboveTheOpenPrompt) {
  PlayerService* player = PlayerService::getInstance();
  ASSERT_TRUE(player->addDiamond(-player->getDiamond() + 19, true));
  PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_GRENADE, 5, 20);
  ASSERT_NE(dialog, nullptr);
  press(dialog, "buyControl");
  // The cast of a null child is null too, so "no mall on the scene" and "something else under that
  // name" both end up as null.
  auto* mall = dynamic_cast<MallDialog*>(scene->getChildByName(MallDialog::kOverlayName));
  EXPECT_EQ(dialog->getParent(), scene) << "the prompt stays";
  EXPECT_TRUE(bought.empty());
  if (!GetParam().mallOpens) {
    EXPECT_EQ(mall, nullptr);
    return;
  }
  ASSERT_NE(mall, nullptr);
  EXPECT_EQ(mall->getPage(), MALL_DIAMOND);
  EXPECT_FALSE(mall->getOfferGift());
  // Added later at the same z-order: drawn above the prompt.
  EXPECT_EQ(mall->getLocalZOrder(), dialog->getLocalZOrder());
  const auto& children = scene->getChildren();
  // The position among the scene's children. A node that is not there would get the number of
  // children, one past the last position.
  const auto at = [&children](engine::Node* node) {
    return std::find(children.begin(), children.end(), node) - children.begin();
  };
  EXPECT_GT(at(mall), at(dialog));
}

// Code types 3 and 6 expect no mall, 0 and 5 expect one. The names become part of the test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(CodeTypes, PublicDialogShortOfDiamondsTest,
                         ::testing::Values(ShortOfDiamondsCase{"Ordinary", 0, true},
                                           ShortOfDiamondsCase{"Channel3", 3, false},
                                           ShortOfDiamondsCase{"Channel5", 5, true},
                                           ShortOfDiamondsCase{"Channel6", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PublicDialogTest, APaymentTheSaveRefusesBuysNothingAndKeepsThePrompt) {
  // The two errors the refused write logs are announced before it happens.
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("balance");
  const int before = diamonds();
  PublicDialog* dialog = showBuy(EM_PUBLICDIALOG_TYPE_GRENADE, 5, 20);
  ASSERT_NE(dialog, nullptr);
  // Writes are refused just around the first press: the prompt opens normally, and the second
  // press finds a store that works again.
  write_fixtures::refuseWrites("NavicatDictionary");
  press(dialog, "buyControl");
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(diamonds(), before);
  EXPECT_EQ(dialog->getParent(), scene);
  press(dialog, "buyControl");
  EXPECT_EQ(bought, std::vector<int>{5}) << "paying again works once the save takes it";
}

TEST_F(PublicDialogTest, TheChoicesRunTheirCallbackAndLeaveTheBattlePaused) {
  for (const char* button : {"leftControl", "rightControl"}) {
    for (EM_PUBLICDIALOG_TYPE kind : {EM_PUBLICDIALOG_TYPE_POWER, EM_PUBLICDIALOG_TYPE_VIP_SIGN,
                                      EM_PUBLICDIALOG_TYPE_TRY_GUN}) {
      SCOPED_TRACE(std::string(button) + " " + std::to_string(kind));
      choices.clear();
      pausedBattle();
      PublicDialog* dialog = showGoto(kind);
      ASSERT_NE(dialog, nullptr);
      press(dialog, button);
      // The second press reaches the prompt after it has closed and must not run the callback
      // again.
      press(dialog, button);
      // One side is made a std::string so that the button's name is compared as text and not by
      // address.
      EXPECT_EQ(choices,
                std::vector<std::string>{button == std::string("leftControl") ? "left" : "right"});
      EXPECT_EQ(dialog->getParent(), nullptr);
      // Unlike buying or closing, taking a choice does not resume the battle.
      EXPECT_TRUE(GameService::getInstance()->getPause());
      GameService::getInstance()->destroy(true);
      frame();
    }
  }
}

}  // namespace
