// The result of a wingman draw on the sample package: the guaranteed card's even position, the
// tutorial's card, the grant with one debris message for the duplicates, the reveal that holds
// both buttons until it ends (or ends at once without its timelines), and the buy-again button
// with its price or coupon.
#include "GameUI/Layer/Treasure/WingmanGetShowLayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameRandom.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runConfig;
using testing_support::setGold;
using EventType = engine::Control::EventType;

// The language is set for each test before a dialog is created.
constexpr int kEnglish = 2;
// Frames until a ten-draw's reveal ("tlLeft" then "tlThen") has ended.
constexpr int kRevealFrames = 110;

// The dialog is built directly, without the lottery page, so the first deal of a test costs
// nothing; only its own buy-again buttons charge.
class WingmanGetShowLayerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The writable folder is listed first, so a file written there takes the place of the packaged
    // one of the same name. The test without timelines relies on this.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    JniService::registerNatives();
    GameRandom::seed(7);
    // No card grants gold or diamonds, so that the balances show what the draws cost.
    economy_test::runConfig(
        "UPDATE LuckDrawInfo SET weight_gold = 0, weight_diamond = 0 WHERE itemid IN (1, 2)");
  }

  // The guide flag and the callback are set before showWithType(), which deals and grants the
  // cards; a flag set later would miss the deal. The result can be read as soon as this returns,
  // without running a frame.
  WingmanGetShowLayer* draw(int kind, bool guide = false) {
    dialog_ = WingmanGetShowLayer::createInstance();
    EXPECT_NE(dialog_, nullptr);
    if (!dialog_)
      return nullptr;
    dialog_->setIsGuide(guide);
    dialog_->setBuyCallback([this] { ++bought_; });
    dialog_->showWithType(kind);
    SceneManager::getInstance()->addNodeToScene(WingmanGetShowLayer::kOverlayName, dialog_.get(),
                                                engine::Vec2(0, 0));
    return dialog_.get();
  }
  // Sends the event through the button itself, so the handler bound to it in the layout is tested
  // too.
  void press(const char* member) {
    auto* button = dynamic_cast<engine::ControlButton*>(dialog_->getNodeFromMap(member));
    ASSERT_NE(button, nullptr) << member;
    button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  }
  // Expects a name the dialog knows; the node is used without a check.
  bool shown(const char* member) const { return dialog_->getNodeFromMap(member)->isVisible(); }
  // The first message on the overlay, or null, which lets a test check that none has appeared yet.
  static PopUpDialog* popUp() {
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* message = dynamic_cast<PopUpDialog*>(child))
        return message;
    }
    return nullptr;
  }
  static int owned(int goodsId) {
    return GoodsDao::getInstance()->getGamePlayerPropsNumById(goodsId);
  }

  // Holds its own reference, so the dialog can still be asked for its parent after it has closed
  // itself.
  engine::RefPtr<WingmanGetShowLayer> dialog_;
  // Counts the calls of the buy callback, which come from buying again and not from the deal made
  // by draw().
  int bought_ = 0;
};

// 200 deals over ten positions give 20 each on average, and the bounds of 8 and 35 leave room for
// chance. The seed set in SetUp makes the outcome the same on each run.
TEST_F(WingmanGetShowLayerTest, TheGuaranteedCardOfATenDrawFallsEvenlyOnAnyPosition) {
  std::vector<int> positions(WingmanDrawRows::kTenCards, 0);
  ASSERT_NE(draw(EM_WINGMAN_GET_GOLD_TEN), nullptr);
  for (int round = 0; round < 200; ++round) {
    // Round 0 uses the deal made by draw(); the other 199 deal again in the same dialog.
    if (round > 0)
      dialog_->initWithData(EM_WINGMAN_GET_GOLD_TEN);
    const WingmanDrawRows::Cards& cards = dialog_->getResult();
    ASSERT_EQ(cards.size(), 10u);
    int guaranteed = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const auto& card = cards[i];
      // Goods 611 to 616 in a number of 3 mark the guaranteed card. The weighted cards must not
      // match this, or the count per deal would exceed one.
      if (card && card->getGoodsId() >= 611 && card->getGoodsId() <= 616 &&
          card->getNumber() == 3) {
        ++positions[i];
        ++guaranteed;
      }
    }
    EXPECT_EQ(guaranteed, 1) << "only one card comes from the guaranteed rows";
  }
  for (int i = 0; i < WingmanDrawRows::kTenCards; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(positions[static_cast<std::size_t>(i)], 8);
    EXPECT_LE(positions[static_cast<std::size_t>(i)], 35);
  }
}

