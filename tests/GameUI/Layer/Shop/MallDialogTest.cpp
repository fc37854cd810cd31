// The mall on the sample package: where each page opens, the pack pages and their purchases
// (pay types by position, the reorder id, an answer that comes after the page changed or the
// dialog closed, a press while one is in flight, the gold packs' spend and grant as one step),
// and the gift-pack offer chained in front of it.
#include "GameUI/Layer/Shop/MallDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/Shop/MallCardCell.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "GameUI/Layer/Shop/ShopOpening.h"
#include "Service/DataBase/WriteFixtures.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

namespace {

using economy_test::NoticeRecorder;
using economy_test::runConfig;

// Opens the mall over the running scene and keeps hold of it, so that tests can call its purchase
// methods directly and then compare the save, the balances in memory and the recorded host calls.
class MallDialogTest : public shop_test::ShopFixture {
 protected:
  // Keeps the dialog that showMallDialog answers. The market page answers null even though it
  // opens, so this helper suits the gold, diamond and card pages.
  MallDialog* open(int page, engine::Node* parent = nullptr) {
    mall_ = MallDialog::showMallDialog(page, parent, {}, false);
    frame();
    return mall_.get();
  }
  // Looks the dialog up by its overlay name on the running scene, which also finds a market page
  // that showMallDialog does not hand back.
  MallDialog* overlay() const {
    return dynamic_cast<MallDialog*>(
        director->getRunningScene()->getChildByName(MallDialog::kOverlayName));
  }
  // The packs the page shows: "amount+bonus" of each visible cell, by position.
  int visiblePacks() const {
    // Counts the visible cells, each adding 1. Hidden cells remain children of the container, so
    // its child count alone would not show a missing pack.
    int shown = 0;
    for (engine::Node* cell : mall_->getPackContainer()->getChildren()) shown += cell->isVisible();
    return shown;
  }

  // An owning reference: a closed dialog lives on until this is reset, which matters to tests that
  // want the dialog really gone.
  engine::RefPtr<MallDialog> mall_;
};

// Where a page is expected to land. answered tells whether showMallDialog returns the dialog,
// onParent whether it hangs on the given node instead of the running scene.
struct PlacementCase {
  const char* name;
  int page;
  bool withParent;
  bool answered;
  bool onParent;
};

class MallPlacementTest : public MallDialogTest,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(MallPlacementTest, EachPageGoesWhereItsCallerExpects) {
  const PlacementCase& c = GetParam();
  engine::RefPtr<engine::Node> parent = engine::Node::create();
  show(parent.get());
  int closed = 0;
  MallDialog* answered = MallDialog::showMallDialog(
      c.page, c.withParent ? parent.get() : nullptr, [&] { ++closed; }, false);
  frame();
  EXPECT_EQ(answered != nullptr, c.answered);
  // A dialog found on the parent is preferred; otherwise the one over the scene is taken. Every
  // case thus ends with a dialog to check, even where showMallDialog answered null.
  auto* onParent = dynamic_cast<MallDialog*>(parent->getChildByName(MallDialog::kOverlayName));
  EXPECT_EQ(onParent != nullptr, c.onParent);
  MallDialog* shown = onParent ? onParent : overlay();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getPage(), c.page);
  if (onParent) {
    EXPECT_EQ(onParent->getLocalZOrder(), MallDialog::kZOrderOnParent);
    // A mall on a parent carries that parent as its user data; the check applies just to this
    // placement.
    EXPECT_EQ(onParent->getUserData(), parent.get());
  }
  shown->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frames(2);
  // The callback is passed for every page, yet closing runs it for the market alone. A caller that
  // waits for onClose on another page would wait in vain.
  EXPECT_EQ(closed, c.page == MALL_MARKET ? 1 : 0) << "only the market page takes onClose";
}

