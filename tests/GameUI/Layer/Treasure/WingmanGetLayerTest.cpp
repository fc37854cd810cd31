// The wingman lottery page on the sample package and a fixed clock: the five free gold draws in
// order with their cooldown (also with the clock set back), the free diamond draw and what
// follows it, coupons spent before prices, the counters, the shortages, a free stamp the save
// refuses, and the video draw watched, failed, used up and answered after the page has gone.
#include "GameUI/Layer/Treasure/WingmanGetLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/PageScene.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Treasure/WingmanGetShowLayer.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/scene/Scene.h"
#include "support/JavaCalls.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using EventType = engine::Control::EventType;
using testing_support::diamonds;
using testing_support::gold;
using testing_support::javaCalled;
using testing_support::javaHost;
using testing_support::setDiamonds;
using testing_support::setGold;

// Fixed in SetUp, so that the texts compared below do not depend on a language left by an earlier
// test.
constexpr int kEnglish = 2;
// 2026-01-09 10:00:00 UTC.
constexpr int64_t kNowSeconds = 1767952800;
// In seconds, and it has to agree with the sample's value: the expected label "00:10:00" is these
// 600 s.
constexpr int kCooldown = 600;  // the sample's "gold_free_cd"

// Tests set balances, coupons or counters first, open the page, then press through buy() and read
// back the saved values and the page's nodes. After a change made behind an open page,
// checkIsFree() has to be called before the nodes are read.
class WingmanGetLayerTest : public page_test::PageScene<WingmanGetLayer> {
 protected:
  void SetUp() override {
    // videos() is virtual and is asked in SetUp, after construction, so the answer of a derived
    // fixture counts. The properties are in place before the page is opened.
    ASSERT_TRUE(testing_support::writeProperties(videos() ? "playVedio=1\n" : "playVedio=0\n"));
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    JniService::registerNatives();
    // The flag is static and one test below sets it to true, so it is put back before each test.
    JniService::setTodayVideoOver(false);
    setClock(kNowSeconds);
    GameRandom::seed(7);
    // The recorded calls are shared between tests; javaCalled and countCalls would otherwise also
    // find those of an earlier one.
    javaHost()->clearCalls();
    // No card grants gold or diamonds, so that the balances show what the draws cost.
    economy_test::runConfig(
        "UPDATE LuckDrawInfo SET weight_gold = 0, weight_diamond = 0 WHERE itemid IN (1, 2)");
  }
  // The fixed clock is process-wide, and later tests would keep running at the fixed time if it
  // were not released.
  void TearDown() override { GameClock::useSystemClock(); }
  // Whether the properties offer videos.
  virtual bool videos() const { return false; }

