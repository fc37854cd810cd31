// The end of a battle: the win (once, the victory dialog of the stage's kind 2.5 s later) and the
// death (the revival offer and its prices, the diamond and video revivals answered once and only in
// their battle, the lost stage by kind, the endless run's best level).
#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/RecordingOutcomeScreens.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveInt;
using testing_support::setDiamonds;
using Payment = GameService::RevivalPayment;

// This is the health the role gets at the start of each battle, as maximum and as current value,
// so a test that needs a dead character sets it to 0 itself.
constexpr int kMaxHp = 1000;

GameService* game() {
  return GameService::getInstance();
}

// Reads the saved row directly, while `PlayerService::getDiamond` gives the count the running game
// reports. The refused payment has to leave both alone, so that test compares both.
int storedDiamonds() {
  return saveInt("SELECT value FROM NavicatDictionary WHERE key = 'medal'");
}

int count(int goodsId) {
  return GoodsDao::getInstance()->getGamePlayerPropsNumById(goodsId);
}

// Each test starts inside a running story battle. `screens` is never handed to the game by the
// tests; being alive is enough for it to record dialogs and offers. Its records last for the whole
// test, across battles, so a test that plays several stages clears what it counts.
class GameServiceOutcomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With the clock fixed, game time does not depend on how fast the test runs. `TearDown` puts
    // the system clock back so that later tests do not inherit the fixed one.
    GameClock::setFixedMillis(1000000);
    play(CROSS_TYPE_STORY);
  }
  void TearDown() override {
    game()->destroy(true);
    GameClock::useSystemClock();
  }

  // A fresh battle of a stage of that kind, its character at full health.
  void play(CrossType type) {
    // The battle before is ended first, which lets a test call this again for each stage kind even
    // though `SetUp` has already started one.
    game()->destroy(true);
    cross = stageOf(1021, 2, type);
    // The gust test chooses its counts, 38 to 40, around this target.
    cross->setTargetNum(40);
    game()->setCrossInfo(cross.get());
    role = UserRole::create();
    role->setMaxHp(kMaxHp);
    role->setHp(kMaxHp);
    game()->setUserRole(role.get());
    game()->startGame(false);
    // The end of loading is called directly, so the battle is under way without running the
    // loading frames.
    game()->dataLoaded(1.0f);
  }

  // The character dies and the offer, when there is one, is answered by paying for it.
  Payment dieAndPay() {
    // Asks for the offer directly and leaves the role's health as it is. An empty list is read as
    // "no offer" and reported as `kClosed`, so a caller expecting that must clear `revivalOffers`
    // first; otherwise the ticket of an earlier death would be paid.
    game()->showResurrectionDialog();
    if (screens.revivalOffers.empty())
      return Payment::kClosed;
    return game()->payRevival(screens.revivalOffers.back());
  }

  // Advances the engine by the given time in one step, so delays of seconds pass without waiting.
  static void frame(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }

  RecordingOutcomeScreens screens;
  engine::RefPtr<CrossInfo> cross;
  engine::RefPtr<UserRole> role;
};

TEST_F(GameServiceOutcomeTest, TheVictoryDialogOpensOnce2Point5SecondsAfterTheWin) {
  game()->showWin();
  game()->showWin();
  // 2.4 s is just short of the delay, and the next 0.2 s brings the total to 2.6 s, just past it.
  frame(2.4f);
  EXPECT_TRUE(screens.winDialogs.empty());
  frame(0.2f);
  ASSERT_EQ(screens.winDialogs.size(), 1u) << "a second win is ignored";
  EXPECT_EQ(screens.winDialogs[0], BattleOutcomePresenter::kWinStory);
  EXPECT_TRUE(game()->getFullStop());
  EXPECT_FALSE(role->isVisible());
  // The total is now 5.6 s, so a timer repeating every 2.5 s would have fired again at 5.0 s and
  // shown a second dialog.
  frame(3.0f);
  EXPECT_EQ(screens.winDialogs.size(), 1u);
}

