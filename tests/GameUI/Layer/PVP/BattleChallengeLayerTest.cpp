// The arena read from the package over a small ladder: the challenge counts and the price of a
// new set as one table, buying a set (enough diamonds, too few, a refused save), the daily
// reward on a fixed clock (claims at 10:00 and 8:00, the next day around 9:00, a countdown
// that ends while the arena is open, a place without a reward tier, a refused save, a second
// tap), the counts' daily reset, the candidates at places 1, 6 and 100, the cells' rows and
// records across a new list, and the challenge into the map's PVP panel.
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Dao/EconomyTestSupport.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/PVP/BattleChallengeCell.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/GameService.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "support/SavedState.h"
#include "tests/GameUI/Layer/PVP/ArenaFixture.h"

namespace {

using arena_test::ArenaFixture;
using testing_support::setDiamonds;

constexpr auto kTap = engine::Control::EventType::TOUCH_UP_INSIDE;
constexpr int kHour = 3600;

// The tests call the arena's handlers directly, with kTap as the event, and then read the widgets
// by their names in the screen file. A disabled button therefore does not stop a call, and what a
// handler refuses it refuses by its own checks.
class BattleChallengeLayerTest : public ArenaFixture {
 protected:
  // Returns null after a failed expectation, so each test wraps the call in ASSERT_NE before it
  // touches the arena. The counts, clock, claim and ladder have to be set before this call where a
  // test checks what opening makes of them.
  BattleChallengeLayer* openArena() {
    arena = BattleChallengeLayer::createInstance();
    EXPECT_NE(arena.get(), nullptr);
    if (arena)
      show(arena.get());
    frame();
    return arena.get();
  }
  // The arena leaves its parent before the reference is dropped. The scene would otherwise keep
  // it, and a test that opens one arena per case would pile them up.
  void closeArena() {
    arena->removeFromParent();
    arena.reset();
  }
  std::string text(const char* member) const {
    auto* label = dynamic_cast<engine::Label*>(arena->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  }
  bool shown(const char* member) const { return arena->getNodeFromMap(member)->isVisible(); }
  bool claimEnabled() const {
    return static_cast<engine::ControlButton*>(arena->getNodeFromMap("receiveControl"))
        ->isEnabled();
  }
  // The places the filled cells show, best first.
  std::vector<int> candidatePlaces() const {
    // Empty cells are skipped, so the size is the number of filled cells. The order is that of the
    // cells and nothing is sorted here, which lets a test check the arena's own order.
    std::vector<int> places;
    for (int i = 0; i < BattleChallengeLayer::kCells; ++i) {
      if (const Rank* row = arena->getCell(i)->getRank())
        places.push_back(row->getRank());
    }
    return places;
  }

  // Set by openArena and cleared by closeArena; the helpers above read it unchecked, so they may
  // be used only between the two.
  engine::RefPtr<BattleChallengeLayer> arena;
};

// ---- counts, price and buying a set ---------------------------------------------------------

TEST_F(BattleChallengeLayerTest, CountsShowTheFreeChallengesLeftOrThePriceOfANewSet) {
  struct Case {
    int used;
    int bought;
    const char* label;
    bool refreshShown;
    const char* price;
  };
  // The price is 50 for each set bought so far plus 50, up to 950: 17 bought gives 18 * 50 = 900,
  // 18 gives 950, and 30 would give 1550 but stays at 950. A null price stands for a row with free
  // challenges left, where the price node is hidden.
  const Case cases[] = {{2, 0, "3/5", true, nullptr}, {5, 0, "0/5", false, "50"},
                        {5, 1, "0/5", false, "100"},  {5, 17, "0/5", false, "900"},
                        {5, 18, "0/5", false, "950"}, {5, 30, "0/5", false, "950"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.used) + " used, " + std::to_string(c.bought) + " bought");
    // setCounts also marks the day's reset as done; without that, opening the arena would set both
    // counts back to 0 and every row would show 5/5.
    setCounts(c.used, c.bought);
    ASSERT_NE(openArena(), nullptr);
    EXPECT_EQ(text("challengeLabel"), c.label);
    EXPECT_EQ(shown("changeControl"), c.refreshShown);
    EXPECT_EQ(shown("timeNode"), c.price != nullptr);
    if (c.price) {
      EXPECT_EQ(text("priceLabel"), c.price);
    }
    closeArena();
  }
}

TEST_F(BattleChallengeLayerTest, ANewSetTakesItsPriceAndFreesFiveChallenges) {
  economy_test::HostAnalytics analytics;
  setCounts(5, 1);
  setDiamonds(500);
  ASSERT_NE(openArena(), nullptr);
  // With no free challenge left the same handler buys a new set. One set is already bought, so the
  // price is 2 * 50 = 100 and 500 diamonds become 400.
  arena->onChallenge(nullptr, kTap);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 400);
  // The balance is checked in the service and in the database, so a purchase that changed only one
  // of them would fail here.
  EXPECT_EQ(PlayerService::getDiamondByDatabase(), 400);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kUsedKey), 0);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kBoughtKey), 2);
  EXPECT_EQ(text("challengeLabel"), "5/5");
  EXPECT_TRUE(shown("changeControl"));
  EXPECT_FALSE(shown("timeNode"));
}

