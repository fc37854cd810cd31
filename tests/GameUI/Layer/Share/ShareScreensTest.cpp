// The share cards and the chapter gift offer: the chapter's gift bag and mode, the picture drawn
// without the buttons, the delayed hand-over, a success that counts once and grants the chapter's
// gift once (and nothing without the chapter's stage 5-1), a failure that lets the player try
// again, an answer after back, the share callback run once, and the offer closing with its card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/PlayCrossDao.h"
#include "Dao/PlayerTaskDao.h"
#include "GameUI/Layer/Share/GiftShareDialog.h"
#include "GameUI/Layer/Share/ShareChapterLayer.h"
#include "GameUI/Layer/Share/ShareEndlessLayer.h"
#include "GameUI/Layer/Share/ShareUpPowerLayer.h"
#include "GameUI/Layer/Share/ShareWorldBossLayer.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Data/PlayerCross.h"
#include "Model/Data/PlayerTask.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/JniHelper.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

// SetUp selects this language index, and the English titles expected further down, such as
// "Chapter 3(Normal)", depend on it.
constexpr int kEnglish = 2;
using Event = engine::Control::EventType;
using economy_test::runSave;
using economy_test::saveInt;

// The rules are static, so no scene is needed. A normal chapter's bag is 7000 plus its number: 3
// gives 7003. From 2001 on, the bag is 7100 plus what exceeds 2000: 2003 gives 7103. Chapter 2000
// pins the boundary, since it still counts as normal, with bag 9000 and image 11.
TEST(ShareChapterRuleTest, AChapterAndItsHellFormHaveTheirOwnGiftBagModeAndImage) {
  struct Case {
    int chapter;
    int bag;
    int image;
  };
  for (const Case c : {Case{1, 7001, 11}, Case{3, 7003, 11}, Case{2000, 9000, 11},
                       Case{2001, 7101, 12}, Case{2003, 7103, 12}}) {
    SCOPED_TRACE(c.chapter);
    EXPECT_EQ(ShareChapterLayer::giftBagOf(c.chapter), c.bag);
    EXPECT_EQ(GiftShareDialog::modeImageOf(c.chapter), c.image);
  }
}