TEST_F(GameServiceOutcomeTest, TheVictoryDialogsKindFollowsTheStage) {
  struct Case {
    CrossType type;
    BattleOutcomePresenter::WinKind kind;
  };
  for (const Case& c : {Case{CROSS_TYPE_STORY, BattleOutcomePresenter::kWinStory},
                        Case{CROSS_TYPE_ENDLESS, BattleOutcomePresenter::kWinStory},
                        Case{CROSS_TYPE_VIP_BOSS, BattleOutcomePresenter::kWinVip},
                        Case{CROSS_TYPE_PVP, BattleOutcomePresenter::kWinPvp}}) {
    SCOPED_TRACE(c.type);
    play(c.type);
    screens.winDialogs.clear();
    game()->showWin();
    // The end of the win is called directly instead of running frames through the delay.
    game()->win(0.0f);
    ASSERT_EQ(screens.winDialogs.size(), 1u);
    EXPECT_EQ(screens.winDialogs[0], c.kind);
  }
}

// Story stages cost 20 every time; an endless run 20, 40 and 60, then no offer; a VIP challenge
// 20, 40, 60 and then 80 for every further revival; PVP never offers one.
TEST_F(GameServiceOutcomeTest, RevivalPricesByStageKind) {
  struct Case {
    CrossType type;
    std::vector<int> prices;  // 0: no offer, the stage is lost
  };
  const Case cases[] = {
      {CROSS_TYPE_STORY, {20, 20, 20, 20, 20}},
      {CROSS_TYPE_ENDLESS, {20, 40, 60, 0}},
      {CROSS_TYPE_VIP_BOSS, {20, 40, 60, 80, 80}},
      {CROSS_TYPE_PVP, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    play(c.type);
    // Enough for the dearest row: the five VIP revivals cost 20 + 40 + 60 + 80 + 80 = 280. No
    // payment can therefore fail for lack of diamonds and be mistaken for a missing offer.
    setDiamonds(1000);
    for (int price : c.prices) {
      // The records are emptied before every death, so `dieAndPay` sees only this death's offer
      // and the sum below counts only this death's loss.
      screens.revivalOffers.clear();
      screens.failDialogs.clear();
      screens.endlessResults = 0;
      const int before = PlayerService::getInstance()->getDiamond();
      const Payment paid = dieAndPay();
      if (price == 0) {
        EXPECT_EQ(paid, Payment::kClosed) << "no offer";
        // A loss shows up in one of two places: PVP opens the fail dialog, the endless run its
        // result screen. The sum covers both without naming the kind.
        EXPECT_EQ(screens.failDialogs.size() + screens.endlessResults, 1u) << "lost at once";
        continue;
      }
      EXPECT_EQ(paid, Payment::kRevived);
      EXPECT_EQ(before - PlayerService::getInstance()->getDiamond(), price);
      EXPECT_FALSE(game()->getPause()) << "revived";
    }
  }
}

TEST_F(GameServiceOutcomeTest, VideoRevivalsDoNotCountTowardsTheEndlessLimit) {
  play(CROSS_TYPE_ENDLESS);
  setDiamonds(1000);
  // Five videos are more than the three paid revivals an endless run allows, so counting them as
  // paid would stop the offers at the fourth round. The list is not cleared here, hence `revival +
  // 1` offers.
  for (int revival = 0; revival < 5; ++revival) {
    game()->showResurrectionDialog();
    ASSERT_EQ(screens.revivalOffers.size(), static_cast<std::size_t>(revival + 1));
    EXPECT_TRUE(game()->reviveByVideo(screens.revivalOffers.back()));
  }
  EXPECT_EQ(game()->getReLiveFreeTime(), 5);
  // The price is still that of the first paid revival; had the videos counted, it would have moved
  // on to 40 after the first.
  EXPECT_EQ(game()->revivalPrice(), 20);
}

TEST_F(GameServiceOutcomeTest, ARevivalIsAnsweredOnceAndNeverInALaterBattle) {
  setDiamonds(100);
  game()->showResurrectionDialog();
  ASSERT_EQ(screens.revivalOffers.size(), 1u);
  // The ticket is copied out of the list, because later offers are appended to it and may move its
  // elements.
  const BattlePurchases::Ticket offer = screens.revivalOffers[0];
  EXPECT_EQ(game()->payRevival(offer), Payment::kRevived);
  EXPECT_EQ(game()->payRevival(offer), Payment::kClosed) << "a second press";
  EXPECT_FALSE(game()->reviveByVideo(offer)) << "a late video";
  // Of the 100 diamonds only one price of 20 is gone, so the second press was not charged.
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 80);

  game()->showResurrectionDialog();
  const BattlePurchases::Ticket unanswered = screens.revivalOffers.back();
  // A new battle starts while the offer is still open, which leaves its ticket belonging to a
  // battle that is over.
  play(CROSS_TYPE_STORY);
  // With the health at 0, a revival wrongly granted by the old ticket would show as a changed
  // value.
  role->setHp(0);
  EXPECT_FALSE(game()->reviveByVideo(unanswered)) << "a video of the battle before";
  EXPECT_EQ(game()->payRevival(unanswered), Payment::kClosed);
  EXPECT_EQ(role->getHp(), 0) << "nobody revived";
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 80) << "nothing charged";
}