  // Takes seconds while GameClock wants milliseconds. Tests move time through here, so that
  // UiService is told along with each change of the clock.
  static void setClock(int64_t seconds) {
    GameClock::setFixedMillis(seconds * 1000);
    UiService::getInstance()->setTimeNetSuccess();
  }
  // A buy button's press; the result it opens is closed, and the page's guard is let go.
  void buy(int number) {
    const EventType tap = EventType::TOUCH_UP_INSIDE;
    switch (number) {
      case 1:
        page_->onBuy_1(nullptr, tap);
        break;
      case 2:
        page_->onBuy_2(nullptr, tap);
        break;
      case 3:
        page_->onBuy_3(nullptr, tap);
        break;
      default:
        page_->onBuy_4(nullptr, tap);
        break;
    }
    // The frames come before the count, so that a result opened by the press is on the overlay
    // when closeResults() looks for it. A test that needs the result to stay open must call the
    // page's handler itself.
    frames(12);
    closeResults();
  }
  // Told by type, because the overlay scene also holds other nodes such as the mall.
  static int results() {
    int count = 0;
    for (engine::Node* child : SceneManager::overlayScene()->getChildren())
      count += dynamic_cast<WingmanGetShowLayer*>(child) ? 1 : 0;
    return count;
  }
  // The open results are added to the running total before they are removed, so resultsSeen_
  // covers all presses made through buy() since it was last set to 0.
  void closeResults() {
    resultsSeen_ += results();
    // Iterates over a copy: removeFromParent() changes the scene's own child list, which would
    // invalidate iterators into it.
    for (engine::Node* child :
         std::vector<engine::Node*>(SceneManager::overlayScene()->getChildren().begin(),
                                    SceneManager::overlayScene()->getChildren().end())) {
      if (dynamic_cast<WingmanGetShowLayer*>(child))
        child->removeFromParent();
    }
  }
  // A name the page does not know counts as not shown, so the lookup never dereferences null.
  bool shown(const char* member) const {
    engine::Node* node = page_->getNodeFromMap(member);
    return node && node->isVisible();
  }
  // The badge is a child of the button, found by its tag. A badge that was never added and one
  // that is hidden both give false.
  bool badge(const char* member) const {
    engine::Node* button = page_->getNodeFromMap(member);
    engine::Node* mark = button ? button->getChildByTag(WingmanGetLayer::kFreeBadgeTag) : nullptr;
    return mark && mark->isVisible();
  }
  std::string label(const char* member) const {
    auto* text = dynamic_cast<engine::Label*>(page_->getNodeFromMap(member));
    return text ? text->getString() : "<none>";
  }
  static int saved(const char* key) { return DictionaryDao::getInstance()->findIntValue(key); }
  // todayIsDo answers whether the thing is still to be done today, hence the negation. Asking must
  // not stamp the key: the five-draw test asks for all five keys after each draw and the later
  // ones still have to be free.
  static bool stampedToday(const std::string& key) { return !TimeUtil::todayIsDo(key, false); }
  // The page number matters as well as the mall itself, since gold and diamond shortages open
  // different pages.
  static bool mallOn(int page) {
    auto* mall = dynamic_cast<MallDialog*>(
        SceneManager::overlayScene()->getChildByName(MallDialog::kOverlayName));
    return mall && mall->getPage() == page;
  }
  // Delivers the answer through the native registry, the way Java would call back, and gives the
  // page one frame to act on it before the test looks.
  void videoAnswer(bool watched) {
    ASSERT_TRUE(
        engine::jni::NativeRegistry::getInstance()->deliverNative("videoPlayOver", {watched}));
    frame();
  }

  // Results already closed by buy(); results() counts those still open on the overlay.
  int resultsSeen_ = 0;
};

// Each free draw saves its time and stamps the next key; the fifth saves 0 instead, because no
// free draw is left to wait for. The gold of 10000 would reveal a charge at once and still pays
// for the sixth draw.
TEST_F(WingmanGetLayerTest, FiveFreeGoldDrawsStampTheirKeysInOrderWithTheCooldownBetween) {
  setGold(10000);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(label("free_1Label"), "5/5");
  EXPECT_TRUE(badge("buy_1Control"));
  for (int draw = 1; draw <= 5; ++draw) {
    SCOPED_TRACE(draw);
    buy(1);
    EXPECT_EQ(gold(), 10000) << "free";
    // After draw 3, keys 1 to 3 are stamped and 4 and 5 are not, so the keys are used without
    // gaps.
    for (int key = 1; key <= 5; ++key)
      EXPECT_EQ(stampedToday("isGoldOneFree_" + std::to_string(key)), key <= draw) << key;
    // The time at which this draw was made: draw 3 happens 2 x 600 = 1200 s after the start.
    const int64_t now = kNowSeconds + (draw - 1) * kCooldown;
    EXPECT_EQ(saved("freeByGoldTime"), draw < 5 ? now : 0);
    EXPECT_EQ(page_->getGoldCooldown(), draw < 5 ? kCooldown : 0);
    // Moves to exactly the end of the cooldown, where the wait left is 0 and the next draw must
    // already be free. checkIsFree() makes the open page notice the new time.
    setClock(now + kCooldown);
    page_->checkIsFree();
  }
  EXPECT_TRUE(shown("freeOverLabel"));
  EXPECT_EQ(label("free_1Label"), "0/5");
  buy(1);
  EXPECT_EQ(gold(), 5000) << "the sixth costs 5000";
  EXPECT_EQ(resultsSeen_, 6);
  EXPECT_TRUE(javaCalled("131000"));
}

