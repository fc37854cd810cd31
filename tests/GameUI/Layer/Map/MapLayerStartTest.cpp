// The world map's start on the sample package: what the panel and the start spend, the
// recommended-power prompt, the PVP challenge count, the VIP boss price and challenge (saved
// together or not at all), and the starts that are refused (no stage held, a stage whose map is
// not in the package) with the panel usable afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Map/MapFixture.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PVPRecord.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/SceneManager.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

// The record id of chapter 1, stage 1, the stage the map selects on a new save.
constexpr int kStage11 = 11;
constexpr int kOwnedItems = 3;

// These tests work on the services' shared state: diamonds, challenge counts and the PVP opponent
// live in singletons, not in the map. They therefore read a count just before the start and
// compare against it, or set it outright, instead of relying on a fixed starting number.
class MapLayerStartTest : public map_test::MapFixture {
 protected:
  // Two owned pre-battle items (ids 1 and 5).
  static void ownItems() {
    runSave("UPDATE PlayerReady SET number = " + std::to_string(kOwnedItems) +
            " WHERE readyinfoId IN (1, 5)");
  }
  static int itemsLeft() {
    return saveInt("SELECT SUM(number) FROM PlayerReady WHERE readyinfoId IN (1, 5)");
  }
  // A known day, so that the day's VIP boss challenges exist.
  static void startDay() {
    // A failed ASSERT in a helper ends the helper and not the test that called it.
    ASSERT_TRUE(GameClock::setFixedFromText("2026-01-09 10:00:00"));
    UiService::getInstance()->setTimeNetSuccess();
  }
  // This is the count as the DAO gives it; a test that must know it reached the save reads the
  // NavicatDictionary row as well.
  static int pvpCount() { return DictionaryDao::getInstance()->findIntValue("pvp_change_num"); }
  static PublicDialog* prompt() {
    return dynamic_cast<PublicDialog*>(
        SceneManager::overlayScene()->getChildByName(PublicDialog::kOverlayName));
  }
  // The mall is searched for by its type among the overlay's children, and null means that none is
  // open.
  static MallDialog* mall() {
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* dialog = dynamic_cast<MallDialog*>(child))
        return dialog;
    }
    return nullptr;
  }
  // Leaves a PVP panel open on a fresh opponent. What makes the fight a revenge is the record
  // attached to the opponent, and the data has to be with GameService before the screen opens.
  void openPvp(bool revenge) {
    engine::RefPtr<PVPDataObj> opponent(PVPDataObj::create());
    if (revenge) {
      record_ = engine::makeRef<PVPRecord>();
      record_->setID(-1);
      opponent->setRevengeInfo(record_.get());
    }
    GameService::getInstance()->setPvpData(opponent.get());
    open(EM_MAPLAYER_TIMELINE_PVP);
  }

  // Held by the fixture so that a test can read the revenge status after the start.
  engine::RefPtr<PVPRecord> record_;
};

// `spentEach` counts per item, so 1 means that the pair drops from 6 to 4.
struct SpendCase {
  const char* name;
  std::vector<const char*> steps;  // "battle", "back", "start"
  int spentEach;
};

class MapLayerSpendTest : public MapLayerStartTest,
                          public ::testing::WithParamInterface<SpendCase> {};

TEST_P(MapLayerSpendTest, PreBattleItemsAreSpentOnceByAStoryStartAndNeverByThePanel) {
  ownItems();
  // With the recommendation equal to the player's power no prompt comes between the start and the
  // battle.
  recommend(kStage11, 0);
  ASSERT_NE(open(), nullptr);
  // Any step other than "battle" and "back" counts as a start, so a misspelled name would tap
  // start too.
  for (const char* step : GetParam().steps) {
    const std::string name = step;
    if (name == "battle")
      tapBattle();
    else if (name == "back")
      tapBack();
    else
      tapStart();
  }
  EXPECT_EQ(itemsLeft(), 2 * (kOwnedItems - GetParam().spentEach));
}