// Puts a card on a running scene under a fixed clock, with one share task in the save. The tests
// press the card's button, let the delay pass, read the request from the recorded host calls and
// then answer it through JniService, so a test decides when and how the platform replies.
class ShareScreensTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    // The fixed day has to equal the year, month and day of the task row inserted below, or that
    // row would not be today's task.
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-09 10:00:00"));
    UiService::getInstance()->setTimeNetSuccess();
    // Today's share task, running.
    runSave("DELETE FROM PlayerTask");
    // The progress starts at 0 of a target of 3, so the one or two shares a test counts stay short
    // of the target. The id 1 is what shareProgress() reads back.
    runSave(
        "INSERT INTO PlayerTask (id, taskId, taskType, taskStype, target, jindu, isDo, year, "
        "month, day) VALUES (1, 7, 8, 0, 3, 0, 0, 2024, 3, 9)");
    // The row was written by plain SQL, past the DAO, so the DAO is initialised only after the
    // insert.
    PlayerTaskDao::getInstance()->initTask();
    // Comes last, so that shares() and the analytics checks see what the test itself caused and
    // not calls made while setting up.
    economy_test::clearHostCalls();
  }

  // Adds the card to the scene and runs one frame. A null card records a failure but does not stop
  // the test, so callers that go on to use the pointer assert it themselves. The answer is a plain
  // pointer: a test that looks at the card after it has left the scene needs a RefPtr or a pending
  // share to keep it alive.
  template <typename Card>
  Card* shown(Card* card) {
    EXPECT_NE(card, nullptr);
    if (card)
      SceneManager::getInstance()->addNodeToScene(Card::kClassName, card, engine::Vec2(0, 0));
    frame();
    return card;
  }
  // The chapter is set before the card joins the scene, so the first frame already runs with its
  // data.
  ShareChapterLayer* chapterCard(int chapter) {
    ShareChapterLayer* card = ShareChapterLayer::createInstance();
    if (card)
      card->initWithData(chapter);
    return shown(card);
  }
  // Writes the chapter's stage 5-1 row, on which the gift depends. With shared at 0 the gift is
  // still to be had; a granted gift turns the flag to 1.
  static void chapterStage51(int chapter, int shared) {
    runSave("INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
            std::to_string(chapter) + ", 5, 1, 3, " + std::to_string(shared) + ")");
  }
  static int shareFlag(int chapter) {
    return saveInt("SELECT isShare FROM PlayerCross WHERE bcrossId = " + std::to_string(chapter) +
                   " AND mcrossId = 5 AND scrossId = 1");
  }
  // The share requests the platform received, with their texts.
  static std::vector<std::string> shares() {
    // The text is the third argument of the host's "share" method, so calls with fewer arguments
    // are skipped before index 2 is read.
    std::vector<std::string> texts;
    for (const auto& call : engine::jni::JniHelper::getRecordingHost()->getCalls()) {
      if (call.method.methodName == "share" && call.arguments.size() >= 3)
        texts.push_back(call.arguments[2].toText());
    }
    return texts;
  }
  static int shareProgress() { return saveInt("SELECT jindu FROM PlayerTask WHERE id = 1"); }
  static int gold() { return PlayerService::getInstance()->getMoney(); }
  // Finds the dialog that shows granted goods. Null means that none is on the overlay scene, which
  // the tests take as the sign that nothing was granted.
  static GetDialog* goodsDialog() {
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* dialog = dynamic_cast<GetDialog*>(child))
        return dialog;
    }
    return nullptr;
  }
  static engine::Node* button(ShareBase* card, const char* member) {
    return card->getNodeFromMap(member);
  }
  static std::string label(engine::Node* screen, const char* member) {
    auto* text =
        dynamic_cast<engine::Label*>(dynamic_cast<CCBLayer*>(screen)->getNodeFromMap(member));
    return text ? text->getString() : "<none>";
  }
  // The press and the card's delay.
  void share(ShareBase* card, float delay = 0.3f) {
    card->onShare(nullptr, Event::TOUCH_UP_INSIDE);
    // The delay is turned into frames at 60 a second, with two to spare: 0.3 gives 18 + 2 = 20
    // frames.
    frames(static_cast<int>(delay * 60) + 2);
  }

  // As a member it is set before SetUp runs, so the fixed clock text is read in UTC whatever zone
  // the machine is in.
  testing_support::ScopedTimeZone zone_{"UTC0"};
};

TEST_F(ShareScreensTest, AChapterCardNamesTheChapterInItsMode) {
  struct Case {
    int chapter;
    const char* title;
  };
  for (const Case c : {Case{3, "Chapter 3(Normal)"}, Case{2003, "Chapter 3(Hell)"}}) {
    SCOPED_TRACE(c.chapter);
    engine::RefPtr<ShareChapterLayer> card(chapterCard(c.chapter));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(label(card.get(), "nameLabel"), c.title);
    EXPECT_EQ(card->getGiftBagId(), ShareChapterLayer::giftBagOf(c.chapter));
    // Takes the card off the scene so that the next case starts without it; the RefPtr still holds
    // it until the end of this pass.
    card->removeFromParent();
  }
}

TEST_F(ShareScreensTest, TheShareWaitsItsDelayAndThePictureHasNoButtons) {
  struct Case {
    bool power;
    float delay;
  };
  // The two kinds of card wait differently, 0.3 for the endless card and 0.2 for the power card,
  // so each is checked against its own delay.
  for (const Case c : {Case{false, 0.3f}, Case{true, 0.2f}}) {
    SCOPED_TRACE(c.power);
    economy_test::clearHostCalls();
    ShareBase* card = nullptr;
    if (c.power) {
      ShareUpPowerLayer* power = ShareUpPowerLayer::createInstance();
      ASSERT_NE(power, nullptr);
      power->initWithData("12", "7");
      card = shown(power);
    } else {
      ShareEndlessLayer* endless = ShareEndlessLayer::createInstance();
      ASSERT_NE(endless, nullptr);
      endless->initWithData("4321");
      card = shown(endless);
    }
    card->onShare(nullptr, Event::TOUCH_UP_INSIDE);
    // No frame has run since the press, so the button must have been hidden, the picture drawn and
    // the button restored within onShare itself.
    EXPECT_TRUE(button(card, "shareControl")->isVisible()) << "shown again after the picture";
    // Stops two frames short of the delay: 16 of 18 frames for 0.3, 10 of 12 for 0.2.
    frames(static_cast<int>(c.delay * 60) - 2);
    EXPECT_TRUE(shares().empty()) << "not before the delay";
    card->onShare(nullptr, Event::TOUCH_UP_INSIDE);  // a second press while preparing
    // Brings the total to 20 or 14 frames, two past the first press's delay. Had the second press
    // restarted the wait, no request would be there yet and the next check would fail.
    frames(4);
    ASSERT_EQ(shares().size(), 1u);
    EXPECT_NE(shares()[0].find(c.power ? "7" : "4321"), std::string::npos) << shares()[0];

    engine::Image picture;
    ASSERT_TRUE(engine::PngCodec::decode(
        engine::FileUtils::getInstance()->getDataFromFile(testing_support::writableDir() +
                                                          ShareBase::kPictureName),
        &picture));
    // The share button's plate (at 650, 60 from the bottom) is not in the picture.
    const engine::Color4B pixel = picture.getPixel(650, picture.getHeight() - 60);
    // Fails only when all three channels match the plate's colour, so whatever else the card draws
    // at that spot is accepted.
    EXPECT_FALSE(pixel.r == 60 && pixel.g == 140 && pixel.b == 90);
    card->removeFromParent();
    // Answers the share that is still pending, so that no closure of this case is left for the
    // next one.
    JniService::callFailShare();
  }
}