// A paid draw made while waiting uses up no free one: key 2 stays unstamped and four free draws
// remain, although 5000 gold has been taken.
TEST_F(WingmanGetLayerTest, ARunningCooldownChargesTheGoldDraw) {
  setGold(10000);
  ASSERT_NE(open(), nullptr);
  buy(1);
  EXPECT_TRUE(shown("time_1Node"));
  EXPECT_EQ(label("time_1Label"), "00:10:00");
  buy(1);
  EXPECT_EQ(gold(), 5000);
  EXPECT_FALSE(stampedToday("isGoldOneFree_2"));
  EXPECT_EQ(page_->getFreeGoldLeft(), 4);
}

// The saved time lies 5000 s ahead of the clock. A plain subtraction would give a wait of 600 +
// 5000 = 5600 s; the wait has to be capped at the full cooldown.
TEST_F(WingmanGetLayerTest, AClockSetBackNeverMakesTheFreeGoldDrawWaitLonger) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(kNowSeconds + 5000, "freeByGoldTime", true));
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(page_->getGoldCooldown(), kCooldown);
  EXPECT_EQ(label("time_1Label"), "00:10:00");
}

// With 0 diamonds only a free draw can succeed, and it counts towards the guarantee like a paid
// one. The second press has to leave that counter at 1.
TEST_F(WingmanGetLayerTest, TheFreeDiamondDrawIsTakenOnceThenTheCountdownToMidnightShows) {
  setDiamonds(0);
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(page_->isFreeDiamondAvailable());
  EXPECT_TRUE(badge("buy_3Control"));
  buy(3);
  EXPECT_EQ(resultsSeen_, 1);
  EXPECT_EQ(saved("diamondTotleCount"), 1);
  EXPECT_TRUE(javaCalled("133000"));
  EXPECT_FALSE(page_->isFreeDiamondAvailable());
  EXPECT_TRUE(shown("time_2Node"));
  EXPECT_FALSE(shown("playControl")) << "no videos offered";
  // Both texts come from the same fixed clock, so the comparison cannot slip by a second.
  EXPECT_EQ(label("time_2Label"), TimeUtil::timeFormatToHMS(TimeUtil::getSecTime()));
  buy(3);
  EXPECT_EQ(resultsSeen_, 1) << "short of 50 diamonds";
  EXPECT_FALSE(mallOn(2)) << "the single diamond draw opens no mall";
  EXPECT_EQ(saved("diamondTotleCount"), 1);
}

// The balances would cover both ten-draws, so leaving them untouched proves that the coupon was
// preferred and not merely used for want of money.
TEST_F(WingmanGetLayerTest, ACouponIsSpentBeforeAnyPrice) {
  struct Case {
    int button;
    int coupon;
    const char* badgeOf;
    const char* priceNode;
  };
  const Case cases[] = {{2, 710, "buy_2Control", "goldTenPriceNode"},
                        {4, 720, "buy_4Control", "diamondTenPriceNode"}};
  setGold(100000);
  setDiamonds(1000);
  ASSERT_NE(open(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coupon);
    static_cast<void>(GoodsDao::getInstance()->addGoods(c.coupon, 1, false));
    // The coupon was added without the page's knowledge; this call makes it swap the price for the
    // badge.
    page_->checkIsFree();
    EXPECT_TRUE(badge(c.badgeOf));
    EXPECT_FALSE(shown(c.priceNode));
    buy(c.button);
    EXPECT_EQ(GoodsDao::getInstance()->getGamePlayerPropsNumById(c.coupon), 0);
    EXPECT_EQ(gold(), 100000);
    EXPECT_EQ(diamonds(), 1000);
    EXPECT_FALSE(badge(c.badgeOf));
    EXPECT_TRUE(shown(c.priceNode));
  }
  // Without coupons the same buttons charge: 100000 - 45000 = 55000 gold and 1000 - 450 = 550
  // diamonds. Together with the two coupon draws that makes four results.
  buy(2);
  buy(4);
  EXPECT_EQ(gold(), 55000);
  EXPECT_EQ(diamonds(), 550);
  EXPECT_EQ(resultsSeen_, 4);
}