// The third case opens the panel twice before its one start: if opening cost anything, the items
// would end below 4. The lambda turns the case name into the test's name, for which GoogleTest
// accepts letters, digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, MapLayerSpendTest,
    ::testing::Values(SpendCase{"PanelOpenedAndLeft", {"battle", "back"}, 0},
                      SpendCase{"StartFromThePanel", {"battle", "start"}, 1},
                      SpendCase{"OpenBackOpenStart", {"battle", "back", "battle", "start"}, 1}),
    [](const ::testing::TestParamInfo<SpendCase>& info) { return info.param.name; });

// This is the equal side of the limit, with the recommendation at the player's power plus 0; the
// next test takes the other side with plus 1.
TEST_F(MapLayerStartTest, PowerEqualToTheRecommendationStartsAndOneBelowAsksFirst) {
  recommend(kStage11, 0);
  ASSERT_NE(open(), nullptr);
  tapBattle();
  tapStart();
  EXPECT_EQ(screens.battles, 1);
  EXPECT_EQ(prompt(), nullptr);
}

TEST_F(MapLayerStartTest, ThePromptsLeftButtonOnlyClosesItAndItsRightButtonStarts) {
  recommend(kStage11, 1);
  ownItems();
  ASSERT_NE(open(), nullptr);
  tapBattle();
  tapStart();
  ASSERT_NE(prompt(), nullptr);
  EXPECT_EQ(screens.battles, 0);
  // The guard stays on for as long as the prompt is open, so closing it by the left button has to
  // release it.
  EXPECT_TRUE(map->isClickGuarded());
  prompt()->onLeft(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frames(2);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_FALSE(map->isClickGuarded()) << "the panel is usable again";
  EXPECT_EQ(itemsLeft(), 2 * kOwnedItems);

  tapStart();
  ASSERT_NE(prompt(), nullptr);
  prompt()->onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(screens.battles, 1);
  EXPECT_EQ(itemsLeft(), 2 * (kOwnedItems - 1));
}

// An endless start has no recommendation to set up and no panel to open first: the screen opens in
// its own mode and the start tap follows directly. The analytics host is created first so that it
// is there to receive the event.
TEST_F(MapLayerStartTest, AnEndlessStartSpendsThePreBattleItemsOnceAndReportsIt) {
  economy_test::HostAnalytics analytics;
  ownItems();
  ASSERT_NE(open(EM_MAPLAYER_TIMELINE_ENDLESS), nullptr);
  tapStart();
  EXPECT_EQ(screens.battles, 1);
  EXPECT_EQ(itemsLeft(), 2 * (kOwnedItems - 1));
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 500000 \"time,0,,\""));
}

TEST_F(MapLayerStartTest, TheLockedDroneSlotTellsItIsNotOpen) {
  ASSERT_NE(open(), nullptr);
  tapBattle();
  WeaponCell* drone = map->weaponCell(1);
  ASSERT_NE(drone, nullptr);
  EXPECT_EQ(drone->getWeaponCellType(), WeaponCell::kGridDrone);
  // The tap is played as a click without a cell, after the checks above have made sure that slot 1
  // is the drone's.
  map->clickWeaponCell(nullptr);
  EXPECT_EQ(toast(), LanguageService::getInstance()->getInternationString("not_open2"));
}

TEST_F(MapLayerStartTest, APvpStartUsesAChallengeOnlyBelowTheDailyLimit) {
  ownItems();
  const int limit = DictionaryDao::getInstance()->findInfoIntValue("pvp_max_change_num");
  ASSERT_GT(limit, 0);
  // One below the limit is the last count that still allows a fight, and the start brings it
  // exactly to the limit.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(limit - 1, "pvp_change_num", true));
  openPvp(false);
  tapStart();
  EXPECT_EQ(screens.battles, 1);
  EXPECT_EQ(pvpCount(), limit);
  // Read straight from the save, so a count raised in memory alone would not pass.
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'pvp_change_num'"), limit);
  EXPECT_EQ(itemsLeft(), 2 * kOwnedItems) << "a PVP start spends no pre-battle item";
}