class BattleChallengeVariantTest : public BattleChallengeLayerTest,
                                   public ::testing::WithParamInterface<int> {
 protected:
  // The base SetUp calls this virtual method when it writes the properties file, so the parameter
  // is in place before a test opens the arena.
  int codeType() const override { return GetParam(); }
};

TEST_P(BattleChallengeVariantTest, TooFewDiamondsChangeNothingAndOpenTheMallUnlessPlain) {
  setCounts(5, 2);
  // Two sets bought make the next one cost 3 * 50 = 150, so 149 is one diamond short and tests the
  // edge of the price check.
  setDiamonds(149);
  ASSERT_NE(openArena(), nullptr);
  arena->onChallenge(nullptr, kTap);
  EXPECT_EQ(PlayerService::getDiamondByDatabase(), 149);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kUsedKey), 5);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kBoughtKey), 2);
  // A mall is expected under code type 0 only; under 3 and 6 the call has to give null. Where
  // there is one, it has to stand on page 2.
  MallDialog* mall = MallDialog::openMall(nullptr);
  EXPECT_EQ(mall != nullptr, GetParam() == 0);
  if (mall) {
    EXPECT_EQ(mall->getPage(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(CodeTypes, BattleChallengeVariantTest, ::testing::Values(0, 3, 6));

TEST_F(BattleChallengeLayerTest, ARefusedSaveOfANewSetTakesNothingAndChangesNoCount) {
  setCounts(5, 0);
  setDiamonds(500);
  ASSERT_NE(openArena(), nullptr);
  testing_support::expectErrorLog("SQL step failed");
  // The counts live in this table, so refusing its writes makes the purchase fail while it is
  // being saved. The arena is opened first, because opening may itself write there. Neither the 50
  // diamonds nor the counts may move then, in memory or in the database.
  write_fixtures::refuseWrites("NavicatDictionary");
  testing_support::expectErrorLog("is not saved");
  arena->onChallenge(nullptr, kTap);
  // Writes are allowed again before the checks, so that the refusal does not outlast the one call
  // it is meant for.
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 500);
  EXPECT_EQ(PlayerService::getDiamondByDatabase(), 500);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kUsedKey), 5);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kBoughtKey), 0);
  EXPECT_EQ(text("challengeLabel"), "0/5");
}

// ---- the daily reward ------------------------------------------------------------------------

