// The roulette page on the sample package: the ring filled from the table (3 to 14 rows, or no
// draws), the draws paid and granted in the save before the light moves (once, whatever happens
// to the page), the spin's end with its summary, the shortage of diamonds, a refused write, the
// running flag holding the page's buttons, the weekly chests and the weekly countdown.
#include "GameUI/Layer/Treasure/TreasureDrawLayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerRouletteDao.h"
#include "GameUI/Layer/MallShortageCases.h"
#include "GameUI/Layer/PageScene.h"
#include "GameUI/Layer/Rule/RuleDialog.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Treasure/GetTreasureDialog.h"
#include "Model/Config/ActivityRewardInfo.h"
#include "Model/Config/RouletteInfo.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/MultiColorLabel.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/ui/Label.h"
#include "support/JavaCalls.h"
#include "support/LocalTime.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;
using economy_test::saveInt;
using testing_support::diamonds;
using testing_support::javaCalled;
using testing_support::javaHost;
using testing_support::setDiamonds;
using EventType = engine::Control::EventType;

// The suite drives the roulette page through one fixture that fixes the clock, the language, the
// diamonds and the lucky points, so prices, weights and texts can be checked as exact numbers. A
// test usually edits the config or save tables by SQL, opens the page, draws by calling the page
// directly, and checks the save before running any frame. It then runs frames until the static
// running flag drops and checks the dialog, the labels and the lit slots. That flag belongs to the
// class and not to a page, so a spin has to end, or its page has to go, before the next draw can
// start.
constexpr int kEnglish = 2;
// Friday 2026-01-09 10:00:00 UTC, and the Sunday after it.
constexpr int64_t kFriday = 1767952800;
// Two whole days later, so it is again 10:00 UTC and just the weekday differs.
constexpr int64_t kSunday = kFriday + 2 * 86400;
// The goods id under which lucky points are held: set-up clears it, and a single draw adds 5 to
// it.
constexpr int kLucky = 802;
// More frames than the slowest spin needs (it lands within seconds).
constexpr int kSpinFrames = 900;

class TreasureDrawLayerTest : public page_test::PageScene<TreasureDrawLayer> {
 protected:
  // The properties are written before the scene is set up, so a derived suite's settings are
  // already in place when the services start being used. The call is virtual and reaches the
  // override, because the test object is fully constructed by then.
  void SetUp() override {
    writeProperties();
    RunningScene::SetUp();
    // The writable folder comes first, so a file a test puts there is found before the packaged
    // one.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    JniService::registerNatives();
    GameClock::setFixedMillis(kFriday * 1000);
    UiService::getInstance()->setTimeNetSuccess();
    // Enough for either price (38 or 98); the tests state what is left as 500 minus the price.
    setDiamonds(500);
    // Lucky points raise the weight of the rows, so they start at 0 to make the first draw depend
    // on the probability column alone. A failed assertion here also keeps the test body from
    // running.
    ASSERT_EQ(GoodsDao::getInstance()->setPlayerProps(kLucky, 0, true), 0);
    // Calls recorded during set-up are dropped, so a later javaCalled() can be satisfied just by
    // what the test itself did.
    javaHost()->clearCalls();
  }
  // The fixed time is global and would otherwise carry over into the tests that run afterwards.
  void TearDown() override { GameClock::useSystemClock(); }
  // Hook for suites that need their own properties; it runs as the first step of SetUp().
  virtual void writeProperties() {}

