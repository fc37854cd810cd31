// The stone fusion dialog on the sample package: the count a kind starts with, the shortfall
// messages, plus and minus held on the frame clock, a fusion and the stone counts it leaves,
// a kind without its row, and the stone notification that both dialogs follow.
//
// Sample kinds: kind 1 turns 3 stones 501 and 1000 gold into one 502; kind 5 turns 5 stones
// 505 and 20000 gold into one 506.
#include "GameUI/Layer/Upgrade/StoneFuseDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "GameUI/Layer/Upgrade/ImprovementFixture.h"
#include "GameUI/Layer/Weapon/StrengthenDialog.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "support/TestEnvironment.h"

namespace {

using improvement_test::kUp;
using Event = engine::Control::EventType;

// Opens one fusion dialog on the running scene and reads its labels by member name. Presses go
// straight to the dialog's handlers, and frames() moves the clock for the held buttons.
class StoneFuseDialogTest : public improvement_test::ImprovementFixture {
 protected:
  // Stones must be in stock before this call, because choosing the kind works out the starting
  // count from them. A missing dialog is reported and gives null, so the scene is not handed a
  // null child.
  StoneFuseDialog* open(int kind) {
    fusion = StoneFuseDialog::createInstance();
    EXPECT_NE(fusion.get(), nullptr);
    if (!fusion)
      return nullptr;
    scene->addChild(fusion.get());
    fusion->gotoPage(kind);
    return fusion.get();
  }
  // A name that is unknown or belongs to something other than a label gives "", which then fails
  // the comparison with the text expected.
  std::string label(const char* member) const {
    auto* shown = dynamic_cast<engine::Label*>(fusion->getNodeFromMap(member));
    return shown ? shown->getString() : "";
  }
  // The "x%d" count of the stone kind (1 to 6) the dialog shows.
  std::string heldShown(int tag) const {
    engine::Node* stone = fusion->getNodeFromMap("gemstoneNode")->getChildByTag(tag);
    return dynamic_cast<engine::Label*>(stone->getChildByTag(1))->getString();
  }

