// The treasure-box page on the sample package: the state table of every slot, the price of
// opening now, one countdown length per box kind, receiving, opening for diamonds (and the
// diamonds given back when the box cannot pay), the slots' VIP buttons and the videos.
#include "GameUI/Layer/Treasure/TreasureBoxLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerTreasureDao.h"
#include "GameUI/Layer/PageScene.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "Model/Data/PlayerTreasure.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/ui/Label.h"
#include "support/JavaCalls.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;
using testing_support::diamonds;
using testing_support::javaCalled;
using testing_support::javaHost;
using testing_support::setDiamonds;
using EventType = engine::Control::EventType;
using State = TreasureBoxLayer::SlotState;

// 2026-01-09 10:00:00 UTC.
constexpr int64_t kNow = 1767952800;
// The sample's countdown lengths of boxes 810 and 811.
constexpr int kBox810Seconds = 600;
constexpr int kBox811Seconds = 1800;

// Tests write the slots into the save with putSlot(), open the page and press its handlers. The
// clock stands still at kNow, so a countdown runs on only when a test sets a later time; frames()
// merely gives the page its ticks to notice it.
class TreasureBoxLayerTest : public page_test::PageScene<TreasureBoxLayer> {
 protected:
  void SetUp() override {
    // Written before the rest of the set-up. videos() is virtual and SetUp runs on the finished
    // object, so the video fixture's override decides the value.
    ASSERT_TRUE(testing_support::writeProperties(std::string("playVedio=") +
                                                 (videos() ? "1" : "0") + "\n"));
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    JniService::registerNatives();
    // This flag is static and one test sets it to true, so it is reset before each test.
    JniService::setTodayVideoOver(false);
    // The clock takes milliseconds; kNow is 64 bits wide because the product does not fit in an
    // int.
    GameClock::setFixedMillis(kNow * 1000);
    UiService::getInstance()->setTimeNetSuccess();
    javaHost()->clearCalls();
  }
  // The fixed time is global and would otherwise stay in force for tests that run later.
  void TearDown() override { GameClock::useSystemClock(); }
  virtual bool videos() const { return false; }