TEST_F(ShareScreensTest, ASuccessCountsOnceAndGrantsTheChaptersGiftOnce) {
  chapterStage51(3, 0);
  // The card leaves the scene on success, so the RefPtr is needed for the getParent() check
  // afterwards.
  engine::RefPtr<ShareChapterLayer> card(chapterCard(3));
  ASSERT_NE(card, nullptr);
  int callbacks = 0;
  card->setShareCallback([&callbacks] { ++callbacks; });
  // The gift is measured as a difference, so the test does not depend on the gold the player
  // starts with.
  const int goldBefore = gold();
  share(card.get());
  ASSERT_EQ(shares().size(), 1u);
  JniService::callSuccessShare();
  JniService::callSuccessShare();  // a second answer finds no closure
  frame();

  EXPECT_EQ(gold() - goldBefore, 5000);
  EXPECT_EQ(shareFlag(3), 1);
  EXPECT_EQ(shareProgress(), 1) << "the share task once";
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(card->getParent(), nullptr);
  ASSERT_NE(goodsDialog(), nullptr);
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 101010 \"giftBagId,7003,,\""));

  // The chapter is flagged now: a card of it shares, counts, and grants nothing.
  goodsDialog()->removeFromParent();
  // The first goods dialog was removed just above, so a dialog found after this share could only
  // come from a second grant.
  engine::RefPtr<ShareChapterLayer> again(chapterCard(3));
  share(again.get());
  JniService::callSuccessShare();
  frame();
  EXPECT_EQ(gold() - goldBefore, 5000);
  EXPECT_EQ(shareProgress(), 2);
  EXPECT_EQ(goodsDialog(), nullptr);
}

// chapterStage51 is not called here, so there is no row whose flag could record the gift. The
// grant is skipped, while the task progress still goes from 0 to 1.
TEST_F(ShareScreensTest, WithoutItsStage51RowAChapterIsGrantedNothing) {
  engine::RefPtr<ShareChapterLayer> card(chapterCard(4));
  ASSERT_NE(card, nullptr);
  const int goldBefore = gold();
  share(card.get());
  JniService::callSuccessShare();
  frame();
  EXPECT_EQ(gold(), goldBefore);
  EXPECT_EQ(goodsDialog(), nullptr);
  EXPECT_EQ(shareProgress(), 1) << "the share itself still counts";
}

TEST_F(ShareScreensTest, AFailureGrantsNothingAndLetsThePlayerShareAgain) {
  chapterStage51(3, 0);
  engine::RefPtr<ShareChapterLayer> card(chapterCard(3));
  share(card.get());
  JniService::callFailShare();
  frame();
  EXPECT_EQ(shareFlag(3), 0);
  EXPECT_EQ(shareProgress(), 0);
  EXPECT_NE(card->getParent(), nullptr);
  // The press closed the click guard. If a failure left it closed, the second share below would be
  // ignored and the request count would stay at 1.
  EXPECT_FALSE(card->isClickGuarded());
  EXPECT_TRUE(button(card.get(), "shareControl")->isVisible());
  share(card.get());
  EXPECT_EQ(shares().size(), 2u);
}