// The flag is used up by the deal, so a further ten-draw from the same dialog is weighed as usual.
TEST_F(WingmanGetShowLayerTest, TheTutorialsTenDrawDealsThePieceCardOnceAndThenWeighsAgain) {
  // Read before the draw, because the goods are granted while the cards are dealt and not when
  // they are revealed.
  const int pieces = owned(701);
  ASSERT_NE(draw(EM_WINGMAN_GET_GOLD_TEN, true), nullptr);
  int tutorialCards = 0;
  // The conditional binds weaker than &&, so an empty card or one that fails either comparison
  // adds 0.
  for (const auto& card : dialog_->getResult())
    tutorialCards += card && card->getGoodsId() == 701 && card->getNumber() == 10 ? 1 : 0;
  EXPECT_EQ(tutorialCards, 1);
  EXPECT_FALSE(dialog_->getIsGuide());
  EXPECT_EQ(owned(701), pieces + 10);
}

// Debris from several duplicates is added up and told in one message. The total goes back to 0
// once the message is shown.
TEST_F(WingmanGetShowLayerTest, TwoDuplicatesGiveOneDebrisMessageASecondAfterTheReveal) {
  runConfig("DELETE FROM LuckDrawInfo");
  // Only three rows, so the nine weighted picks take all of them whatever the seed, and both rows
  // of goods 301 are dealt. The other cards stay empty.
  runConfig(
      "INSERT INTO LuckDrawInfo (id, itemid, number, path, weight_gold, weight_diamond, "
      "category, scale) VALUES (50, 301, 1, '', 5, 5, 3, 80), (51, 301, 1, '', 5, 5, 3, 80), "
      "(52, 3, 2, '', 5, 5, 0, 100)");
  // Owned beforehand, so both cards of 301 are duplicates and not just the second.
  static_cast<void>(GoodsDao::getInstance()->addGoods(301, 1, false));
  ASSERT_NE(draw(EM_WINGMAN_GET_GOLD_TEN), nullptr);
  const int debris = dialog_->getDebrisTotal();
  EXPECT_GT(debris, 0);
  // The debris is granted with the cards, before the reveal; only the message about it waits.
  EXPECT_EQ(dialog_->getGranted().at(GoodsDao::kWingmanDebris), debris);
  frames(kRevealFrames);
  EXPECT_FALSE(dialog_->isClickGuarded()) << "the reveal has ended";
  EXPECT_EQ(popUp(), nullptr) << "the message waits a second";
  // Carries the scene past the second that the message waits after the reveal.
  frames(70);
  ASSERT_NE(popUp(), nullptr);
  EXPECT_EQ(dialog_->getDebrisTotal(), 0);
}

// The deal by draw() neither charges nor moves the counter. Buying again does both: 20000 - 5000 =
// 15000 gold, and the counter goes from 3 to 4.
TEST_F(WingmanGetShowLayerTest, BuyingAgainDuringTheRevealIsIgnoredAndAfterItChargesTheKind) {
  setGold(20000);
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(3, "goldTotleCount", true));
  ASSERT_NE(draw(EM_WINGMAN_GET_GOLD_ONE), nullptr);
  EXPECT_TRUE(shown("buyControl"));
  // Both buttons are pressed while the reveal holds the guard, so neither a charge nor a close may
  // follow.
  press("buyControl");
  press("determineControl");
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), 20000);
  EXPECT_EQ(dialog_->getParent(), SceneManager::overlayScene()) << "the close waits too";
  frames(kRevealFrames);
  press("buyControl");
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), 15000);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("goldTotleCount"), 4);
  EXPECT_EQ(bought_, 1);
  EXPECT_TRUE(dialog_->isClickGuarded()) << "its own reveal runs";
  // The second deal runs a reveal of its own, and the close button is ignored until that has ended
  // as well.
  frames(kRevealFrames);
  press("determineControl");
  frame();
  EXPECT_EQ(dialog_->getParent(), nullptr);
}