TEST_F(BattleChallengeLayerTest, AClaimGrantsThePlacesRewardAndCountsDownToNineOClock) {
  struct Case {
    const char* when;
    int countdown;
    const char* shownTime;
  };
  // The countdown runs to the next 9:00 after the claim. From 10:00 that is tomorrow's, 23 hours
  // away; from 8:00 it is the same day's, one hour away.
  const Case cases[] = {{"2026-01-09 10:00:00", 23 * kHour, "Next in 23:00:00"},
                        {"2026-01-09 08:00:00", 1 * kHour, "Next in 01:00:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    setClock(c.when);
    // The case before left the reward claimed, so the flag and the date are cleared for each case.
    setClaimed(false, "");
    ASSERT_NE(openArena(), nullptr);
    ASSERT_TRUE(claimEnabled());
    // Read before the claim because the balance carries over from case to case; only the
    // difference of 3000 is checked.
    const int gold = PlayerService::getInstance()->getMoney();
    arena->onReceive(nullptr, kTap);
    // Place 100: 30 diamonds and 3000 gold.
    EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold + 3000);
    EXPECT_EQ(savedInt(pvp_daily_reward::kClaimedKey), 1);
    // The claim date is saved without leading zeros, and the other tests have to write it in the
    // same form for the arena to compare it.
    EXPECT_EQ(savedText(pvp_daily_reward::kClaimDateKey), "2026,1,9");
    EXPECT_NE(onScene<GetDialog>(), nullptr);
    EXPECT_FALSE(claimEnabled());
    EXPECT_EQ(arena->getCountdown(), c.countdown);
    EXPECT_EQ(text("timeLabel"), c.shownTime);
    // The fixed clock does not move here, yet the countdown drops by one: it counts the ticks and
    // does not read the time again on each of them.
    arena->tick(1.0f);
    EXPECT_EQ(arena->getCountdown(), c.countdown - 1);
    // The dialog has to go before the next case, where onScene would otherwise find this old one
    // and the check for a new dialog would prove nothing.
    onScene<GetDialog>()->removeFromParent();
    closeArena();
  }
}

// The countdown's text is a configured format: one that does not take the hours, minutes and
// seconds is shown as it stands instead of reading stray values.
TEST_F(BattleChallengeLayerTest, ACountdownTextOfAnotherFormatIsShownAsItStands) {
  economy_test::runConfig(
      "UPDATE LanguageStringInfo SET EN = 'soon %s%n' WHERE key = 'reward_time_label'");
  // A claim made on the fixture's own day keeps the countdown running at 10:00, and only then does
  // the time label have a text to format.
  setClaimed(true, "2026,1,9");
  ASSERT_NE(openArena(), nullptr);
  EXPECT_EQ(text("timeLabel"), "soon %s%n");
}