TEST_F(MapLayerStartTest, AtTheLimitThePvpStartIsRefusedAndThePanelStaysUsable) {
  const int limit = DictionaryDao::getInstance()->findInfoIntValue("pvp_max_change_num");
  // At the limit itself the start is already refused, and the refused tap must not push the count
  // past it.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(limit, "pvp_change_num", true));
  openPvp(false);
  tapStart();
  EXPECT_EQ(screens.battles, 0);
  EXPECT_EQ(pvpCount(), limit);
  EXPECT_EQ(toast(), LanguageService::getInstance()->getInternationString("no_pvp_num"));
  EXPECT_FALSE(map->isClickGuarded());
  // The back tap checks in practice what the guard flag says: a refused start must not leave the
  // screen stuck.
  tapBack();
  frames(2);
  EXPECT_NE(director->getRunningScene()->getChildByName(MapLayer::kClassName), map.get())
      << "the back button still leaves";
}

TEST_F(MapLayerStartTest, APvpStartWhoseCountTheSaveRefusesStartsNoFight) {
  openPvp(false);
  const int used = pvpCount();
  testing_support::expectErrorLog("not saved");
  testing_support::expectErrorLog("SQL step failed");
  // Writes are refused around the tap alone, so opening the screen is unaffected and the checks
  // afterwards run on a save that accepts writes again.
  write_fixtures::refuseWrites("NavicatDictionary");
  tapStart();
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(screens.battles, 0);
  // Counting rows above the old value covers both outcomes of a refused write: the row still holds
  // the old count, or there is no row at all.
  EXPECT_EQ(saveInt("SELECT COUNT(*) FROM NavicatDictionary WHERE key = 'pvp_change_num' AND "
                    "value > " +
                    std::to_string(used)),
            0);
  EXPECT_FALSE(map->isClickGuarded());
}

TEST_F(MapLayerStartTest, ARevengeNeitherChecksNorCountsAChallenge) {
  const int limit = DictionaryDao::getInstance()->findInfoIntValue("pvp_max_change_num");
  // The count is put at the limit, where an ordinary fight is refused, so a battle here proves
  // that the check was skipped, and the unchanged count proves that nothing was added.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(limit, "pvp_change_num", true));
  openPvp(true);
  tapStart();
  EXPECT_EQ(screens.battles, 1);
  EXPECT_EQ(pvpCount(), limit);
  EXPECT_EQ(record_->getRevengeStatus(), -1);
}

TEST_F(MapLayerStartTest, AVipBossStartTakesItsPriceAndOneChallengeAndReportsByPrice) {
  economy_test::HostAnalytics analytics;
  startDay();
  struct Case {
    EM_MAPLAYER_TIMELINE mode;
    int cost;
    std::vector<std::string> events;
  };
  // The same price reports differently by mode: 30 diamonds in the VIP boss mode send two events,
  // in the hell boss mode one, and a free start sends a different event from a paid one.
  const Case cases[] = {
      {EM_MAPLAYER_TIMELINE_VIP_BOSS, 0, {"onEventNew 720000 \"vipType,0,,\""}},
      {EM_MAPLAYER_TIMELINE_VIP_BOSS,
       30,
       {"onEvent 790000 \"30\" 3", "onEventNew 730000 \"vipType,0,,\""}},
      {EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS, 30, {"onEventNew 730000 \"vipType,0,,\""}}};
  ownItems();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 100 + c.cost);
    PlayerService* player = PlayerService::getInstance();
    // The gift covers the highest price of 30, and the balance is read after it, so the difference
    // below is the price alone.
    ASSERT_TRUE(player->addDiamond(100, true));
    const int diamonds = player->getDiamond();
    const int challenges = VipDao::getInstance()->findDekaronCount();
    const int battles = screens.battles;
    ASSERT_NE(open(c.mode, c.cost), nullptr);
    // The second and third cases expect the same 730000 event, so calls left from an earlier
    // round, or made by opening the screen, must not count for this one.
    economy_test::clearHostCalls();
    tapStart();
    EXPECT_EQ(screens.battles, battles + 1);
    EXPECT_EQ(player->getDiamond(), diamonds - c.cost);
    EXPECT_EQ(VipDao::getInstance()->findDekaronCount(), challenges - 1);
    for (const std::string& event : c.events)
      EXPECT_TRUE(economy_test::analyticsReceived(event)) << event;
    // Compares both ways: the purchase event has to be there for the paid VIP boss start and
    // absent in the other two cases.
    EXPECT_EQ(economy_test::analyticsReceived("onEvent 790000 \"30\" 3"),
              c.mode == EM_MAPLAYER_TIMELINE_VIP_BOSS && c.cost > 0);
    // Leaves the battle before the next round opens its own screen.
    GameService::getInstance()->exitWar();
  }
  // The items were given once before the loop, so all 6 being left covers the three starts
  // together.
  EXPECT_EQ(itemsLeft(), 2 * kOwnedItems);
}