  // Only the rows with these ids can be drawn (while there are no lucky points).
  static void onlyDrawable(const std::string& ids) {
    // All rows go to 0 first, then the listed ones to 1, so the total weight equals the number of
    // ids: "8, 2, 13" gives 3. The ids are pasted into the SQL as a comma-separated list.
    runConfig("UPDATE RouletteInfo SET probability = 0");
    runConfig("UPDATE RouletteInfo SET probability = 1 WHERE id IN (" + ids + ")");
  }
  // Runs frames until the spin has ended; false when it has not within the bound.
  bool spinToTheEnd() {
    // The loop stops at the first frame after which the flag is down. With no spin under way it
    // runs no frame and returns true, which lets a test call it after a draw that was turned down.
    for (int i = 0; i < kSpinFrames && TreasureDrawLayer::getIsRunning(); ++i) frame();
    return !TreasureDrawLayer::getIsRunning();
  }
  engine::Node* slotChild(int index, int tag) const {
    engine::Node* slot = page_->slotNode(index);
    return slot ? slot->getChildByTag(tag) : nullptr;
  }
  // A slot or light that is missing counts as unlit.
  bool lit(int index) const {
    engine::Node* light = slotChild(index, TreasureDrawLayer::kLightTag);
    return light && light->isVisible();
  }
  std::string labelText(const std::string& member) const {
    auto* label = dynamic_cast<engine::Label*>(page_->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  }
  // False for a button that is missing as well as for one that is disabled.
  bool buttonOn(const std::string& member) const {
    auto* button = dynamic_cast<engine::ControlButton*>(page_->getNodeFromMap(member));
    return button && button->isEnabled();
  }
  static engine::Node* overlay(const std::string& name) {
    return SceneManager::overlayScene()->getChildByName(name);
  }
  // The goods dialog on the scene, null when none shows.
  static GetDialog* goodsShown() {
    // The dialog is looked for by type among the direct children of the overlay scene, and the
    // first match is returned.
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* dialog = dynamic_cast<GetDialog*>(child))
        return dialog;
    }
    return nullptr;
  }
  // Reads the stored row by SQL, whereas diamonds() asks the running game; comparing both shows
  // that memory and save agree. std::stoi throws if the stored text is not a number.
  static int savedDiamonds() {
    return std::stoi(
        economy_test::saveText("SELECT value FROM NavicatDictionary WHERE key = "
                               "'medal'"));
  }
  // A negative result from the query is taken as holding none, so goods without a row compare
  // equal to 0.
  static int savedGoods(int id) {
    const int count =
        saveInt("SELECT num FROM PlayerProps WHERE goodsInfo_id = " + std::to_string(id));
    return count < 0 ? 0 : count;
  }
  // Asks the DAO; tests that need the stored value query roulette_num by SQL as well.
  static int weekDraws() { return DictionaryDao::getInstance()->findIntValue("roulette_num"); }
};

TEST_F(TreasureDrawLayerTest, TheRingShowsEachRowsNameRareSignAndGoodsWithThePrices) {
  ASSERT_NE(open(), nullptr);
  const ModelArray& rows = page_->get_lpArray();
  ASSERT_EQ(rows.size(), TreasureDrawLayer::kSlots);
  for (int index = 0; index < TreasureDrawLayer::kSlots; ++index) {
    SCOPED_TRACE(index);
    // Slot i shows row i of the page's array, so one index serves both the table row and the
    // nodes.
    const auto* row = static_cast<RouletteInfo*>(rows.at(index));
    auto* name = dynamic_cast<engine::Label*>(slotChild(index, TreasureDrawLayer::kNameTag));
    ASSERT_NE(name, nullptr);
    // The table's name is a text key, so the expected string goes through the language service
    // too.
    EXPECT_EQ(name->getString(),
              LanguageService::getInstance()->getInternationString(row->getName()));
    EXPECT_EQ(slotChild(index, TreasureDrawLayer::kRareTag)->isVisible(), row->getRare() != 0);
    auto* cell = dynamic_cast<EveryDayRewardCell*>(slotChild(index, TreasureDrawLayer::kCellTag));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getItemId(), row->getGoodsId());
    EXPECT_FALSE(lit(index));
  }
  // The three-draw costs 98, less than three single draws at 3 x 38 = 114.
  const std::pair<const char*, const char*> prices[] = {{"extract_1Control", "38"},
                                                        {"extract_3Control", "98"}};
  for (const auto& [member, price] : prices) {
    engine::Node* button = page_->getNodeFromMap(member);
    ASSERT_NE(button, nullptr);
    auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(TreasureDrawLayer::kPriceTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), price);
    EXPECT_TRUE(buttonOn(member));
  }
  EXPECT_EQ(labelText("luckyLabel"), "0");
}