TEST_F(ShareScreensTest, BackRunsTheCallbackOnceAndALaterSuccessStillCounts) {
  chapterStage51(3, 0);
  ShareChapterLayer* card = chapterCard(3);
  ASSERT_NE(card, nullptr);
  int callbacks = 0;
  card->setShareCallback([&callbacks] { ++callbacks; });
  share(card);
  card->onBack(nullptr, Event::TOUCH_UP_INSIDE);
  frames(2);  // the card is off the scene; the pending answer holds it
  EXPECT_EQ(callbacks, 1);
  // The answer comes when the card is already off the scene: the task and the chapter's flag must
  // still change, while the callback, spent by back, stays at one run.
  JniService::callSuccessShare();
  frame();
  EXPECT_EQ(callbacks, 1) << "not a second time";
  EXPECT_EQ(shareProgress(), 1);
  EXPECT_EQ(shareFlag(3), 1);
}

// The pending answer keeps the card, not the screen that opened it: a victory dialog held past
// its battle kept that battle's whole screen alive.
TEST_F(ShareScreensTest, ACardThatLeftLetsGoOfItsOpenerWhileTheAnswerIsPending) {
  chapterStage51(3, 0);
  ShareChapterLayer* card = chapterCard(3);
  ASSERT_NE(card, nullptr);
  const engine::RefPtr<engine::Node> opener(engine::Node::create());
  int closed = 0;
  // The closure captures the RefPtr by value, so for as long as the card keeps the callback, the
  // opener has one more reference.
  card->setCloseCallback([opener, &closed] { ++closed; });
  share(card);
  // Counted after the share began, so anything the pending answer holds is included. A drop of
  // exactly one after back shows that the callback was released and not merely run.
  const unsigned int holders = opener->getReferenceCount();
  card->onBack(nullptr, Event::TOUCH_UP_INSIDE);
  frames(2);  // off the scene; the pending answer holds the card
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(opener->getReferenceCount(), holders - 1);
  JniService::callSuccessShare();
  frame();
  EXPECT_EQ(closed, 1) << "once";
}

TEST_F(ShareScreensTest, TheGiftOfferShowsTheChaptersBagAndClosesWithItsCard) {
  struct Case {
    int chapter;
    int bag;
  };
  for (const Case c : {Case{3, 7003}, Case{2003, 7103}}) {
    SCOPED_TRACE(c.chapter);
    economy_test::clearHostCalls();
    GiftShareDialog* dialog = GiftShareDialog::createInstance();
    ASSERT_NE(dialog, nullptr);
    int closed = 0;
    dialog->setCloseCallback([&closed] { ++closed; });
    dialog->initWithInfo(c.chapter);
    SceneManager::getInstance()->addNodeToScene(GiftShareDialog::kOverlayName, dialog,
                                                engine::Vec2(0, 0));
    frame();
    EXPECT_EQ(dialog->getGiftBagId(), c.bag);
    EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 101110 \"giftBagId," +
                                                std::to_string(c.bag) + ",,\""));
    dialog->onShare(nullptr, Event::TOUCH_UP_INSIDE);
    // Pressed again with no frame between, so the first card must already block the second press.
    dialog->onShare(nullptr, Event::TOUCH_UP_INSIDE);
    int cards = 0;
    ShareChapterLayer* card = nullptr;
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* found = dynamic_cast<ShareChapterLayer*>(child)) {
        ++cards;
        card = found;
      }
    }
    ASSERT_EQ(cards, 1) << "a second press opens no second card";
    EXPECT_EQ(card->getChapter(), c.chapter);
    card->onBack(nullptr, Event::TOUCH_UP_INSIDE);
    frames(3);
    EXPECT_EQ(closed, 1) << "the card's back closes the offer too";
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      EXPECT_EQ(dynamic_cast<GiftShareDialog*>(child), nullptr);
      EXPECT_EQ(dynamic_cast<ShareChapterLayer*>(child), nullptr);
    }
  }
}

TEST_F(ShareScreensTest, TheWorldBossCardShowsThePlayersPlaceOnceRead) {
  ShareWorldBossLayer* card = shown(ShareWorldBossLayer::createInstance());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(label(card, "rankingLabel"), "0") << "no list built yet";
}

}  // namespace
