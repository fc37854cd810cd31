// The card draw read from the package: nothing answers before the shuffle ends; the picks'
// prices and their analytics; the determine button shown by a normal card only; prizes drawn
// without repeats; a row out of picks or out of prizes, and a charge the save refuses, take
// nothing.
#include "GameUI/Layer/BattleResult/DrawDialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Config/CrossDrawInfo.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniService.h"
#include "engine/jni/JniHelper.h"
#include "support/JavaCalls.h"
#include "support/TestEnvironment.h"
#include "tests/GameUI/Layer/BattleResult/BattleResultFixture.h"

namespace {

using testing_support::javaCalled;
using EventType = engine::Control::EventType;

// Each test gets a new dialog on the scene and balances of exactly 1000 gold and 100 diamonds,
// then presses cards by tag and compares picks, balances and the prizes still in each set. Cards
// tagged from 1 use the free pick and then gold; cards tagged from 6 use diamonds. Time has to be
// run by hand: shuffled() comes before presses that should count, and press() itself runs half a
// second so that one card has turned before the next is touched.
class DrawDialogTest : public battle_result_testing::BattleResultFixture {
 protected:
  void SetUp() override {
    BattleResultFixture::SetUp();
    PlayerService* player = PlayerService::getInstance();
    // Adding the difference gives 1000 whatever the save held before, so the tests can compare
    // absolute amounts; the diamonds are set the same way.
    ASSERT_TRUE(player->addMoney(1000 - player->getMoney(), true));
    ASSERT_TRUE(player->addDiamond(100 - player->getDiamond(), true));
    dialog = DrawDialog::createInstance();
    ASSERT_NE(dialog.get(), nullptr);
    // Only one frame runs after this, so SetUp ends with the entry still under way, as the first
    // test needs.
    scene->addChild(dialog.get());
    frame();
  }
  // The entry timeline and the shuffle (3.2 s of card moves) have run.
  void shuffled() { frames(40, 0.1f); }
  // Presses the card and lets its turn end.
  void press(int tag) {
    engine::ControlButton* card = dialog->getCard(tag);
    ASSERT_NE(card, nullptr) << tag;
    card->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
    frames(10, 0.05f);
  }
  // Five prizes of one grenade each, with ids from `first`.
  static ModelArray grenadeCards(int first, int count) {
    // The ids are consecutive: first = 11 with count = 5 gives 11 to 15, which does not overlap a
    // row made from 1 to 5.
    ModelArray cards;
    for (int i = 0; i < count; ++i) {
      const auto card = engine::makeRef<CrossDrawInfo>();
      card->setId(first + i);
      card->setGoodsId(3);
      card->setGoodsCount(1);
      card->setProbability(10);
      cards.pushBack(card.get());
    }
    return cards;
  }
  // A set drops repeated ids, so comparing its size with the number of cards also shows that they
  // are all different.
  static std::set<int> ids(const ModelArray& cards) {
    std::set<int> found;
    for (ModelBase* card : cards) found.insert(dynamic_cast<CrossDrawInfo*>(card)->getId());
    return found;
  }
  bool determineShown() const { return dialog->getNodeFromMap("determineControl")->isVisible(); }
  static int gold() { return PlayerService::getInstance()->getMoney(); }
  static int diamonds() { return PlayerService::getInstance()->getDiamond(); }

