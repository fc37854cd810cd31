// The strengthen dialog on the sample package: the roll against the chance shown, the refund of
// a failure, the tests made before anything is spent, the world message of a high level, the
// max state of the last level, a refused write, and the places' lock.
//
// Sample gun 11 (mark 1, its stones are goods 502): step 3 costs 3000 gold and 10 stones at a
// chance of 0 with a refund of 10 to 50 % of the stones; step 4 costs 4000 gold, 10 stones and
// 5 diamonds at a chance of 100 (equal refund percentages) and is its last.
#include "GameUI/Layer/Weapon/StrengthenDialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameUI/Layer/Notice/ActivityDialog.h"
#include "GameUI/Layer/Upgrade/ImprovementFixture.h"
#include "GameUI/Layer/Upgrade/StoneFuseDialog.h"
#include "GameUI/Layer/Weapon/StrengthenRules.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Util/SceneManager.h"
#include "support/TestEnvironment.h"

namespace {

using improvement_test::kUp;

constexpr int kGun = 11;
constexpr int kStones = 502;

// refunds is the exact set of results the draws must produce: a value missing from it or an extra
// one fails the test.
struct RefundCase {
  const char* name;
  int minPer;
  int maxPer;
  int number;
  std::set<int> refunds;
};

class StrengthenRefundTest : public ::testing::TestWithParam<RefundCase> {};

TEST_P(StrengthenRefundTest, AFailureGivesBackADrawFromTheRangeAndNeverTakesAStone) {
  // A fixed seed makes the same draws in each run, so the test can't pass once and fail the next
  // time.
  GameRandom::seed(7);
  std::set<int> seen;
  for (int draw = 0; draw < 400; ++draw)
    seen.insert(StrengthenRules::refund(GetParam().minPer, GetParam().maxPer, GetParam().number));
  EXPECT_EQ(seen, GetParam().refunds);
}

// Percentages of 10 stones are cut to whole stones. The range 10 to 50 never gives 5, so the upper
// percentage itself is not drawn. Equal percentages give that share, 20 % of 10 being 2, and a
// reversed range uses its first value, 50 % of 10 being 5.
INSTANTIATE_TEST_SUITE_P(Ranges, StrengthenRefundTest,
                         ::testing::Values(RefundCase{"TenToFiftyOfTen", 10, 50, 10, {1, 2, 3, 4}},
                                           RefundCase{"NothingOfTen", 0, 0, 10, {0}},
                                           RefundCase{"EqualPercentages", 20, 20, 10, {2}},
                                           RefundCase{"ReversedRange", 50, 10, 10, {5}},
                                           RefundCase{"NoStones", 10, 50, 0, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChanceCase {
  int stepChance;
  int vipLevel;
  int bonus;
  int chance;
};

class StrengthenChanceTest : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(StrengthenChanceTest, TheChanceRolledIsTheStepsWithTheVipBonusShownAtMostOneHundred) {
  const ChanceCase& c = GetParam();
  EXPECT_EQ(StrengthenRules::chance(c.stepChance, c.vipLevel, c.bonus), c.chance);
}

// The bonus counts only from VIP level 1: 0 with a bonus of 10 stays 0 at level 0 and becomes 10
// at level 1. 95 plus 10 would be 105 and is held at 100.
INSTANTIATE_TEST_SUITE_P(Bonuses, StrengthenChanceTest,
                         ::testing::Values(ChanceCase{0, 0, 10, 0}, ChanceCase{0, 1, 10, 10},
                                           ChanceCase{50, 0, 10, 50}, ChanceCase{95, 2, 10, 100},
                                           ChanceCase{100, 0, 0, 100}));

// The two ends must be certain, since the dialog tests rely on a chance of 0 to force a failure
// and on 100 to force a success.
TEST(StrengthenRollTest, AChanceOfZeroNeverSucceedsAndOneHundredAlwaysDoes) {
  GameRandom::seed(7);
  for (int roll = 0; roll < 1000; ++roll) {
    ASSERT_FALSE(StrengthenRules::roll(0)) << roll;
    ASSERT_TRUE(StrengthenRules::roll(100)) << roll;
  }
}

class StrengthenDialogTest : public improvement_test::ImprovementFixture {
 protected:
  // Takes the level the gun has now; the dialog then offers the step to the next one. open(2)
  // shows step 3, which fails, and open(3) shows step 4, which succeeds. Balances and stones are
  // set before it, so the dialog's labels are filled from them.
  void open(int ssLevel) {
    weapon = ownedWeapon(kGun, 0, ssLevel);
    dialog = StrengthenDialog::createInstance();
    ASSERT_NE(dialog.get(), nullptr);
    dialog->initWithData(weapon.get());
    SceneManager::getInstance()->addNodeToScene(StrengthenDialog::kOverlayName, dialog.get(),
                                                engine::Vec2(0, 0));
    frames(30);  // the opening timeline ends and lets go of the click lock
  }
  std::string label(const char* member) const {
    auto* shown = dynamic_cast<engine::Label*>(dialog->getNodeFromMap(member));
    return shown ? shown->getString() : "";
  }
  // Calls the handler directly, so it runs even when the button is disabled and the handler's own
  // checks are put to the test.
  void strengthen() { dialog->onDetermine(nullptr, kUp); }

  // The dialog works on this same object, so a test reads the new level from it after a roll.
  engine::RefPtr<PlayerWeapons> weapon;
  engine::RefPtr<StrengthenDialog> dialog;
};

TEST_F(StrengthenDialogTest, AFailedRollSpendsThePriceAndGivesPartOfTheStonesBack) {
  setBalances(10000, 0);
  setGoods(kStones, 10);
  open(2);
  // Makes sure that no VIP bonus has raised the chance; above 0 the roll could succeed and the
  // sums below would not hold.
  ASSERT_EQ(dialog->getChance(), 0);
  EXPECT_EQ(label("probability_1Label"), "0%");
  EXPECT_EQ(label("gemstoneLabel"), "10/10");
  strengthen();
  EXPECT_EQ(weapon->getSSLevel(), 2);
  // 10000 less the step's 3000. All 10 stones are spent as well, so what is left afterwards is
  // exactly the refund, 1 to 4, and the toast can be checked against it.
  EXPECT_EQ(gold(), 7000);
  EXPECT_GE(goods(kStones), 1);
  EXPECT_LE(goods(kStones), 4);
  EXPECT_EQ(toast(), "It failed: " + std::to_string(goods(kStones)) + " " + text("GOODS_STONE_2") +
                         " came back");
  EXPECT_EQ(label("gemstoneLabel"), std::to_string(goods(kStones)) + "/10") << "filled again";
}

TEST_F(StrengthenDialogTest, ASureRollRaisesTheLevelAndReachesTheMaxStateOfTheLastLevel) {
  setBalances(10000, 10);
  setGoods(kStones, 12);
  open(3);
  countPosts("weapon_update");
  ASSERT_EQ(dialog->getChance(), 100);
  strengthen();
  EXPECT_EQ(weapon->getSSLevel(), 4);
  // Read through the DAO as well, because the level has to be saved and not only changed on the
  // object the dialog holds.
  EXPECT_EQ(WeaponsDao::getInstance()->findPlayerWeaponsById(kGun)->getSSLevel(), 4);
  // Step 4 takes 4000 of 10000 gold, 5 of 10 diamonds and 10 of 12 stones. A sure success gives no
  // stones back.
  EXPECT_EQ(gold(), 6000);
  EXPECT_EQ(diamonds(), 5);
  EXPECT_EQ(goods(kStones), 2);
  EXPECT_EQ(postCount, 1);
  EXPECT_EQ(toast(), text("strengthen_success"));
  EXPECT_EQ(dialog->getStep(), nullptr) << "level 4 is the last";
  EXPECT_EQ(label("level_2Label"), text("strengthen_max"));
  auto* determine =
      dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("determineControl"));
  EXPECT_FALSE(determine->isEnabled());
  // With 50 stones, 6000 gold and 5 diamonds the last price could be paid again, so only the
  // missing next step can stop this press.
  setGoods(kStones, 50);
  strengthen();
  EXPECT_EQ(weapon->getSSLevel(), 4);
  EXPECT_EQ(gold(), 6000) << "the last level spends nothing";
  EXPECT_EQ(goods(kStones), 50);
}

struct ShortCase {
  const char* name;
  int gold;
  int stones;
  int diamonds;
  const char* message;  // the dictionary string the toast shows
  int mallPage;
};

class StrengthenShortTest : public StrengthenDialogTest,
                            public ::testing::WithParamInterface<ShortCase> {};

// The step opened has a chance of 100, so a level that stays at 3 can only come from the shortage
// and not from an unlucky roll.
TEST_P(StrengthenShortTest, ATestThatFailsSpendsNothing) {
  const ShortCase& c = GetParam();
  setBalances(c.gold, c.diamonds);
  setGoods(kStones, c.stones);
  open(3);
  strengthen();
  EXPECT_EQ(weapon->getSSLevel(), 3);
  EXPECT_EQ(gold(), c.gold);
  EXPECT_EQ(diamonds(), c.diamonds);
  EXPECT_EQ(goods(kStones), c.stones);
  EXPECT_EQ(toast(), dictionaryText(c.message));
  EXPECT_EQ(mallPage(), c.mallPage);
}

// The step needs 4000 gold, 10 stones and 5 diamonds. When stones and another price are both
// short, the message is about the gold or the diamonds and the mall opens on page 1 or 2 for it;
// stones are named only when they alone are missing, and the expected page is then 0.
INSTANTIATE_TEST_SUITE_P(
    Shortfalls, StrengthenShortTest,
    ::testing::Values(ShortCase{"StonesShort", 9000, 3, 10, "SYNTHESISOTIP", 0},
                      ShortCase{"StonesAndGoldShort", 100, 3, 10, "NEEDMONEY", 1},
                      ShortCase{"GoldShort", 100, 20, 10, "NEEDMONEY", 1},
                      ShortCase{"DiamondsShort", 9000, 20, 1, "NEEDMEDAL", 2},
                      ShortCase{"StonesAndDiamondsShort", 9000, 3, 1, "NEEDMEDAL", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrengthenDialogTest, ARefusedWriteTakesNothingAndShowsNoSuccess) {
  setBalances(10000, 10);
  setGoods(kStones, 12);
  open(3);
  countPosts("weapon_update");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("is not saved");
  // Refused only after open(), so the weapon is set up normally and just the write of the new
  // level fails.
  write_fixtures::refuseWrites("PlayerWeapons");
  strengthen();
  write_fixtures::allowWrites("PlayerWeapons");
  EXPECT_EQ(weapon->getSSLevel(), 3);
  EXPECT_EQ(gold(), 10000);
  // The balance in memory and the saved one are checked apart: taking the price back in only one
  // of them would leave the two at odds.
  EXPECT_EQ(savedGold(), 10000);
  EXPECT_EQ(diamonds(), 10);
  EXPECT_EQ(goods(kStones), 12);
  EXPECT_EQ(postCount, 0);
  EXPECT_NE(toast(), text("strengthen_success"));
}

struct NewsCase {
  int levelReached;
  bool news;
};

class StrengthenNewsTest : public StrengthenDialogTest,
                           public ::testing::WithParamInterface<NewsCase> {};

TEST_P(StrengthenNewsTest, ReachingLevelEightOrMoreTellsTheNewsBanner) {
  const int level = GetParam().levelReached;
  // The sample ends at level 4, so each case adds the step it needs: 10 gold, 1 stone and no
  // diamonds at a chance of 100. It goes in before open(), which starts one level lower, and the
  // balances below just have to cover it.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "INSERT INTO StrengthenInfo (id, weaponId, ssLevel, ssAtt, ssMoney, ssNumber, ssDiamond, "
      "ssChance, ssMinRePer, ssMaxRePer) VALUES (9000, 11, " +
          std::to_string(level) + ", 1, 10, 1, 0, 100, 0, 0)",
      false, true, false));
  setBalances(100, 0);
  setGoods(kStones, 1);
  open(level - 1);
  strengthen();
  ASSERT_EQ(weapon->getSSLevel(), level);
  EXPECT_EQ(banner.playerLines.size(), GetParam().news ? 1u : 0u);
}

// 7 and 8 lie on either side of the limit; 9 shows that the news isn't tied to level 8 alone.
INSTANTIATE_TEST_SUITE_P(Levels, StrengthenNewsTest,
                         ::testing::Values(NewsCase{7, false}, NewsCase{8, true},
                                           NewsCase{9, true}));

TEST_F(StrengthenDialogTest, TheMarketPlaceHoldsTheLockAndALateCloseDoesNothing) {
  open(2);
  engine::ControlButton* market = dialog->getPlaceButton(7);
  ASSERT_NE(market, nullptr);
  dialog->onGo(market, kUp);
  EXPECT_TRUE(dialog->isClickGuarded());
  // 40 frames run past the half second after which this lock ends by itself.
  frames(40);
  EXPECT_FALSE(dialog->isClickGuarded()) << "the lock goes after half a second";
  MallDialog* mall = MallDialog::openMall(nullptr);
  ASSERT_NE(mall, nullptr);
  dialog->onClose(nullptr, kUp);
  // The last reference held here is dropped before the mall closes, so the mall's callback really
  // runs without a dialog. It must notice that and not use the old pointer.
  dialog.reset();
  frames(2);
  mall->removeFromParent();  // its close callback finds the dialog gone
  frames(2);
}

// Unlike the market's lock, this one has no time limit: it is held while the activity dialog is
// open and released when that dialog is removed.
TEST_F(StrengthenDialogTest, TheActivityPlaceHoldsTheLockUntilItCloses) {
  open(2);
  dialog->onGo(dialog->getPlaceButton(2), kUp);
  ActivityDialog* activity = overlayOf<ActivityDialog>();
  ASSERT_NE(activity, nullptr);
  EXPECT_TRUE(dialog->isClickGuarded());
  activity->removeFromParent();
  frames(2);
  EXPECT_FALSE(dialog->isClickGuarded());
}

TEST_F(StrengthenDialogTest, TheFusionOpensOnTheWeaponsStoneKindAsAChild) {
  open(2);
  dialog->onSynthesis(nullptr, kUp);
  StoneFuseDialog* fusion = nullptr;
  // The fusion dialog is a child of this dialog and not an overlay, so the children are searched.
  // The assignment in the condition keeps the match and stops the loop at the first one.
  for (engine::Node* child : dialog->getChildren()) {
    if ((fusion = dynamic_cast<StoneFuseDialog*>(child)))
      break;
  }
  ASSERT_NE(fusion, nullptr);
  // The kind follows the gun's mark, which is 1 for the sample gun.
  EXPECT_EQ(fusion->getKind(), 1);
}

}  // namespace