TEST_F(TreasureDrawLayerTest, TheRingTakesThreeToFourteenRowsOrOffersNoDraw) {
  // The changes add up, as the table is not restored between rounds: 14 rows plus one is 15, then
  // ids 1 to 3 remain, then 1 and 2.
  struct Case {
    const char* change;
    int rows;
    bool usable;
  };
  // Each change takes the table further from the sample's fourteen rows.
  const Case cases[] = {
      {"INSERT INTO RouletteInfo (id, name, goodsId, goodsCount, probability, rare) VALUES "
       "(15, 'GOODS_GOLD', 1, 10, 50, 0)",
       15, false},
      {"DELETE FROM RouletteInfo WHERE id > 3", 3, true},
      {"DELETE FROM RouletteInfo WHERE id > 2", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    runConfig(c.change);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(page_->isRingUsable(), c.usable);
    EXPECT_EQ(buttonOn("extract_1Control"), c.usable);
    EXPECT_EQ(buttonOn("extract_3Control"), c.usable);
    // With 15 rows every index from 0 to 13 is below the count, so all slots show although the
    // ring is unusable; with 3 rows just slots 0 to 2 show.
    for (int index = 0; index < TreasureDrawLayer::kSlots; ++index)
      EXPECT_EQ(page_->slotNode(index)->isVisible(), index < c.rows) << index;
    // Calling the method goes past the disabled button, so the page itself has to turn the draw
    // down and leave the 500 diamonds alone.
    page_->drawOnce();
    EXPECT_EQ(TreasureDrawLayer::getIsRunning(), c.usable);
    EXPECT_EQ(diamonds(), c.usable ? 500 - 38 : 500);
    ASSERT_TRUE(spinToTheEnd());
    // The next round opens a new page with 500 diamonds again, because a usable ring has just cost
    // 38.
    page_->removeFromParent();
    setDiamonds(500);
  }
}

// One kind of draw with what it should leave behind: drawable is the id list for onlyDrawable(),
// summary maps goods id to the total count granted, and the two events are looked for among the
// calls to Java.
struct DrawCase {
  const char* name;
  bool three;
  const char* drawable;
  int price;
  int luckyPoints;
  std::map<int, int> summary;
  const char* costEvent;
  const char* event;
};

class TreasureDrawPaysFirstTest : public TreasureDrawLayerTest,
                                  public ::testing::WithParamInterface<DrawCase> {};

// The same values are checked twice, straight after the draw and after the spin, so a payment or
// grant made again at the landing would show up as a different number.
TEST_P(TreasureDrawPaysFirstTest, PriceAndPrizesAreSavedBeforeTheLightMovesAndOnlyOnce) {
  const DrawCase& c = GetParam();
  // For the three-draw exactly three rows have any weight and all three are expected to win, so a
  // row must not win twice within one draw.
  onlyDrawable(c.drawable);
  ASSERT_NE(open(), nullptr);
  c.three ? page_->drawTree() : page_->drawOnce();

  // Before a single frame of the spin: paid and granted, as a process killed now keeps it.
  EXPECT_TRUE(TreasureDrawLayer::getIsRunning());
  EXPECT_EQ(savedDiamonds(), 500 - c.price);
  EXPECT_EQ(weekDraws(), c.three ? 3 : 1);
  // The DAO's count and the stored one are checked separately, since a count held in memory alone
  // would be lost with the process.
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'roulette_num'"),
            c.three ? 3 : 1);
  // The counts are absolute, so a case has to use goods that the sample save does not hold yet.
  for (const auto& [id, count] : c.summary) EXPECT_EQ(savedGoods(id), count) << id;
  EXPECT_EQ(page_->getSummary(), c.summary);
  EXPECT_TRUE(javaCalled(c.costEvent));
  EXPECT_TRUE(javaCalled(c.event));
  EXPECT_EQ(goodsShown(), nullptr) << "the goods show when the light stops";

  ASSERT_TRUE(spinToTheEnd());
  GetDialog* goods = goodsShown();
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->getGoods(), c.summary);
  EXPECT_EQ(savedDiamonds(), 500 - c.price) << "paid once";
  for (const auto& [id, count] : c.summary) EXPECT_EQ(savedGoods(id), count) << "granted once";
  EXPECT_EQ(labelText("luckyLabel"), std::to_string(c.luckyPoints));
  EXPECT_EQ(labelText("amountLabel"), c.three ? "Draws this week: 3" : "Draws this week: 1");
  EXPECT_EQ(page_->getSpin().getWon().size(), c.three ? 3u : 1u);
  for (int index : page_->getSpin().getWon()) EXPECT_TRUE(lit(index)) << index;
  EXPECT_TRUE(page_->getResult().empty());
}