// The text is ten less the saved counter, so 0 shows "10" and 9 shows "1". The press at 9 is free,
// yet it counts as the tenth draw, is guaranteed and sets the counter back to 0.
TEST_F(WingmanGetLayerTest, TheCountersShowTheDrawsLeftUntilTheGuaranteedOne) {
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(page_->counterText(1), "10");
  EXPECT_EQ(page_->counterText(2), "10");
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(9, "goldTotleCount", true));
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(9, "diamondTotleCount", true));
  page_->checkIsFree();
  EXPECT_EQ(page_->counterText(1), "1");
  EXPECT_EQ(page_->counterText(2), "1");
  buy(1);
  EXPECT_EQ(saved("goldTotleCount"), 0) << "the tenth was guaranteed";
  EXPECT_EQ(page_->counterText(1), "10");
}

// The free diamond draw has to be used up first, otherwise button 3 would draw for nothing instead
// of running into the shortage. That draw is also the one the diamond counter still shows at the
// end.
TEST_F(WingmanGetLayerTest, ShortOfTheCurrencyNothingIsTakenAndTheMallOpensByKind) {
  struct Case {
    int button;
    int mallPage;  // 0: none
  };
  const Case cases[] = {{2, 1}, {4, 2}, {3, 0}};
  setGold(0);
  setDiamonds(0);
  ASSERT_NE(open(), nullptr);
  buy(3);  // the free diamond draw first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    resultsSeen_ = 0;
    buy(c.button);
    EXPECT_EQ(resultsSeen_, 0);
    EXPECT_EQ(c.mallPage != 0 && mallOn(c.mallPage), c.mallPage != 0);
    // Removed after each case, so that the next one cannot find the mall of the case before.
    if (engine::Node* mall = SceneManager::overlayScene()->getChildByName(MallDialog::kOverlayName))
      mall->removeFromParent();
  }
  EXPECT_EQ(saved("diamondTotleCount"), 1);
}

// Both presses are free draws. A draw may open only once its stamp is saved; otherwise the same
// free draw could be taken again. With the save refused, both must still be available afterwards.
TEST_F(WingmanGetLayerTest, AFreeStampTheSaveRefusesOpensNoDrawAndMovesNoCounter) {
  testing_support::expectErrorLog("was not saved");
  testing_support::expectErrorLog("is not written");
  testing_support::expectErrorLog("refused");
  ASSERT_NE(open(), nullptr);
  // Refused only around the two presses and allowed again before the checks, so that the refusal
  // does not carry over to later writes.
  write_fixtures::refuseWrites("NavicatDictionary");
  buy(1);
  buy(3);
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(resultsSeen_, 0);
  EXPECT_EQ(saved("goldTotleCount"), 0);
  EXPECT_EQ(saved("diamondTotleCount"), 0);
  EXPECT_TRUE(page_->isFreeDiamondAvailable());
  EXPECT_EQ(page_->getFreeGoldLeft(), 5);
}