  engine::RefPtr<StoneFuseDialog> fusion;
};

struct CountCase {
  const char* name;
  int kind;
  int held;
  int count;
};

class StoneFuseCountTest : public StoneFuseDialogTest,
                           public ::testing::WithParamInterface<CountCase> {};

TEST_P(StoneFuseCountTest, AKindStartsWithAsManyAsTheStonesMakeBetweenOneAndNinetyNine) {
  const CountCase& c = GetParam();
  // Stones of kind k are goods 500 + k, so kind 2 is stocked as goods 502.
  setGoods(500 + c.kind, c.held);
  open(c.kind);
  EXPECT_EQ(fusion->getCount(), c.count);
  EXPECT_EQ(label("stoneNumLabel2"), std::to_string(c.count));
}

// Whole steps only: 250 stones at 3 each give 83 with one left over, while 2 stones give 0, which
// is lifted to 1, as is an empty stock. 750 stones are cut to 99. The names become part of the
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stones, StoneFuseCountTest,
                         ::testing::Values(CountCase{"ManyCutToNinetyNine", 2, 250 * 3, 99},
                                           CountCase{"TwoHundredFiftyOfNumberThree", 1, 250, 83},
                                           CountCase{"FewerThanOneStepShowOne", 1, 2, 1},
                                           CountCase{"NoneShowOne", 5, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoneFuseDialogTest, TwoHundredFiftyStonesOfAKindThatTakesTwoShowNinetyNine) {
  // Changed before the dialog opens, so that it works with 2 stones a step: 250 / 2 is 125, cut to
  // 99, and the stones needed read 99 * 2 = 198.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE StoneComposeInfo SET number = 2 WHERE id = 3", false, true, false));
  setGoods(503, 250);
  open(3);
  EXPECT_EQ(fusion->getCount(), 99);
  EXPECT_EQ(label("stoneNumLabel1"), "198");
}

TEST_F(StoneFuseDialogTest, TooFewStonesAnswerTheMessageOrTheGoldPageAndSpendNothing) {
  setGoods(501, 2);
  // 5000 gold covers the 1000 of one fusion, so the stones (2 of 3) are the only thing short and
  // the answer is the message, without the mall.
  setBalances(5000, 0);
  open(1);
  fusion->onSynthesis(nullptr, kUp);
  EXPECT_EQ(toast(), dictionaryText("SYNTHESISOTIP"));
  EXPECT_EQ(mallPage(), 0);
  // Now both are short, 10 gold of 1000 and still 2 stones of 3; the gold comes first and opens
  // page 1.
  setBalances(10, 0);
  fusion->onSynthesis(nullptr, kUp);
  EXPECT_EQ(mallPage(), 1);
  EXPECT_EQ(goods(501), 2);
  EXPECT_EQ(gold(), 10);
}

TEST_F(StoneFuseDialogTest, PlusHeldAddsOneEveryTenthOfASecondUpToTheStones) {
  // 18 stones at 3 each make 6, which is both the starting count and the ceiling for plus.
  setGoods(501, 3 * 6);
  open(1);
  // One press and release of minus makes room for a single step below the ceiling. Without the
  // release minus would go on repeating.
  fusion->onReduce(nullptr, Event::TOUCH_DOWN);
  fusion->onReduce(nullptr, Event::TOUCH_UP_INSIDE);
  ASSERT_EQ(fusion->getCount(), 5);
  fusion->onPlus(nullptr, Event::TOUCH_DOWN);
  EXPECT_EQ(fusion->getCount(), 6) << "one step at once";
  fusion->onPlus(nullptr, Event::TOUCH_DOWN);
  EXPECT_EQ(fusion->getCount(), 6) << "a second press while it repeats adds nothing";
  // Long enough for several repeats, so only the stones can hold the count at 6; the gold shown is
  // 6 * 1000.
  frames(30);
  EXPECT_EQ(fusion->getCount(), 6) << "the stones stop it";
  EXPECT_EQ(label("goldNeedLabel"), "6000");
  // Dragging off the button ends the hold just as a release does. isRepeating(true) asks about
  // plus, isRepeating(false) about minus.
  fusion->onPlus(nullptr, Event::DRAG_OUTSIDE);
  EXPECT_FALSE(fusion->isRepeating(true));
}

TEST_F(StoneFuseDialogTest, MinusStopsARunningPlusAndRepeatsItself) {
  setGoods(501, 300);
  open(1);
  ASSERT_EQ(fusion->getCount(), 99);
  fusion->onReduce(nullptr, Event::TOUCH_DOWN);
  // About one second of frames: one step at once and at least nine repeats bring 99 down to 89 or
  // less. The bounds here are inequalities, so the exact frame of a repeat doesn't matter.
  frames(61);
  fusion->onReduce(nullptr, Event::TOUCH_UP_INSIDE);
  const int lowered = fusion->getCount();
  EXPECT_LE(lowered, 89) << "one at once and one every tenth of a second";
  frames(20);
  EXPECT_EQ(fusion->getCount(), lowered) << "released";
  fusion->onPlus(nullptr, Event::TOUCH_DOWN);
  // Just over two tenths of a second, enough for the immediate step and at least one repeat, hence
  // the bound of 2.
  frames(13);
  const int raised = fusion->getCount();
  EXPECT_GE(raised, lowered + 2);
  // Minus is pressed with plus still held. Only one direction may run at a time, or the two would
  // cancel each other out.
  fusion->onReduce(nullptr, Event::TOUCH_DOWN);
  EXPECT_FALSE(fusion->isRepeating(true)) << "minus stops the running plus";
  EXPECT_TRUE(fusion->isRepeating(false));
  frames(13);
  EXPECT_LE(fusion->getCount(), raised - 2);
  fusion->onReduce(nullptr, Event::TOUCH_UP_OUTSIDE);
  const int stopped = fusion->getCount();
  frames(13);
  EXPECT_EQ(fusion->getCount(), stopped);
}

TEST_F(StoneFuseDialogTest, AFusionOfKindFiveMakesStonesOfTheTopKind) {
  setGoods(505, 11);
  setGoods(506, 1);
  setBalances(50000, 0);
  open(5);
  // 11 stones at 5 each make 2 and leave 1. The fusion then adds 2 to the one stone 506 held and
  // takes 2 * 20000 of the 50000 gold.
  ASSERT_EQ(fusion->getCount(), 2);
  fusion->onSynthesis(nullptr, kUp);
  EXPECT_EQ(goods(505), 1);
  EXPECT_EQ(goods(506), 3);
  EXPECT_EQ(gold(), 10000);
  EXPECT_EQ(heldShown(5), "x1");
  EXPECT_EQ(heldShown(6), "x3");
  EXPECT_EQ(toast(), "Fused 2 " + text("GOODS_STONE_6"));
  // The one stone left makes no full step, so the count falls back to its minimum of 1.
  EXPECT_EQ(fusion->getCount(), 1) << "a new count from the stones left";
}

TEST_F(StoneFuseDialogTest, ARefusedWriteFusesNothingAndTakesNothing) {
  // 9 stones make 3 fusions for 3000 of the 5000 gold, so nothing but the refused write can stop
  // them.
  setGoods(501, 9);
  setBalances(5000, 0);
  open(1);
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("is not saved");
  write_fixtures::refuseWrites("PlayerProps");
  fusion->onSynthesis(nullptr, kUp);
  // Lifted straight after the press, so the refusal covers that one fusion and no later write.
  write_fixtures::allowWrites("PlayerProps");
  EXPECT_EQ(goods(501), 9);
  EXPECT_EQ(goods(502), 0);
  EXPECT_EQ(gold(), 5000);
  // The balance in memory and the one in the database are checked apart: a failed fusion must
  // leave neither lowered.
  EXPECT_EQ(savedGold(), 5000);
}

TEST_F(StoneFuseDialogTest, AKindWithoutItsRowFusesNothingAndCountsNothing) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("DELETE FROM StoneComposeInfo WHERE id = 4",
                                                      false, true, false));
  // Plenty of stones and gold, so the missing row is the only reason left for refusing.
  setGoods(504, 40);
  setBalances(100000, 0);
  open(4);
  EXPECT_EQ(fusion->getRow(), nullptr);
  EXPECT_EQ(fusion->getCount(), 1);
  fusion->onPlus(nullptr, Event::TOUCH_DOWN);
  EXPECT_EQ(fusion->getCount(), 1);
  fusion->onSynthesis(nullptr, kUp);
  EXPECT_EQ(goods(504), 40);
  EXPECT_EQ(gold(), 100000);
}

TEST_F(StoneFuseDialogTest, TheStoneNotificationRefreshesTheFusionAndTheStrengthenDialog) {
  PlayerWeapons* gun = ownedWeapon(11, 0, 0);
  engine::RefPtr<StrengthenDialog> strengthen = StrengthenDialog::createInstance();
  ASSERT_NE(strengthen.get(), nullptr);
  strengthen->initWithData(gun);
  scene->addChild(strengthen.get());
  open(1);
  // Stocked after both dialogs are open, so the new counts can reach their labels only through the
  // notification posted below.
  setGoods(502, 7);
  setGoods(501, 4);
  engine::NotificationCenter::getInstance()->postNotification("update_stone");
  EXPECT_EQ(heldShown(1), "x4");
  EXPECT_EQ(heldShown(2), "x7");
  auto* stones = dynamic_cast<engine::Label*>(strengthen->getNodeFromMap("gemstoneLabel"));
  // The first figure is the 7 stones of goods 502 just set, not the 4 of goods 501.
  EXPECT_EQ(stones->getString(), "7/2");
}

}  // namespace