// The death and the stage's loss rule may both ask for the offer: one death shows one, so a
// second revival cannot be sold for it.
TEST_F(GameServiceOutcomeTest, ASecondAskWhileTheOfferIsOpenShowsNoSecondOffer) {
  setDiamonds(100);
  game()->showResurrectionDialog();
  game()->showResurrectionDialog();
  ASSERT_EQ(screens.revivalOffers.size(), 1u);
  EXPECT_EQ(game()->payRevival(screens.revivalOffers[0]), Payment::kRevived);
  game()->showResurrectionDialog();
  EXPECT_EQ(screens.revivalOffers.size(), 2u) << "the next death offers again";
}

TEST_F(GameServiceOutcomeTest, AnOfferDeclinedOrAnsweredAfterTheLossChangesNothing) {
  game()->showResurrectionDialog();
  const BattlePurchases::Ticket offer = screens.revivalOffers.back();
  // Declining is what loses the stage, so the fail dialog opens here. The second decline and the
  // late video use the same ticket and must add no dialog and lift no stop.
  game()->declineRevival(offer);
  ASSERT_EQ(screens.failDialogs.size(), 1u);
  EXPECT_TRUE(screens.failDialogs[0]) << "a story stage can be tried again";
  game()->declineRevival(offer);
  EXPECT_FALSE(game()->reviveByVideo(offer));
  EXPECT_EQ(screens.failDialogs.size(), 1u);
  EXPECT_TRUE(game()->getFullStop());
}

TEST_F(GameServiceOutcomeTest, TooFewDiamondsReviveNobodyAndKeepTheOffer) {
  // One diamond short of the price of 20. The same ticket is paid again after the top-up, and 20 -
  // 20 leaves 0.
  setDiamonds(19);
  game()->showResurrectionDialog();
  const BattlePurchases::Ticket offer = screens.revivalOffers.back();
  EXPECT_EQ(game()->payRevival(offer), Payment::kTooFewDiamonds);
  EXPECT_TRUE(game()->getFullStop());
  setDiamonds(20);
  EXPECT_EQ(game()->payRevival(offer), Payment::kRevived) << "the offer stayed open";
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 0);
}