TEST_F(MapLayerStartTest, TooFewDiamondsOpenTheMallAndTakeNothing) {
  startDay();
  PlayerService* player = PlayerService::getInstance();
  const int diamonds = player->getDiamond();
  const int challenges = VipDao::getInstance()->findDekaronCount();
  // The price is one diamond more than the player owns, the smallest shortage there is.
  ASSERT_NE(open(EM_MAPLAYER_TIMELINE_VIP_BOSS, diamonds + 1), nullptr);
  tapStart();
  EXPECT_EQ(screens.battles, 0);
  ASSERT_NE(mall(), nullptr);
  EXPECT_EQ(mall()->getPage(), 2);
  EXPECT_EQ(player->getDiamond(), diamonds);
  EXPECT_EQ(VipDao::getInstance()->findDekaronCount(), challenges);
  // The guard is held while the mall is open, so the panel comes back with the mall's closing and
  // not with the refused start.
  mall()->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frames(2);
  EXPECT_FALSE(map->isClickGuarded()) << "the panel is usable once the mall closes";
}

TEST_F(MapLayerStartTest, AVipBossStartTheSaveRefusesTakesNeitherPriceNorChallenge) {
  startDay();
  PlayerService* player = PlayerService::getInstance();
  ASSERT_TRUE(player->addDiamond(100, true));
  const int diamonds = player->getDiamond();
  const int challenges = VipDao::getInstance()->findDekaronCount();
  ASSERT_NE(open(EM_MAPLAYER_TIMELINE_VIP_BOSS, 30), nullptr);
  testing_support::expectErrorLog("not saved");
  testing_support::expectErrorLog("SQL step failed");
  // Refusing this one table must undo the whole purchase, the diamonds included.
  write_fixtures::refuseWrites("NavicatDictionary");
  tapStart();
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(screens.battles, 0);
  // The balance in memory and the one in the save are checked separately, because undoing one does
  // not by itself restore the other.
  EXPECT_EQ(player->getDiamond(), diamonds);
  EXPECT_EQ(PlayerService::getDiamondByDatabase(), diamonds);
  EXPECT_EQ(VipDao::getInstance()->findDekaronCount(), challenges);
  EXPECT_FALSE(map->isClickGuarded());
}

TEST_F(MapLayerStartTest, AStartWithoutAStageOrWithoutItsMapStartsNothingAndSpendsNothing) {
  // Map 99 is never in the package.
  economy_test::runConfig("UPDATE CrossmapInfo SET map = 99 WHERE id = 110");
  recommend(kStage11, 0);
  ownItems();
  struct Case {
    const char* name;
    std::function<void(MapLayer&)> choose;
    std::string toast;
  };
  // Chapter 2 has stage 1 alone in the sample, so 2-3 has no record. Its empty `toast` means that
  // no message is checked, while stage 1-1 has a record whose map cannot be found and must tell
  // the player so.
  const Case cases[] = {{"a gap in the stage table", [](MapLayer& m) { m.setStageInfo(2, 3); }, ""},
                        {"stage 1-1 without its map", [](MapLayer& m) { m.setStageInfo(1, 1); },
                         LanguageService::getInstance()->getInternationString("map_not_ready")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(open(), nullptr);
    c.choose(*map);
    tapBattle();
    // The capture begins after the panel is open, so the line it finds comes from the start tap.
    testing_support::LogCapture log;
    tapStart();
    EXPECT_EQ(screens.battles, 0);
    EXPECT_EQ(itemsLeft(), 2 * kOwnedItems);
    EXPECT_FALSE(map->isClickGuarded());
    EXPECT_TRUE(log.contains("nothing starts"));
    if (!c.toast.empty()) {
      EXPECT_EQ(toast(), c.toast);
    }
  }
}

}  // namespace