// The same fixture with videos offered: SetUp asks videos() and writes the property accordingly
// before the page is created.
class WingmanVideoTest : public WingmanGetLayerTest {
 protected:
  bool videos() const override { return true; }
  // The free diamond draw taken, so that the video button shows.
  void openAtTheVideo() {
    ASSERT_NE(open(), nullptr);
    buy(3);
    ASSERT_TRUE(shown("playControl"));
    // The free draw made on the way here is wiped from the counts, but it stays in the saved
    // counter: diamondTotleCount is already 1 when a test starts.
    resultsSeen_ = 0;
    javaHost()->clearCalls();
  }
  void play() { page_->onPlay(nullptr, EventType::TOUCH_UP_INSIDE); }
};

// The guard taken by the first press swallows the second, so Java is asked once. An unwatched
// video releases the guard without stamping the day, which leaves the button usable for another
// try; only the watched one stamps it and draws.
TEST_F(WingmanVideoTest, AWatchedVideoDrawsOnceAndAFailedOneChangesNothing) {
  openAtTheVideo();
  play();
  play();
  EXPECT_EQ(javaHost()->countCalls("playVideo"), 1) << "the guard holds until the answer";
  EXPECT_TRUE(javaCalled("214000"));
  // Saved when the video is asked for, before any answer has come.
  EXPECT_EQ(saved("shop_play_time"), kNowSeconds);
  videoAnswer(false);
  EXPECT_TRUE(javaCalled("214002"));
  EXPECT_FALSE(page_->isClickGuarded());
  EXPECT_FALSE(stampedToday("DiamondOneFreeVideo"));
  EXPECT_EQ(results(), 0);

  play();
  EXPECT_EQ(javaHost()->countCalls("playVideo"), 2);
  videoAnswer(true);
  EXPECT_TRUE(javaCalled("214001"));
  EXPECT_TRUE(stampedToday("DiamondOneFreeVideo"));
  EXPECT_EQ(results(), 1);
  // One for the free draw in openAtTheVideo() and one for the video; the failed attempt added
  // nothing.
  EXPECT_EQ(saved("diamondTotleCount"), 2);
  EXPECT_FALSE(page_->isClickGuarded());
  EXPECT_FALSE(shown("playControl")) << "today's video draw is used";
}

// An unwatched video keeps its success for a later answer, and the page's buttons work again
// meanwhile: a success that comes while another draw's result is open shows in that result
// instead of opening a second one over it (found by the soak of seed 11).
TEST_F(WingmanVideoTest, AVideoWatchedLateShowsInTheResultAlreadyOpen) {
  openAtTheVideo();
  setGold(100000);
  play();
  videoAnswer(false);
  // Calls the handler directly, because buy() would close the result that has to stay open for the
  // second answer.
  page_->onBuy_1(nullptr, EventType::TOUCH_UP_INSIDE);
  frames(12);
  ASSERT_EQ(results(), 1);
  videoAnswer(true);
  EXPECT_TRUE(stampedToday("DiamondOneFreeVideo"));
  EXPECT_EQ(results(), 1) << "one result at a time";
}

// The flag is set after the page has opened with its video button showing, so it has to be checked
// at the press. Nothing is asked, no time is saved and the guard must not stay held, since no
// answer would come to release it.
TEST_F(WingmanVideoTest, UsedUpVideosAskNothingAndLeaveTheButtonFree) {
  openAtTheVideo();
  JniService::setTodayVideoOver(true);
  play();
  EXPECT_EQ(javaHost()->countCalls("playVideo"), 0);
  EXPECT_FALSE(page_->isClickGuarded());
  EXPECT_FALSE(javaCalled("214000"));
  EXPECT_EQ(saved("shop_play_time"), 0);
}

// The answer finds no page to draw on. It must not stamp the day, or the video draw would be used
// up without a card.
TEST_F(WingmanVideoTest, AnAnswerAfterThePageHasGoneChangesNothing) {
  openAtTheVideo();
  play();
  page_->removeFromParent();
  testing_support::LogCapture log;
  videoAnswer(true);
  EXPECT_FALSE(stampedToday("DiamondOneFreeVideo"));
  EXPECT_EQ(results(), 0);
  EXPECT_TRUE(log.contains("after the page had gone"));
}

}  // namespace