TEST_F(BattleChallengeLayerTest, TheNextDaysRewardOpensAtNineOClock) {
  struct Case {
    const char* when;
    const char* claimedOn;
    bool claimable;
  };
  // A reward claimed on the 9th opens again at 9:00 on the 10th. At 8:00 on the 11th it is before
  // nine, but the opening of the 10th has already passed, so it can be claimed. At 23:00 on the
  // 9th the day has not changed yet.
  const Case cases[] = {{"2026-01-10 08:59:00", "2026,1,9", false},
                        {"2026-01-10 09:00:00", "2026,1,9", true},
                        {"2026-01-11 08:00:00", "2026,1,9", true},
                        {"2026-01-09 23:00:00", "2026,1,9", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    setClock(c.when);
    setClaimed(true, c.claimedOn);
    ASSERT_NE(openArena(), nullptr);
    EXPECT_EQ(claimEnabled(), c.claimable);
    // Opening the arena also writes the save: once the next reward is due, the claimed flag goes
    // from 1 back to 0 without a tap.
    EXPECT_EQ(savedInt(pvp_daily_reward::kClaimedKey), c.claimable ? 0 : 1);
    EXPECT_EQ(text("timeLabel").empty(), c.claimable);
    closeArena();
  }
}

TEST_F(BattleChallengeLayerTest, ACountdownEndingWhileOpenOpensTheNextDaysReward) {
  setClock("2026-01-10 08:59:58");
  setClaimed(true, "2026,1,9");
  ASSERT_NE(openArena(), nullptr);
  ASSERT_EQ(arena->getCountdown(), 2);
  // Each step is 1000 / 60 = 16 ms in whole numbers, so 200 steps move the clock by 3200 ms, from
  // 08:59:58 to a little past 09:00:01. The clock has to pass nine, since the end of the countdown
  // alone does not open the reward, as the next test shows.
  for (int frameIndex = 0; frameIndex < 200; ++frameIndex) {
    // Past the two seconds, the fixed clock moved with the frames as the host moves it.
    GameClock::advanceMillis(1000 / 60);
    frame();
  }
  EXPECT_FALSE(arena->isScheduled(BattleChallengeLayer::kTickKey));
  EXPECT_TRUE(claimEnabled());
  EXPECT_EQ(text("timeLabel"), "");
}

TEST_F(BattleChallengeLayerTest, AnEarlyClaimsCountdownEndsOnTheSameDayWithANewOne) {
  setClock("2026-01-09 08:00:00");
  ASSERT_NE(openArena(), nullptr);
  arena->onReceive(nullptr, kTap);
  ASSERT_EQ(arena->getCountdown(), kHour);
  // The clock is set to nine before the ticks run out, because the new countdown is worked out
  // from the time at that moment: from 9:00 to the next 9:00 is 24 hours. The last of the 3600
  // ticks starts it and none follows, so the value is exact.
  setClock("2026-01-09 09:00:00");
  for (int second = 0; second < kHour; ++second) arena->tick(1.0f);
  EXPECT_FALSE(claimEnabled()) << "the day's reward stays claimed";
  EXPECT_EQ(arena->getCountdown(), 24 * kHour);
  EXPECT_TRUE(arena->isScheduled(BattleChallengeLayer::kTickKey));
}

TEST_F(BattleChallengeLayerTest, APlaceWithoutARewardTierKeepsTheDaysRewardUnclaimed) {
  // Every tier that covers place 100, where SetUp put the player, is removed before the arena
  // reads it.
  economy_test::runConfig("DELETE FROM PVPRewardInfo WHERE start_rank <= 100 AND end_rank >= 100");
  setClaimed(false, "");
  ASSERT_NE(openArena(), nullptr);
  EXPECT_FALSE(claimEnabled());
  const int gold = PlayerService::getInstance()->getMoney();
  // The button is disabled, but the direct call gets past it. The handler itself has to refuse,
  // and it must not mark the day as claimed when there was nothing to grant.
  arena->onReceive(nullptr, kTap);
  EXPECT_EQ(savedInt(pvp_daily_reward::kClaimedKey), 0);
  EXPECT_EQ(savedText(pvp_daily_reward::kClaimDateKey), "");
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold);
  EXPECT_EQ(onScene<GetDialog>(), nullptr);
}

TEST_F(BattleChallengeLayerTest, ARefusedClaimGrantsNothingAndStaysClaimable) {
  setClaimed(false, "");
  ASSERT_NE(openArena(), nullptr);
  const int gold = PlayerService::getInstance()->getMoney();
  testing_support::expectErrorLog("SQL step failed");
  write_fixtures::refuseWrites("NavicatDictionary");
  // The refused key is logged first and the abandoned claim after it; the claim has to be saved
  // before anything is granted, or the gold below would have grown.
  testing_support::expectErrorLog("the save key return_time is not written");
  testing_support::expectErrorLog("is not saved; nothing is granted");
  arena->onReceive(nullptr, kTap);
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold);
  EXPECT_EQ(PlayerService::getMoneyByDatabase(), gold);
  EXPECT_EQ(savedInt(pvp_daily_reward::kClaimedKey), 0);
  EXPECT_EQ(onScene<GetDialog>(), nullptr);
  // Ten frames outlast the click guard, so the button is checked in its settled state and not
  // while the tap still blocks it.
  frames(10);
  EXPECT_TRUE(claimEnabled());
}

TEST_F(BattleChallengeLayerTest, ASecondTapDuringTheClaimGrantsNothing) {
  setClaimed(false, "");
  ASSERT_NE(openArena(), nullptr);
  const int gold = PlayerService::getInstance()->getMoney();
  arena->onReceive(nullptr, kTap);
  // This tap comes in the same frame as the first and meets the click guard. The third comes after
  // the guard has run out, so there the claim already made has to stop it.
  arena->onReceive(nullptr, kTap);
  frames(10);  // past the click guard's delay
  arena->onReceive(nullptr, kTap);
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold + 3000);
}