  // Writes slot `id`: its box, and when started, the seconds since its start.
  static void putSlot(int id, int box, int startedAgo) {
    // A negative startedAgo means not started and is saved as 0. A start 100 s ago is saved as
    // 1767952700, which still fits in an int.
    const int openTime = startedAgo < 0 ? 0 : static_cast<int>(kNow - startedAgo);
    runSave("UPDATE PlayerTreasure SET treasureId = " + std::to_string(box) +
            ", openTime = " + std::to_string(openTime) + " WHERE id = " + std::to_string(id));
  }
  std::string childText(const std::string& member) const {
    engine::Node* node = page_->getNodeFromMap(member);
    auto* label = node ? dynamic_cast<engine::Label*>(node->getChildByTag(1)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  engine::Ref* button(const std::string& member) const { return page_->getNodeFromMap(member); }
  // Fetches the rows again on each call, so a test sees the slot after a handler has changed it.
  // Returns null for an unknown id, and callers use the result unchecked, so the id must exist.
  static PlayerTreasure* savedSlot(int id) {
    for (ModelBase* row : PlayerTreasureDao::getInstance()->getAllPlayerTreasure()) {
      auto* slot = static_cast<PlayerTreasure*>(row);
      if (slot->getId() == id)
        return slot;
    }
    return nullptr;
  }
};

TEST_F(TreasureBoxLayerTest, OpeningNowCostsADiamondPerStarted360Seconds) {
  struct Case {
    int secondsLeft;
    int price;
  };
  // The division rounds up: 360 s cost 1 and 361 s cost 2. With no time left the price is still 1.
  const Case cases[] = {{1, 1}, {360, 1}, {361, 2}, {720, 2}, {721, 3}, {0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(TreasureBoxLayer::openPrice(c.secondsLeft), c.price) << c.secondsLeft;
}

TEST_F(TreasureBoxLayerTest, EachSlotShowsWhatItsStateSays) {
  putSlot(1, 0, -1);
  putSlot(2, 810, -1);
  putSlot(3, 811, 100);             // 1700 s left
  putSlot(4, 810, kBox810Seconds);  // ready
  ASSERT_NE(open(), nullptr);

  struct Case {
    int slot;
    State state;
    std::vector<std::string> shown;
  };
  // Lists only what must be visible; every other name in the list below must be hidden.
  // playControl is in no row because this fixture has videos off.
  const Case cases[] = {
      {1, State::kEmpty, {"boxsLabel"}},
      {2, State::kClosed, {"boxsNode", "openControl"}},
      {3, State::kCounting, {"boxsNode", "diamondOpenControl", "timeNode", "priceNode"}},
      {4, State::kReady, {"boxsNode", "receiveControl", "lightSprite", "particle"}}};
  const char* const all[] = {"boxsNode",    "boxsLabel", "openControl",    "diamondOpenControl",
                             "timeNode",    "priceNode", "receiveControl", "playControl",
                             "lightSprite", "particle"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // The page counts slots from 0, while the save and the node names count from 1.
    EXPECT_EQ(page_->stateOf(c.slot - 1), c.state);
    for (const char* member : all) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), member) != c.shown.end();
      EXPECT_EQ(shown(member + std::to_string(c.slot)), expected) << member;
    }
  }
  // 1800 - 100 = 1700 s, which is 28 min 20 s. At 360 s a diamond that is 4.7, rounded up to 5.
  EXPECT_EQ(childText("timeNode3"), "00:28:20");
  EXPECT_EQ(childText("priceNode3"), "5");
}

TEST_F(TreasureBoxLayerTest, ABoxIsTimedByItsKindsFirstRowLikeTheRedDot) {
  // The kind's later variant asks for another time: the page keeps to the first row's.
  runConfig("UPDATE TreasureInfo SET openTime = 99999 WHERE id = 5");
  // Exactly the first row's 600 s have passed, so the box is ready; by the changed row it would
  // still be counting.
  putSlot(1, 810, kBox810Seconds);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(page_->stateOf(0), State::kReady);
  // The red dot's own check must agree with the page, or it would announce a box that cannot be
  // received yet.
  EXPECT_TRUE(PlayerTreasureDao::getInstance()->isShowTreasureTips(savedSlot(1)));
}

TEST_F(TreasureBoxLayerTest, ACountdownRunsOutOnATickAndTheBoxIsReceivedOnce) {
  putSlot(1, 0, -1);
  putSlot(2, 810, -1);
  // The player gets one box item, which the last check expects to be used up by receiving.
  ASSERT_EQ(GoodsDao::getInstance()->setPlayerProps(810, 1, true), 1);
  ASSERT_NE(open(), nullptr);
  page_->onOpen(button("openControl2"), EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(page_->stateOf(1), State::kCounting);
  EXPECT_EQ(savedSlot(2)->getOpenTime(), kNow);
  EXPECT_EQ(childText("timeNode2"), "00:10:00");

  // Moves the clock to the exact second the countdown ends, which already counts as ready.
  GameClock::setFixedMillis((kNow + kBox810Seconds) * 1000);
  frames(70);  // the next 1 s tick
  EXPECT_TRUE(shown("receiveControl2"));
  page_->onReceive(button("receiveControl2"), EventType::TOUCH_UP_INSIDE);
  // Receiving empties the slot in the save: both the box and its start time go back to 0.
  EXPECT_EQ(savedSlot(2)->getTreasureId(), 0);
  EXPECT_EQ(savedSlot(2)->getOpenTime(), 0);
  EXPECT_TRUE(shown("boxsLabel2"));
  EXPECT_FALSE(shown("receiveControl2"));
  EXPECT_FALSE(shown("lightSprite2"));
  EXPECT_EQ(economy_test::saveInt("SELECT num FROM PlayerProps WHERE id = 810"), 0);
}

TEST_F(TreasureBoxLayerTest, APaidOpenPaysTheBoxOrGivesTheDiamondsBack) {
  struct Case {
    int box;
    bool pays;
  };
  // 899 is a box kind without contents: it cannot pay.
  const Case cases[] = {{811, true}, {899, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Started 10 s ago, so the box is still counting and can be opened for diamonds.
    putSlot(1, c.box, 10);
    ASSERT_EQ(GoodsDao::getInstance()->setPlayerProps(c.box, 1, true), 1);
    ASSERT_NE(open(), nullptr);
    setDiamonds(100);
    ASSERT_EQ(page_->stateOf(0), State::kCounting);
    ASSERT_FALSE(page_->isClickGuarded());
    // This press only brings up the prompt. The test then removes it and does the prompt's part by
    // hand: it takes the price and calls diamondOpen().
    page_->onDiamondOpen(button("diamondOpenControl1"), EventType::TOUCH_UP_INSIDE);
    auto* prompt = dynamic_cast<PublicDialog*>(
        SceneManager::overlayScene()->getChildByName(PublicDialog::kOverlayName));
    ASSERT_NE(prompt, nullptr) << "the price prompt";
    prompt->removeFromParent();
    // The prompt takes the price, then calls back.
    const int price = TreasureBoxLayer::openPrice(c.box == 811 ? kBox811Seconds - 10 : 1);
    // Box 811 has 1790 s left and costs 5, leaving 95. For box 899 the price is 1, so 99 must
    // return to 100.
    setDiamonds(100 - price);
    page_->diamondOpen(price);
    EXPECT_EQ(savedSlot(1)->getTreasureId(), c.pays ? 0 : c.box);
    if (!c.pays) {
      EXPECT_EQ(diamonds(), 100) << "the price is given back";
    }
    frames(10);
  }
}

TEST_F(TreasureBoxLayerTest, ASlotAboveThePlayersVipLevelShowsItsVipButton) {
  // Slot 3 needs VIP 1 and slot 4 VIP 3 in the sample; a new player has VIP 0.
  putSlot(3, 0, -1);
  putSlot(4, 812, -1);
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(shown("vip_3Control")) << "even on an empty slot";
  EXPECT_TRUE(shown("vip_4Control"));
}

TEST_F(TreasureBoxLayerTest, WithoutVideosNoPlayButtonEverShows) {
  // The video tests show the play button with this same slot, so the property alone makes the
  // difference here.
  putSlot(1, 811, 10);
  ASSERT_NE(open(), nullptr);
  // Waits past a 1 s tick, so a button brought up by the refresh would be caught too.
  frames(70);
  EXPECT_FALSE(shown("playControl1"));
}

// Runs the same set-up with videos switched on. The tests of the parent fixture are not run again
// for this class.
class TreasureBoxVideoTest : public TreasureBoxLayerTest {
 protected:
  bool videos() const override { return true; }
  // Plays the platform's part by delivering the native callback that ends a video, then lets one
  // frame pass before the caller checks the guard.
  void answer(bool watched) {
    ASSERT_TRUE(
        engine::jni::NativeRegistry::getInstance()->deliverNative("videoPlayOver", {watched}));
    frame();
  }
};

TEST_F(TreasureBoxVideoTest, AWatchedVideoTakes1800SecondsOffAndAFailedOneNothing) {
  struct Case {
    bool watched;
    int event;
    State after;
  };
  // 1790 s left minus 1800 is below zero, so a watched video makes the box ready; a failed one
  // leaves it counting.
  const Case cases[] = {{true, 211001, State::kReady}, {false, 211002, State::kCounting}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watched);
    putSlot(1, 811, 10);  // 1790 s left
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(shown("playControl1"));
    // Cleared after opening, so the 211000 found below comes from this press.
    javaHost()->clearCalls();
    page_->onPlay(button("playControl1"), EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(javaCalled("211000"));
    // The guard holds from the press until the platform answers, which blocks further clicks
    // meanwhile.
    EXPECT_TRUE(page_->isClickGuarded());
    answer(c.watched);
    EXPECT_FALSE(page_->isClickGuarded());
    EXPECT_TRUE(javaCalled(std::to_string(c.event)));
    frames(70);
    EXPECT_EQ(page_->stateOf(0), c.after);
  }
}

TEST_F(TreasureBoxVideoTest, AVideoThePlatformRefusesFreesTheGuard) {
  putSlot(1, 811, 10);
  ASSERT_NE(open(), nullptr);
  // Set after the page is open, so the press reaches a page that was opened while videos were
  // still available.
  JniService::setTodayVideoOver(true);
  page_->onPlay(button("playControl1"), EventType::TOUCH_UP_INSIDE);
  // No answer will come for a refused video, so the guard must be released by the press itself or
  // the page would stay blocked.
  EXPECT_FALSE(page_->isClickGuarded());
  frames(70);
  EXPECT_FALSE(shown("playControl1")) << "today's videos are used up";
}

}  // namespace