// The first row is the odd one: a market given a parent still opens over the scene and answers
// null, exactly as it does without a parent.
INSTANTIATE_TEST_SUITE_P(
    Pages, MallPlacementTest,
    ::testing::Values(PlacementCase{"MarketIgnoresTheParent", MALL_MARKET, true, false, false},
                      PlacementCase{"MarketOverTheScene", MALL_MARKET, false, false, false},
                      PlacementCase{"GoldOnTheParent", MALL_GOLD, true, true, true},
                      PlacementCase{"DiamondsOnTheParent", MALL_DIAMOND, true, true, true},
                      PlacementCase{"CardsOnTheParent", MALL_MONTH_CARD, true, true, true},
                      PlacementCase{"GoldOverTheScene", MALL_GOLD, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The mall's own top bar opens the mall again (its gold and diamond buttons): the open mall
// turns to the page, and no second one opens over it, over the scene or on a parent.
TEST_F(MallDialogTest, OpeningTheMallWhileItIsOpenTurnsItsPage) {
  MallDialog* first = open(MALL_DIAMOND);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MallDialog::showMallDialog(MALL_GOLD, nullptr, {}, false), first);
  EXPECT_EQ(first->getPage(), MALL_GOLD);
  // Null here does not mean that nothing happened: the market page never answers a dialog, so the
  // turn is checked on the first one.
  EXPECT_EQ(MallDialog::showMallDialog(MALL_MARKET, nullptr, {}, false), nullptr);
  EXPECT_EQ(first->getPage(), MALL_MARKET);
  // Counted by type and not by name, so a second mall under another name would be noticed too.
  std::size_t malls = 0;
  for (engine::Node* child : director->getRunningScene()->getChildren())
    malls += dynamic_cast<MallDialog*>(child) != nullptr;
  EXPECT_EQ(malls, 1u);
  engine::RefPtr<engine::Node> parent = engine::Node::create();
  director->getRunningScene()->addChild(parent.get());
  MallDialog* onParent = MallDialog::showMallDialog(MALL_DIAMOND, parent.get(), {}, false);
  ASSERT_NE(onParent, nullptr);
  EXPECT_NE(onParent, first) << "a parent of its own holds a mall of its own";
  // The rule of one mall holds per place: a second call with the same parent turns that parent's
  // mall and leaves it with a single child.
  EXPECT_EQ(MallDialog::showMallDialog(MALL_GOLD, parent.get(), {}, false), onParent);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
}

// The mall's own title bar keeps its back button only: its shop buttons would stack a second
// mall over the first.
TEST_F(MallDialogTest, ItsTitleBarOpensNoSecondMall) {
  ASSERT_NE(open(MALL_DIAMOND), nullptr);
  auto* bar = dynamic_cast<TopCell*>(mall_->getNodeFromMap("topCCB"));
  ASSERT_NE(bar, nullptr);
  // The back button is the one control that has to stay usable, so it is left out of the loop
  // below.
  const engine::Node* back = bar->getNodeFromMap("backControl");
  int shopButtons = 0;
  for (engine::Node* child : bar->getChildren()) {
    auto* button = dynamic_cast<engine::ControlButton*>(child);
    if (!button || button == back)
      continue;
    ++shopButtons;
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
  }
  // Without this count a bar with no buttons at all would pass the loop unchecked.
  EXPECT_EQ(shopButtons, 3);
  // Where the bar's diamond "+" and mall button lie on the window.
  for (const engine::Vec2& at : {engine::Vec2(640, 450), engine::Vec2(740, 450)}) {
    // Sends real touches through the dispatcher, so the test also covers a button that is hidden
    // but would still react.
    director->getEventDispatcher()->dispatchTouchBegan(1, at);
    director->getEventDispatcher()->dispatchTouchEnded(1, at);
    frame();
  }
  int malls = 0;
  for (engine::Node* child : director->getRunningScene()->getChildren())
    malls += dynamic_cast<MallDialog*>(child) != nullptr;
  EXPECT_EQ(malls, 1);
}

TEST_F(MallDialogTest, PageSwitchesLeaveOnePageOfPackCells) {
  ASSERT_NE(open(MALL_DIAMOND), nullptr);
  // Ten switches, the last (i = 9) to diamonds. If a switch added its six cells without dropping
  // the old ones, the container would hold far more than six.
  for (int i = 0; i < 10; ++i) mall_->initWithType(i % 2 == 0 ? MALL_GOLD : MALL_DIAMOND);
  EXPECT_EQ(mall_->getPackContainer()->getChildrenCount(), 6u);
  EXPECT_EQ(visiblePacks(), 6);
}

TEST_F(MallDialogTest, APackWithoutItsRowIsHiddenNotReadPastTheList) {
  // These are the rows of the fifth and sixth diamond packs, so 6 - 2 = 4 cells stay visible. They
  // are removed before the mall opens, so the page is built from the shortened list.
  runConfig("DELETE FROM ShopInfo WHERE id IN (20, 21)");
  ASSERT_NE(open(MALL_DIAMOND), nullptr);
  EXPECT_EQ(visiblePacks(), 4);
  mall_->buyDiamond(6);
  EXPECT_FALSE(JniService::showed) << "no pack is sold for a position without its row";
}

// The pay type each diamond pack and month card is sold under.
struct PayTypeCase {
  const char* name;
  int page;
  int position;  // a pack's position, or the card
  int payType;
};

class MallPayTypeTest : public MallDialogTest, public ::testing::WithParamInterface<PayTypeCase> {};

TEST_P(MallPayTypeTest, APressStartsThePurchaseOfItsPayType) {
  const PayTypeCase& c = GetParam();
  ASSERT_NE(open(c.page), nullptr);
  // A diamond pack is bought by its position on the dialog itself, a month card by pressing its
  // cell, which is found by the card's number as its tag.
  if (c.page == MALL_DIAMOND) {
    mall_->buyDiamond(c.position);
  } else {
    auto* cell = dynamic_cast<MallCardCell*>(mall_->getCardContainer()->getChildByTag(c.position));
    ASSERT_NE(cell, nullptr);
    cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  }
  EXPECT_TRUE(JniService::showed);
  EXPECT_EQ(JniService::payType, c.payType);
}

// Pay types do not follow from the position: packs 1 to 4 run from 5 to 8, packs 5 and 6 jump to
// 20 and 21, and the two cards are in reverse order, 16 before 15.
INSTANTIATE_TEST_SUITE_P(Positions, MallPayTypeTest,
                         ::testing::Values(PayTypeCase{"Pack1", MALL_DIAMOND, 1, 5},
                                           PayTypeCase{"Pack2", MALL_DIAMOND, 2, 6},
                                           PayTypeCase{"Pack3", MALL_DIAMOND, 3, 7},
                                           PayTypeCase{"Pack4", MALL_DIAMOND, 4, 8},
                                           PayTypeCase{"Pack5", MALL_DIAMOND, 5, 20},
                                           PayTypeCase{"Pack6", MALL_DIAMOND, 6, 21},
                                           PayTypeCase{"Card1", MALL_MONTH_CARD, 1, 16},
                                           PayTypeCase{"Card2", MALL_MONTH_CARD, 2, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MallDialogTest, TheReorderIdRidesAlongForCodeType4) {
  // Set before the mall opens and the purchase starts, since this property decides that a second
  // argument is sent.
  withProperties("code_type=4\n");
  ASSERT_NE(open(MALL_DIAMOND), nullptr);
  mall_->buyDiamond(2);
  const auto& calls = engine::jni::JniHelper::getRecordingHost()->getCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().method.methodName, "toPay");
  // The JNI signature for two ints and no result. The host method must take both, or the call
  // would not find it.
  EXPECT_EQ(calls.back().method.signature, "(II)V");
  ASSERT_EQ(calls.back().arguments.size(), 2u);
  // The second pack's pay type comes first and its reorder id, 106, after it.
  EXPECT_EQ(calls.back().arguments[0].toText(), "6");
  EXPECT_EQ(calls.back().arguments[1].toText(), "106");
}

// A success shows the pack pressed, posts its id and leaves its diamonds in the save once,
// whatever happened to the dialog between the press and the answer.
enum class Meanwhile { kNothing, kPageSwitched, kSecondPackPressed, kDialogClosed };

struct AnswerCase {
  const char* name;
  Meanwhile meanwhile;
};

class MallAnswerTest : public MallDialogTest, public ::testing::WithParamInterface<AnswerCase> {
 protected:
  // Runs between the press and the answer. Each branch disturbs something the answer could wrongly
  // rely on: the page shown, the last pack pressed, or the dialog itself.
  void happen(Meanwhile meanwhile) {
    switch (meanwhile) {
      case Meanwhile::kNothing:
        break;
      case Meanwhile::kPageSwitched:
        mall_->initWithType(MALL_GOLD);
        break;
      case Meanwhile::kSecondPackPressed:
        mall_->buyDiamond(4);
        break;
      case Meanwhile::kDialogClosed:
        mall_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        // Drops the test's own reference, so the dialog is no longer kept alive by the fixture
        // when the answer arrives.
        mall_.reset();
        frames(2);
        break;
    }
  }
};

TEST_P(MallAnswerTest, TheAnswerShowsThePackPressed) {
  ASSERT_NE(open(MALL_DIAMOND), nullptr);
  const int before = savedDiamonds();
  // Has to exist before the success is reported, as it records notices while they are posted.
  NoticeRecorder notices({"send_event"});
  mall_->buyDiamond(1);
  happen(GetParam().meanwhile);
  JniService::callSuccessFc();
  frame();
  // 5 is the first pack's pay type. With a second press on pack 4 it must still be 5 and not 8,
  // the type of the pack pressed last.
  EXPECT_EQ(notices.seen(), std::vector<std::string>{"send_event 5"});
  EXPECT_EQ(goodsShown(), std::vector<std::string>{"2 x 50"});
  EXPECT_EQ(savedDiamonds() - before, 50);
  // The balance in memory and the saved one must agree, so the grant cannot have reached just one
  // of them.
  EXPECT_EQ(diamonds(), savedDiamonds());
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, MallAnswerTest,
                         ::testing::Values(AnswerCase{"Nothing", Meanwhile::kNothing},
                                           AnswerCase{"PageSwitched", Meanwhile::kPageSwitched},
                                           AnswerCase{"SecondPackPressed",
                                                      Meanwhile::kSecondPackPressed},
                                           AnswerCase{"DialogClosed", Meanwhile::kDialogClosed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MallDialogTest, ASecondPressInFlightStartsNothing) {
  ASSERT_NE(open(MALL_DIAMOND), nullptr);
  mall_->buyDiamond(1);
  // Clears the first press's call, so an empty list below means that the second press sent
  // nothing. The pay type also stays 5; pack 3 would have made it 7.
  economy_test::clearHostCalls();
  mall_->buyDiamond(3);
  EXPECT_EQ(JniService::payType, 5);
  EXPECT_TRUE(engine::jni::JniHelper::getRecordingHost()->getCalls().empty());
}

// Gold packs: the price truncated, both balances changed in one step or neither.
TEST_F(MallDialogTest, AGoldPackSpendsItsTruncatedPriceForItsGold) {
  // The fraction shows the rounding: 100.9 is cut to 100, so 500 diamonds leave 400. Rounding up
  // would leave 399.
  runConfig("UPDATE ShopInfo SET priceEN = 100.9 WHERE id = 1");
  ASSERT_NE(open(MALL_GOLD), nullptr);
  setBalances(0, 500);
  mall_->buyGold(1);
  frame();
  EXPECT_EQ(savedDiamonds(), 400);
  EXPECT_EQ(savedGold(), 10000);
  EXPECT_EQ(goodsShown(), std::vector<std::string>{"1 x 10000"});
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 110000 \"goldId,1,,\""));
}

struct ShortfallCase {
  const char* name;
  const char* properties;
  int pageAfter;
};

class MallShortfallTest : public MallDialogTest,
                          public ::testing::WithParamInterface<ShortfallCase> {};

TEST_P(MallShortfallTest, AGoldPackWithoutTheDiamondsTurnsToThemUnlessTheBuildForbids) {
  withProperties(GetParam().properties);
  ASSERT_NE(open(MALL_GOLD), nullptr);
  // Gold comes first, then diamonds: 7 gold and 10 diamonds, too few for the second pack. Both
  // must come out unchanged whichever page is shown afterwards.
  setBalances(7, 10);
  mall_->buyGold(2);
  EXPECT_EQ(mall_->getPage(), GetParam().pageAfter);
  EXPECT_EQ(savedDiamonds(), 10);
  EXPECT_EQ(savedGold(), 7);
}

// By default a shortfall turns the mall to the diamonds; code types 3 and 6 keep it on the gold
// page.
INSTANTIATE_TEST_SUITE_P(CodeTypes, MallShortfallTest,
                         ::testing::Values(ShortfallCase{"Default", "", MALL_DIAMOND},
                                           ShortfallCase{"CodeType3", "code_type=3\n", MALL_GOLD},
                                           ShortfallCase{"CodeType6", "code_type=6\n", MALL_GOLD}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MallDialogTest, ARefusedWriteTakesNoDiamondsForAGoldPack) {
  ASSERT_NE(open(MALL_GOLD), nullptr);
  setBalances(0, 500);
  // The three messages are announced before the purchase because the refused write logs them as
  // errors.
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("is not saved");
  testing_support::expectErrorLog("gold pack 1 is not saved");
  // Refuses writes to this one table for the length of the purchase. They are allowed again before
  // the checks, so that later work on the save is not affected.
  write_fixtures::refuseWrites("NavicatDictionary");
  mall_->buyGold(1);
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(savedDiamonds(), 500);
  EXPECT_EQ(savedGold(), 0);
  // Beside the save, the balances in memory must be back as well, or the player would see a spend
  // that was never stored.
  EXPECT_EQ(diamonds(), 500);
  EXPECT_EQ(gold(), 0);
  EXPECT_TRUE(goodsShown().empty());
}

TEST_F(MallDialogTest, APackCellsPressBuysOnlyOnItsOwnPage) {
  ASSERT_NE(open(MALL_DIAMOND), nullptr);
  MallDiamondCell* cell = mall_->getPackCell(3);
  ASSERT_NE(cell, nullptr);
  // A cell has two buy handlers, and the page decides which one acts: on the diamond page onBuy2
  // starts nothing, while onBuy sells pack 3 under pay type 7.
  cell->onBuy2(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_FALSE(JniService::showed) << "the gold button of a diamond pack posts nothing";
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(JniService::payType, 7);
}

// The gift-pack offer chained in front of the mall: kind 4 while a single weapon's pack is
// there to offer; else kind 10 by the page's own test; else none.
struct GiftCase {
  // One setting of the offer: properties and config prepare the build and the tables, and kind is
  // the expected answer, 0 standing for no offer.
  const char* name;
  const char* properties;
  const char* config;  // run on the configuration before the test
  int page;
  int kind;
  int packsBought = 0;  // of pay type 10
};

class MallGiftTest : public MallDialogTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(MallGiftTest, TheOfferFollowsItsTests) {
  withProperties(GetParam().properties);
  if (*GetParam().config)
    runConfig(GetParam().config);
  // Written for every case, zero included, so that a count already in the save cannot decide the
  // result.
  ASSERT_TRUE(
      DictionaryDao::getInstance()->setValue(GetParam().packsBought, "payInfoNum_10", true));
  EXPECT_EQ(ShopOpening::giftKind(GetParam().page), GetParam().kind);
}

// Without the single weapon's purchase kind there is no pack of kind 4 to offer.
const char* const kSingleWeaponOff = "DELETE FROM PayInfo WHERE payType = 4";

// The first row leaves the single weapon on sale, and it wins over kind 10. The others remove it:
// the gold page then offers 10 unless that pack was bought before, and the market offers 10 only
// with its property set.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MallGiftTest,
    ::testing::Values(GiftCase{"SingleWeapon", "", "", MALL_GOLD, PayInfoDao::kSingleWeapon},
                      GiftCase{"PackOnSwitch6", "", kSingleWeaponOff, MALL_GOLD, 10},
                      GiftCase{"MarketWithoutItsProperty", "", kSingleWeaponOff, MALL_MARKET, 0},
                      GiftCase{"MarketWithItsProperty", "giftbag0.1=1\n", kSingleWeaponOff,
                               MALL_MARKET, 10},
                      GiftCase{"PackBoughtBefore", "", kSingleWeaponOff, MALL_GOLD, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