TEST_F(BattleChallengeLayerTest, TheCountsResetOnceADay) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  // The counts are written directly and not through setCounts, which would mark the day as reset
  // and so prevent the very reset this test waits for.
  ASSERT_TRUE(dictionary->setValue(5, pvp_challenge_counts::kUsedKey, true));
  ASSERT_TRUE(dictionary->setValue(3, pvp_challenge_counts::kBoughtKey, true));
  ASSERT_NE(openArena(), nullptr);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kUsedKey), 0);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kBoughtKey), 0);
  closeArena();
  // The first opening used up the day's reset. A count written after it survives the second
  // opening, and 4 of 5 used leave "1/5".
  ASSERT_TRUE(dictionary->setValue(4, pvp_challenge_counts::kUsedKey, true));
  ASSERT_NE(openArena(), nullptr);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kUsedKey), 4) << "the same day keeps the count";
  EXPECT_EQ(text("challengeLabel"), "1/5");
}

// ---- candidates ------------------------------------------------------------------------------

TEST_F(BattleChallengeLayerTest, TheCandidatesStandJustAboveThePlayer) {
  // At place 6 exactly five places lie above the player, one for each cell, so the list is fixed
  // and can be compared whole.
  ladderWithPlayerAt(6);
  ASSERT_NE(openArena(), nullptr);
  EXPECT_EQ(text("myRankLabel"), "6");
  EXPECT_EQ(candidatePlaces(), (std::vector<int>{1, 2, 3, 4, 5}));
  closeArena();

  // Further down the arena has more places to choose from than cells, so only the rules are
  // checked: five different places, in order, from 68 to 99.
  ladderWithPlayerAt(100);
  ASSERT_NE(openArena(), nullptr);
  const std::vector<int> places = candidatePlaces();
  ASSERT_EQ(places.size(), 5u);
  EXPECT_EQ(std::set<int>(places.begin(), places.end()).size(), 5u) << "distinct places";
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << "best first";
  EXPECT_GE(places.front(), 68);
  EXPECT_LE(places.back(), 99);
  for (int i = 0; i < BattleChallengeLayer::kCells; ++i) {
    const BattleChallengeCell* cell = arena->getCell(i);
    ASSERT_NE(cell->getRecord(), nullptr);
    // The record that goes to the battle has to point at the very row the cell shows; a record
    // left from another list would send the player against someone else.
    EXPECT_EQ(cell->getRecord()->getRankInfo(), cell->getRank());
    EXPECT_EQ(cell->getRecord()->getRank(), places[i]);
    EXPECT_EQ(cell->getRecord()->getSkinId(), 1110);
  }
}

TEST_F(BattleChallengeLayerTest, AtTheTopNoCellCanChallenge) {
  ladderWithPlayerAt(1);
  // All challenges are free, so the missing opponents are the only thing that can stop the taps
  // below.
  setCounts(0, 0);
  ASSERT_NE(openArena(), nullptr);
  EXPECT_TRUE(candidatePlaces().empty());
  for (int i = 0; i < BattleChallengeLayer::kCells; ++i) {
    EXPECT_EQ(arena->getCell(i)->getRecord(), nullptr);
    arena->getCell(i)->onChallenge(nullptr, kTap);
  }
  frame();
  EXPECT_EQ(director->getRunningScene(), scene) << "no map was pushed";
}

TEST_F(BattleChallengeLayerTest, ARefreshIsFreeAndACellNoLongerFilledDropsItsRowAndRecord) {
  ladderWithPlayerAt(6);
  setCounts(2, 1);
  setDiamonds(500);
  ASSERT_NE(openArena(), nullptr);
  // The test takes a reference of its own, since the ladder lets go of the row when it is rebuilt
  // and the cell drops it on the refresh.
  engine::RefPtr<Rank> kept = arena->getCell(4)->getRank();
  ladderWithPlayerAt(3);  // the ladder rebuilds its list and lets go of its rows
  // The player now stands at place 3 with two opponents above, so cells 0 and 1 are filled and the
  // other three have to be emptied.
  arena->onChange(nullptr, kTap);
  EXPECT_EQ(candidatePlaces(), (std::vector<int>{1, 2}));
  EXPECT_EQ(arena->getCell(4)->getRank(), nullptr);
  EXPECT_EQ(arena->getCell(4)->getRecord(), nullptr);
  EXPECT_EQ(kept->getRank(), 5) << "the row the cell held is still whole";
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 500);
  EXPECT_EQ(savedInt(pvp_challenge_counts::kUsedKey), 2);
}