// A coupon replaces the buy button by the one for its kind. Using the last coupon hides that
// button again, while the balances stay as they were before the draw.
TEST_F(WingmanGetShowLayerTest, ATenDrawWithACouponBuysAgainWithTheCoupon) {
  struct Case {
    int kind;
    int coupon;
    const char* couponButton;
  };
  const Case cases[] = {{EM_WINGMAN_GET_GOLD_TEN, 710, "primaryControl"},
                        {EM_WINGMAN_GET_DIAMOND_TEN, 720, "seniorControl"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coupon);
    static_cast<void>(GoodsDao::getInstance()->addGoods(c.coupon, 1, false));
    PlayerService* player = PlayerService::getInstance();
    // Read for each case before the draw, so the comparison needs no fixed balance.
    const int gold = player->getMoney();
    const int diamonds = player->getDiamond();
    ASSERT_NE(draw(c.kind), nullptr);
    EXPECT_TRUE(shown(c.couponButton));
    EXPECT_FALSE(shown("buyControl"));
    frames(kRevealFrames);
    press(c.couponButton);
    EXPECT_EQ(owned(c.coupon), 0);
    EXPECT_EQ(player->getMoney(), gold);
    EXPECT_EQ(player->getDiamond(), diamonds);
    EXPECT_EQ(bought_, 1);
    EXPECT_FALSE(shown(c.couponButton)) << "no coupon left";
    // The dialog and the callback count are cleared, so the second case starts from its own deal.
    dialog_->removeFromParent();
    bought_ = 0;
  }
}

// Without the timelines there is no end of a reveal to wait for, so the dialog must show the final
// state itself and release the guard; otherwise neither button would ever work.
TEST_F(WingmanGetShowLayerTest, ARevealWithoutItsTimelinesShowsTheCardsAndFreesTheButtonsAtOnce) {
  const std::string packaged =
      engine::FileUtils::getInstance()->getStringFromFile("ui/ccb/Treasure_2Layer.ccbi");
  const std::string::size_type at = packaged.find("\"timelines\"");
  ASSERT_NE(at, std::string::npos);
  // Cuts at the comma before the "timelines" key and closes the object again. This gives a
  // readable file only while that key is the last member of the outer object, since everything
  // behind it is dropped.
  const std::string withoutTimelines = packaged.substr(0, packaged.rfind(',', at)) + "\n}\n";
  const std::string folder = testing_support::writableDir() + "Resources/ui/ccb/";
  ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(folder));
  // Written before draw(), because the dialog reads its layout when it is created.
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(withoutTimelines,
                                                                  folder + "Treasure_2Layer.ccbi"));
  testing_support::LogCapture log;
  ASSERT_NE(draw(EM_WINGMAN_GET_DIAMOND_ONE), nullptr);
  EXPECT_FALSE(dialog_->isClickGuarded());
  EXPECT_TRUE(dialog_->getNodeFromMap("oneNode")->isVisible());
  // The single card is addressed with -1. Its highlight must be visible without a frame having
  // run.
  EXPECT_TRUE(
      dialog_->cardNode(-1)->getChildByTag(WingmanGetShowLayer::kHighlightTag)->isVisible());
  EXPECT_TRUE(log.contains("cannot run"));
  // Works without waiting for any reveal frames, which shows that the guard is really free.
  press("determineControl");
  frame();
  EXPECT_EQ(dialog_->getParent(), nullptr);
}

}  // namespace