  engine::RefPtr<DrawDialog> dialog;
};

TEST_F(DrawDialogTest, PressesBeforeTheShuffleEndsDoNothing) {
  press(1);
  press(6);
  // The two presses took 0.5 s each, so after these 2 s about 3 s have passed, less than the 3.2 s
  // of card moves alone.
  frames(20, 0.1f);  // into the shuffle's moves
  press(2);
  EXPECT_EQ(dialog->getNormalPicks(), 0);
  EXPECT_EQ(dialog->getSuperPicks(), 0);
  EXPECT_EQ(gold(), 1000);
  EXPECT_EQ(diamonds(), 100);
}

TEST_F(DrawDialogTest, EachRowHasThreePicksAtRisingPricesThenRefuses) {
  shuffled();
  // Both rows get known prizes that are grenades only, so a drawn prize cannot add gold or
  // diamonds to the balances measured below.
  dialog->setFreeCardList(grenadeCards(1, 5));
  dialog->setDiamondCardList(grenadeCards(11, 5));
  // Forgets the Java calls recorded so far, so the analytics checks below can match only these
  // picks.
  engine::jni::JniHelper::getRecordingHost()->clearCalls();
  // The gold prices are 0, 200 and 500, so 1000 stays 1000, then falls to 800 and 300. The diamond
  // prices are 10, 20 and 40, taking 100 to 90, 70 and 30.
  const int goldAfter[] = {1000, 800, 300};
  const int diamondsAfter[] = {90, 70, 30};
  for (int pick = 0; pick < 3; ++pick) {
    SCOPED_TRACE(pick);
    press(pick + 1);
    press(pick + 6);
    EXPECT_EQ(gold(), goldAfter[pick]);
    EXPECT_EQ(diamonds(), diamondsAfter[pick]);
  }
  EXPECT_TRUE(javaCalled("cross_win_card_money,0")) << "the free pick is reported with 0";
  EXPECT_TRUE(javaCalled("cross_win_card_money,500"));
  EXPECT_TRUE(javaCalled("cross_win_card_diamond,40"));
  // Cards 4 and 9 have not been turned yet, so it is the limit of three picks a row that refuses
  // them.
  press(4);
  press(9);
  EXPECT_EQ(dialog->getNormalPicks(), 3);
  EXPECT_EQ(dialog->getSuperPicks(), 3);
  EXPECT_EQ(gold(), 300) << "a fourth pick costs nothing";
  EXPECT_EQ(diamonds(), 30);
  EXPECT_EQ(PopUpDialog::getInstance()->getText(), "No more picks in this row");
}

TEST_F(DrawDialogTest, APrizeLeavesItsSetSoNoneIsDrawnTwice) {
  shuffled();
  const std::set<int> dealt = ids(dialog->getFreeCardList());
  ASSERT_EQ(dealt.size(), 5u);
  std::set<int> drawn;
  for (int pick = 0; pick < 3; ++pick) {
    const std::set<int> before = ids(dialog->getFreeCardList());
    press(pick + 1);
    const std::set<int> after = ids(dialog->getFreeCardList());
    ASSERT_EQ(after.size() + 1, before.size());
    // The dialog is not asked which prize was drawn; it is the one id present before the press and
    // absent after it. insert() reports false if an earlier pick had already removed the same id.
    for (int id : before) {
      if (!after.count(id)) {
        EXPECT_TRUE(drawn.insert(id).second) << "card " << id << " drawn twice";
      }
    }
  }
  EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(DrawDialogTest, TheDetermineButtonWaitsForANormalCard) {
  shuffled();
  EXPECT_FALSE(determineShown());
  // The diamond cards are pressed first, because once a normal card has shown the button they
  // could no longer be told apart.
  press(6);
  press(7);
  EXPECT_FALSE(determineShown()) << "super cards do not show it";
  press(3);
  EXPECT_TRUE(determineShown());
}

TEST_F(DrawDialogTest, AnEmptySetChargesNothingAndSaysSo) {
  shuffled();
  dialog->setFreeCardList(ModelArray());
  dialog->setDiamondCardList(ModelArray());
  // This would have been the free pick, so even a pick without a price is refused when the set is
  // empty.
  press(1);
  press(2);
  press(6);
  EXPECT_EQ(dialog->getNormalPicks(), 0) << "the refused pick is not counted";
  EXPECT_EQ(dialog->getSuperPicks(), 0);
  EXPECT_EQ(gold(), 1000);
  EXPECT_EQ(diamonds(), 100);
  EXPECT_EQ(PopUpDialog::getInstance()->getText(), "No prizes are left in this row");
}

TEST_F(DrawDialogTest, AChargeTheSaveRefusesDrawsNothing) {
  // The refused write is expected to log errors with these texts, so they are announced before the
  // press that causes them.
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("balance");
  shuffled();
  press(1);  // the free pick
  const std::set<int> before = ids(dialog->getFreeCardList());
  // The second pick is the first with a price, 200 gold, so it needs the save. Writes are refused
  // for that single press and allowed again before the checks.
  write_fixtures::refuseWrites("NavicatDictionary");
  press(2);
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(ids(dialog->getFreeCardList()), before);
  EXPECT_EQ(dialog->getNormalPicks(), 1);
  // The same card is pressed again, which also shows that the refusal did not leave it turned or
  // locked.
  press(2);
  EXPECT_EQ(dialog->getNormalPicks(), 2) << "the pick works once the save takes it";
}

}  // namespace