TEST_F(BattleChallengeLayerTest, TheVipDigitsShowAboveLevelZeroAsOneLabel) {
  ladderWithPlayerAt(6);  // places 1 to 5 have the VIP levels 1, 2, 0, 1, 2
  ASSERT_NE(openArena(), nullptr);
  // Filling the cells a second time would leave two digit labels on top of each other if the old
  // one were not replaced or reused; the count by tag below would then be 2.
  arena->onChange(nullptr, kTap);  // a refill of the same rows
  for (int i = 0; i < BattleChallengeLayer::kCells; ++i) {
    SCOPED_TRACE(i);
    BattleChallengeCell* cell = arena->getCell(i);
    const int level = cell->getRank()->getVipLevel();
    EXPECT_EQ(cell->getNodeFromMap("vipNode")->isVisible(), level > 0);
    engine::Node* digits = cell->getNodeFromMap("vipNode2");
    int labels = 0;
    for (engine::Node* child : digits->getChildren())
      labels += child->getTag() == BattleChallengeCell::kVipDigitsTag ? 1 : 0;
    EXPECT_EQ(labels, level > 0 ? 1 : 0);
    if (level > 0) {
      auto* label = static_cast<engine::LabelAtlas*>(
          digits->getChildByTag(BattleChallengeCell::kVipDigitsTag));
      EXPECT_EQ(label->getString(), std::to_string(level));
    }
  }
}

// ---- the challenge and back -------------------------------------------------------------------

TEST_F(BattleChallengeLayerTest, AChallengeHandsTheRecordToTheBattleAndPushesOnePvpMap) {
  setCounts(1, 0);
  ASSERT_NE(openArena(), nullptr);
  BattleChallengeCell* cell = arena->getCell(2);
  cell->onChallenge(nullptr, kTap);
  // The second tap on this cell and the tap on its neighbour fall in the same frame as the first.
  // The arena's click guard covers all its cells, so the record of cell 2 stays and one map is
  // pushed.
  cell->onChallenge(nullptr, kTap);
  arena->getCell(3)->onChallenge(nullptr, kTap);
  frame();
  EXPECT_EQ(GameService::getInstance()->getPvpData(), cell->getRecord());
  engine::Scene* pushed = director->getRunningScene();
  ASSERT_NE(pushed, scene);
  auto* map = dynamic_cast<MapLayer*>(pushed->getChildren().front());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getMode(), EM_MAPLAYER_TIMELINE_PVP);
  // A single pop has to lead back to the test's scene; a second pushed map would still be running
  // here.
  SceneManager::getInstance()->popScene();
  frame();
  EXPECT_EQ(director->getRunningScene(), scene) << "one map only";
  EXPECT_FALSE(arena->isClickGuarded()) << "entering again clears the guard";
  EXPECT_EQ(savedInt(pvp_challenge_counts::kUsedKey), 1) << "the map's start counts it";
  // The service outlives the test, so the record is taken out of it and cannot reach a later one.
  GameService::getInstance()->setPvpData(nullptr);
}

TEST_F(BattleChallengeLayerTest, WithoutAFreeChallengeACellOnlyTellsSo) {
  setCounts(5, 0);
  ASSERT_NE(openArena(), nullptr);
  arena->getCell(0)->onChallenge(nullptr, kTap);
  frame();
  EXPECT_EQ(director->getRunningScene(), scene);
  EXPECT_EQ(PopUpDialog::getInstance()->getText(), "No fights left today");
  // A refused challenge must not leave the guard set, or the arena would ignore the next tap.
  EXPECT_FALSE(arena->isClickGuarded());
}

}  // namespace