// Rows 8 (lucky points x10), 2 (grenades x2), 9 (stone III x1) and 13 (pieces II x2): a
// three-draw's summary adds its 15 lucky points to those of the lucky slot.
INSTANTIATE_TEST_SUITE_P(
    Draws, TreasureDrawPaysFirstTest,
    ::testing::Values(
        DrawCase{"once", false, "9", 38, 5, {{503, 1}, {kLucky, 5}}, "720001", "draw_once"},
        DrawCase{"three",
                 true,
                 "8, 2, 13",
                 98,
                 25,
                 {{3, 2}, {702, 2}, {kLucky, 25}},
                 "720003",
                 "draw_tree"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreasureDrawLayerTest, LuckyPointsCountFromTheNextDrawAndWonSlotsStayLitUntilThen) {
  onlyDrawable("9");
  ASSERT_NE(open(), nullptr);
  page_->drawOnce();
  // Row 9 alone has weight 1 and there were no points yet, so the total is 1; had the draw's own 5
  // points counted, it would be 71.
  EXPECT_EQ(PlayerRouletteDao::getInstance()->getLastRouletteWeight(), 1)
      << "the draw weighed the rows before its own lucky points";
  ASSERT_TRUE(spinToTheEnd());
  ASSERT_EQ(page_->getSpin().getWon().size(), 1u);
  const int won = page_->getSpin().getWon().front();
  // Ids start at 1 and slots at 0, so row 9 sits in slot 8.
  EXPECT_EQ(won, 8);
  frames(120);
  EXPECT_TRUE(lit(won)) << "still lit after the spin";

  page_->drawOnce();
  // Each of the 5 points adds 1 to the weight of all 14 rows: 1 + 5 x 14 = 71. Rows with
  // probability 0 can therefore win from this draw on.
  EXPECT_EQ(PlayerRouletteDao::getInstance()->getLastRouletteWeight(), 1 + 5 * 14);
  frame();
  EXPECT_TRUE(page_->getSpin().getWon().empty());
  // The old winner may still be lit for one reason, that the moving light is standing on it, so
  // the expected value is worked out from the light's place.
  EXPECT_EQ(lit(won), page_->getSpin().getLight() == won) << "the next draw puts it out";
  ASSERT_TRUE(spinToTheEnd());
}

TEST_F(TreasureDrawLayerTest, WhileTheLightRunsTheDrawsRulesAndChestsWait) {
  // The chest is put in a state in which it would open at rest, so that a dialog failing to appear
  // can be put down to the spin.
  runSave("UPDATE PlayerActive SET state = 1 WHERE activityRewardInfo_id = 100");
  ASSERT_NE(open(), nullptr);
  page_->drawOnce();
  ASSERT_TRUE(TreasureDrawLayer::getIsRunning());
  frames(30);
  // The 462 diamonds left would pay for either draw, so it is the running spin that stops these
  // two calls and not a shortage.
  page_->drawOnce();
  page_->drawTree();
  EXPECT_EQ(diamonds(), 500 - 38) << "one draw at a time";
  page_->onRule(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(overlay(RuleDialog::kClassName), nullptr);
  engine::Node* chestButton = page_->getNodeFromMap("lightSprite1")->getParent();
  page_->onReward(chestButton->getChildren().at(1), EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(overlay(GetTreasureDialog::kOverlayName), nullptr);

  ASSERT_TRUE(spinToTheEnd());
  // The same call that did nothing during the spin now opens the rules.
  page_->onRule(nullptr, EventType::TOUCH_UP_INSIDE);
  auto* rules = dynamic_cast<RuleDialog*>(overlay(RuleDialog::kClassName));
  ASSERT_NE(rules, nullptr);
}

TEST_F(TreasureDrawLayerTest, APageGoneMidSpinLetsTheFlagGoAndKeepsWhatWasPaid) {
  ASSERT_NE(open(), nullptr);
  page_->drawOnce();
  frames(20);
  // Read while the light is still moving, to show that the points were granted before the page
  // went.
  const int lucky = savedGoods(kLucky);
  // The page leaves the scene and the fixture lets go of its pointer; the flag is static, so it
  // can still be asked afterwards.
  page_->removeFromParent();
  page_ = nullptr;
  frame();
  EXPECT_FALSE(TreasureDrawLayer::getIsRunning());
  EXPECT_EQ(savedDiamonds(), 500 - 38);
  EXPECT_EQ(lucky, 5);
  EXPECT_EQ(weekDraws(), 1);
}

TEST_F(TreasureDrawLayerTest, AWriteTheSaveRefusesTakesNothingAndSpinsNothing) {
  onlyDrawable("8, 2, 13");
  ASSERT_NE(open(), nullptr);
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("is not saved");
  // Writes to PlayerProps alone are refused. Diamonds and the weekly count are stored in
  // NavicatDictionary, so finding them unchanged shows that the draw is kept or dropped as a
  // whole.
  write_fixtures::refuseWrites("PlayerProps");
  page_->drawTree();
  write_fixtures::allowWrites("PlayerProps");
  EXPECT_FALSE(TreasureDrawLayer::getIsRunning());
  EXPECT_EQ(diamonds(), 500);
  EXPECT_EQ(savedDiamonds(), 500);
  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(kLucky), 0);
  EXPECT_EQ(weekDraws(), 0);
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'roulette_num'"), 0);
  EXPECT_FALSE(javaCalled("720003"));
  // Time for a spin or a late dialog to show itself if one had been started.
  frames(200);
  EXPECT_EQ(goodsShown(), nullptr);
}

TEST_F(TreasureDrawLayerTest, ChestsShowTheirStatesAndOnlyAnUnclaimedOneOpens) {
  // The count and the chest states are set before the page opens, which then has to show them from
  // the start.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(31, "roulette_num", true));
  // The five chests in table order: reached, claimed, open, reached, claimed.
  const int states[] = {1, 2, 0, 1, 2};
  const int chestIds[] = {100, 101, 102, 103, 104};
  for (int k = 0; k < 5; ++k) {
    runSave("UPDATE PlayerActive SET state = " + std::to_string(states[k]) +
            " WHERE activityRewardInfo_id = " + std::to_string(chestIds[k]));
  }
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(labelText("amountLabel"), "Draws this week: 31");
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(shown("lightSprite" + std::to_string(k)), states[k - 1] == 1);
    EXPECT_EQ(shown("receiveSprite" + std::to_string(k)), states[k - 1] == 2);
    // The chest node is the parent of its light sprite and carries the chest's number 1 to 5 as
    // its tag; the press is sent from one of its children.
    engine::Node* chestNode = page_->getNodeFromMap("lightSprite" + std::to_string(k))->getParent();
    ASSERT_EQ(chestNode->getTag(), k);
    page_->onReward(chestNode->getChildren().at(1), EventType::TOUCH_UP_INSIDE);
    auto* dialog = dynamic_cast<GetTreasureDialog*>(overlay(GetTreasureDialog::kOverlayName));
    // State 0, not reached yet, opens the dialog too; state 2 alone does not.
    EXPECT_EQ(dialog != nullptr, states[k - 1] != 2) << "a claimed chest opens nothing";
    if (dialog) {
      EXPECT_EQ(dialog->getChest()->getActivityRewardInfo()->getId(), chestIds[k - 1]);
      // The dialog is found by name, so one left open would be taken for the next chest's.
      dialog->removeFromParent();
    }
    EXPECT_FALSE(page_->isClickGuarded());
  }
}

TEST_F(TreasureDrawLayerTest, TheWeeklyCountdownRunsEverySecondButNotOnTheWeeksLastDay) {
  // The countdown works in local time; with the zone fixed to UTC the day ends at the same moment
  // on every machine.
  testing_support::ScopedTimeZone utc("UTC0");
  struct Case {
    int64_t now;
    int days;
    const char* shown;
  };
  // From Friday 10:00 there are 14 hours to midnight plus Saturday and Sunday, hence 2 days
  // 14:00:00. On Sunday the day count is 0 and the label stays empty, although 14 hours remain.
  const Case cases[] = {{kFriday, 2, "Resets in 2 days 13:59:59"}, {kSunday, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    GameClock::setFixedMillis(c.now * 1000);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(page_->getDays(), c.days);
    EXPECT_EQ(labelText("timeLabel"), c.days ? "Resets in 2 days 14:00:00" : "");
    // The fixed clock does not move with the frames, so it is put on by one second by hand; the 61
    // frames then let the one-second tick run and read it.
    GameClock::setFixedMillis((c.now + 1) * 1000);
    frames(61);
    EXPECT_EQ(labelText("timeLabel"), c.shown);
    page_->removeFromParent();
  }
}

class TreasureDrawShortageTest : public TreasureDrawLayerTest,
                                 public ::testing::WithParamInterface<page_test::ShortageCase> {
 protected:
  // Writes the code type of this case; SetUp() calls it ahead of everything else.
  void writeProperties() override {
    ASSERT_TRUE(testing_support::writeProperties(page_test::codeTypeLine(GetParam())));
  }
};

TEST_P(TreasureDrawShortageTest, TooFewDiamondsTakeNothingAndOpenTheMallByCodeType) {
  // One diamond short of the three-draw's 98, though plenty for a single draw at 38.
  setDiamonds(97);
  ASSERT_NE(open(), nullptr);
  page_->drawTree();
  EXPECT_FALSE(TreasureDrawLayer::getIsRunning());
  EXPECT_EQ(diamonds(), 97);
  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(kLucky), 0);
  EXPECT_EQ(weekDraws(), 0);
  // Nothing is taken in any case; whether the mall opens as well depends on the case's code type.
  EXPECT_EQ(overlay(MallDialog::kOverlayName) != nullptr, GetParam().mallOpens);
}

INSTANTIATE_TEST_SUITE_P(CodeTypes, TreasureDrawShortageTest, page_test::shortageCases(),
                         page_test::shortageCaseName);

}  // namespace