// The charge and its two blood bags and two grenades are one save step: a save that refuses
// either part keeps none of it, and the character stays dead with the offer open.
TEST_F(GameServiceOutcomeTest, ARefusedRevivalTakesGrantsAndRevivesNothing) {
  // The diamonds are kept in the first table. Refusing each table in turn shows that a failure in
  // either half undoes the other as well.
  for (const char* table : {"NavicatDictionary", "PlayerProps"}) {
    SCOPED_TRACE(table);
    play(CROSS_TYPE_STORY);
    setDiamonds(100);
    // The goods are counted anew in each round, because the successful payment at the end of the
    // first round leaves two more of each in store.
    const int bags = count(GoodsDao::kBloodBag);
    const int grenades = count(GoodsDao::kGrenade);
    game()->showResurrectionDialog();
    const BattlePurchases::Ticket offer = screens.revivalOffers.back();
    // The expected errors are announced before the payment that logs them.
    testing_support::expectErrorLog("not saved");
    testing_support::expectErrorLog("refused");
    write_fixtures::refuseWrites(table);
    EXPECT_EQ(game()->payRevival(offer), Payment::kRefused);
    // Writing must be allowed again before the second payment, which saves the same charge and
    // goods with the same ticket.
    write_fixtures::allowWrites(table);
    EXPECT_EQ(storedDiamonds(), 100);
    EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 100);
    EXPECT_EQ(count(GoodsDao::kBloodBag), bags);
    EXPECT_EQ(count(GoodsDao::kGrenade), grenades);
    EXPECT_TRUE(game()->getFullStop()) << "nobody revived";
    EXPECT_EQ(game()->payRevival(offer), Payment::kRevived) << "the offer stays open";
    EXPECT_EQ(storedDiamonds(), 80);
    EXPECT_EQ(count(GoodsDao::kBloodBag), bags + 2);
    EXPECT_EQ(count(GoodsDao::kGrenade), grenades + 2);
  }
}

TEST_F(GameServiceOutcomeTest, TheLostStagesDialogFollowsTheStage) {
  struct Case {
    CrossType type;
    bool retry;
  };
  for (const Case& c : {Case{CROSS_TYPE_STORY, true}, Case{CROSS_TYPE_GUST, true},
                        Case{CROSS_TYPE_VIP_BOSS, false}, Case{CROSS_TYPE_PVP, false}}) {
    SCOPED_TRACE(c.type);
    play(c.type);
    screens.failDialogs.clear();
    // The loss is called directly, without an offer before it. The recorded flag tells whether the
    // dialog lets the player try the stage again.
    game()->lose();
    ASSERT_EQ(screens.failDialogs.size(), 1u);
    EXPECT_EQ(screens.failDialogs[0], c.retry);
    EXPECT_FALSE(role->isVisible());
  }
}

TEST_F(GameServiceOutcomeTest, TheEndlessBestLevelNeverDrops) {
  play(CROSS_TYPE_ENDLESS);
  struct Case {
    int reached;
    int kept;
  };
  // The order matters, since the rank row carries over between cases: 7 is stored, 3 leaves it at
  // 7, and 9 replaces it.
  for (const Case& c : {Case{7, 7}, Case{3, 7}, Case{9, 9}}) {
    SCOPED_TRACE(c.reached);
    game()->setEndlessNum(c.reached);
    game()->lose();
    Rank* mine = RankDao::getInstance()->findMyRankInfo();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getEndlessNum(), c.kept);
  }
  // Each of the three losses shows the result screen, including the one at level 3 that sets no
  // new best.
  EXPECT_EQ(screens.endlessResults, 3);
}

TEST_F(GameServiceOutcomeTest, AGustStageAtItsTargetOffersExtraTime) {
  struct Case {
    int targetNowSize;
    bool timeVariant;
  };
  // Against the target of 40 set in `play`, only 39, one short of it, gets the time variant; 38
  // and 40 get the ordinary offer.
  for (const Case& c : {Case{39, true}, Case{38, false}, Case{40, false}}) {
    SCOPED_TRACE(c.targetNowSize);
    play(CROSS_TYPE_GUST);
    game()->setTargetNowSize(c.targetNowSize);
    screens.timeVariants.clear();
    game()->showResurrectionDialog();
    ASSERT_EQ(screens.timeVariants.size(), 1u);
    EXPECT_EQ(screens.timeVariants[0], c.timeVariant) << "an overrun target gets 30 back first";
  }
}

}  // namespace
