// The shop of the battle preparation: its layout by "show_num" and the gift-pack layout, the
// packs each layout sells (none for nothing), the price texts by "code_type", the tabs, and the
// rewarded video's cooldown, refusals and failures.
#include "GameUI/Layer/Shop/ShopDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "GameUI/Layer/Shop/ShopVideo.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/JniHelper.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

using economy_test::runConfig;

class ShopDialogTest : public shop_test::ShopFixture {
 protected:
  // Returns null when showShopDialog hands back no dialog at once, as it does for the market page.
  // Callers therefore assert on the result before they use shop_.
  ShopDialog* open(int page) {
    shop_ = ShopDialog::showShopDialog(page, nullptr, {}, false);
    frame();
    return shop_.get();
  }
  // Asks for all eight positions whatever the layout. A position the layout lacks gives a null
  // node and is skipped, so the same helper serves four, six and eight packs.
  std::vector<int> visiblePacks() const {
    std::vector<int> shown;
    for (int position = 1; position <= 8; ++position) {
      engine::Node* item = shop_->getPack(position);
      if (item && item->isVisible())
        shown.push_back(position);
    }
    return shown;
  }
  std::string packText(int position, int tag) const {
    auto* label = dynamic_cast<engine::Label*>(shop_->getPack(position)->getChildByTag(tag));
    return label ? label->getString() : "<none>";
  }
  // Reads the sprite's resource name, so a test can compare pictures by path. The same
  // precondition on the position holds as for packText.
  std::string packPicture(int position) const {
    auto* sprite = dynamic_cast<engine::Sprite*>(
        shop_->getPack(position)->getChildByTag(ShopDialog::kPackPicture));
    return sprite ? sprite->getResourceName() : "<none>";
  }
  engine::ControlButton* play() const {
    return dynamic_cast<engine::ControlButton*>(shop_->getNodeFromMap("playControl"));
  }
  std::string playTime() const {
    return dynamic_cast<engine::Label*>(shop_->getNodeFromMap("playTimeLabel"))->getString();
  }
  // Closes the dialog, drops the test's reference and runs two frames before opening again. The
  // new dialog then has to take its state from what was saved and not from its predecessor.
  void reopen(int page) {
    shop_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    shop_.reset();
    frames(2);
    open(page);
  }

  // Keeps the dialog alive for the helpers, which all read it through this reference.
  engine::RefPtr<ShopDialog> shop_;
};

// The properties lines and the config statement are applied before the shop opens, because the
// layout is settled on opening. packs is the count after any fallback, which may differ from the
// show_num asked for.
struct LayoutCase {
  const char* name;
  const char* properties;
  const char* config;
  int packs;
  const char* file;
};

class ShopLayoutTest : public ShopDialogTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ShopLayoutTest, ShowNumAndTheGiftLayoutChooseTheFile) {
  withProperties(GetParam().properties);
  if (*GetParam().config)
    runConfig(GetParam().config);
  ASSERT_NE(open(SHOP_GOLD), nullptr);
  EXPECT_EQ(shop_->getPackCount(), GetParam().packs);
  EXPECT_EQ(shop_->getName(), "ShopDialog");
  // The gift layout is read back from UiService and not taken from the case, so the black rows
  // also prove that the switch statement reached the service.
  EXPECT_EQ(
      ShopDialog::layoutFile(GetParam().packs, UiService::getInstance()->getGiftPackageType() == 1),
      GetParam().file);
  // The gold page shows at most six packs: four for the four-pack layout, but six for the
  // eight-pack one, whose last two positions stay hidden.
  EXPECT_EQ(visiblePacks().size(), static_cast<std::size_t>(std::min(GetParam().packs, 6)));
}

// Turns on the switch that makes getGiftPackageType answer 1, which selects the file names ending
// in "_black".
const char* const kBlack = "UPDATE SwitchsInfo SET switchs = '1' WHERE id = 2";

// A show_num of 5 has no layout of its own and gives six packs in Mall_2Dialog, the same result as
// asking for 6.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ShopLayoutTest,
    ::testing::Values(LayoutCase{"Four", "show_num=4\n", "", 4, "Mall_1Dialog"},
                      LayoutCase{"Six", "show_num=6\n", "", 6, "Mall_2Dialog"},
                      LayoutCase{"Eight", "show_num=8\n", "", 8, "Mall_3Dialog"},
                      LayoutCase{"FourBlack", "show_num=4\n", kBlack, 4, "Mall_1Dialog_black"},
                      LayoutCase{"EightBlack", "show_num=8\n", kBlack, 8, "Mall_3Dialog_black"},
                      LayoutCase{"OtherFallsBackToSix", "show_num=5\n", "", 6, "Mall_2Dialog"}),
    [](const auto& info) { return std::string(info.param.name); });

// The gold pictures run out at number 4, so positions 5 and 6 repeat it instead of asking for a
// fifth and sixth file.
TEST_F(ShopDialogTest, SixPacksShowTheFourthPictureForTheLastTwo) {
  withProperties("show_num=6\n");
  ASSERT_NE(open(SHOP_GOLD), nullptr);
  EXPECT_EQ(visiblePacks(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(packPicture(4), "ui/shangcheng/shangcheng_jinbi_4.png");
  EXPECT_EQ(packPicture(5), "ui/shangcheng/shangcheng_jinbi_4.png");
  EXPECT_EQ(packPicture(6), "ui/shangcheng/shangcheng_jinbi_4.png");
}

// Rows 30 and 31 give the diamond page more packs to fill its last two positions with, yet those
// stay hidden, because a pack without a pay type must not be offered.
TEST_F(ShopDialogTest, EightPacksSellNoDiamondPackWithoutAPayType) {
  withProperties("show_num=8\n");
  runConfig(
      "INSERT INTO ShopInfo (id, type, desc, moreAddCN, moreAddEN, usenumCN, usenumEN, "
      "priceCN, priceEN, SDKid, morvek, priceMark) VALUES (30, 2, 'SHOP_BONUS', 0, 0, 9, "
      "9, 1, 1, 30, 130, '$1'), (31, 2, 'SHOP_BONUS', 0, 0, 9, 9, 1, 1, 31, 131, '$1')");
  ASSERT_NE(open(SHOP_DIAMOND), nullptr);
  EXPECT_EQ(visiblePacks(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  auto* seventh = shop_->getPack(7)->getChildByTag(ShopDialog::kPackDiamondButton);
  // The handler is called directly with the hidden pack's button, so it must refuse by itself;
  // being invisible is not what stops the purchase. The sixth pack then shows that the same path
  // does start one when a pay type exists.
  shop_->onBuyDiamond(seventh, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_FALSE(JniService::showed);
  auto* sixth = shop_->getPack(6)->getChildByTag(ShopDialog::kPackDiamondButton);
  shop_->onBuyDiamond(sixth, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(JniService::payType, 21);
}

// The format and the properties decide the text together, so a case carries both. The format is
// placed between single quotes in an SQL statement and must not contain one itself.
struct PriceCase {
  const char* name;
  const char* properties;
  const char* rmb;    // the price format's English text
  const char* price;  // of the first diamond pack
  bool red;
};

class ShopPriceTest : public ShopDialogTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ShopPriceTest, ThePriceTextFollowsCodeType) {
  withProperties(GetParam().properties);
  runConfig(std::string("UPDATE LanguageStringInfo SET EN = '") + GetParam().rmb +
            "' WHERE key = 'rmb'");
  // Opened after the format was replaced, since the price labels are filled while the page is
  // built.
  ASSERT_NE(open(SHOP_DIAMOND), nullptr);
  EXPECT_EQ(packText(1, ShopDialog::kPackPrice), GetParam().price);
  auto* price =
      dynamic_cast<engine::Label*>(shop_->getPack(1)->getChildByTag(ShopDialog::kPackPrice));
  EXPECT_EQ(price->getColor() == engine::Color3B::RED, GetParam().red);
}

// A "%.2f" format takes the number 0.99, while under code_type 5 "%s" takes the price mark "$0.99"
// and gives "$0.99 only". "%d" fits neither, so that text is shown as it stands instead of being
// formatted with a wrong argument.
INSTANTIATE_TEST_SUITE_P(
    CodeTypes, ShopPriceTest,
    ::testing::Values(PriceCase{"Plain", "", "US$%.2f", "US$0.99", false},
                      PriceCase{"PriceMark", "code_type=5\n", "%s only", "$0.99 only", false},
                      PriceCase{"Red", "code_type=1\n", "US$%.2f", "US$0.99", true},
                      PriceCase{"UnmatchedFormat", "", "Pay %d now", "Pay %d now", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The open page's tab is disabled and shows its mark, child 2, so it cannot be pressed again.
// Switching must undo both on the old tab as well as set them on the new one.
TEST_F(ShopDialogTest, TheTabsShowTheirPageAndItsChosenMark) {
  ASSERT_NE(open(SHOP_DIAMOND), nullptr);
  auto* gold = dynamic_cast<engine::ControlButton*>(shop_->getNodeFromMap("moneyControl"));
  auto* diamonds = dynamic_cast<engine::ControlButton*>(shop_->getNodeFromMap("diamondsControl"));
  EXPECT_FALSE(diamonds->isEnabled());
  EXPECT_TRUE(diamonds->getChildByTag(2)->isVisible());
  shop_->onMoney(gold, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(shop_->getPage(), SHOP_GOLD);
  EXPECT_FALSE(gold->isEnabled());
  EXPECT_TRUE(diamonds->isEnabled());
  EXPECT_FALSE(diamonds->getChildByTag(2)->isVisible());
}

TEST_F(ShopDialogTest, OutsideABattleItOpensWithTlInto) {
  ASSERT_NE(open(SHOP_GOLD), nullptr);
  // Read after the single frame that open runs, while the opening sequence is still the running
  // one.
  EXPECT_EQ(shop_->getCCBAnimationManager()->getRunningSequenceName(), "tlInto");
}

// The battle preparation's gold and diamond buttons open the shop, not the mall, on their page.
struct ReadyButtonCase {
  const char* name;
  // A pointer to the handler, so both buttons go through the same test body and differ in the
  // expected page alone.
  void (ReadyLayer::*button)(engine::Ref*, engine::Control::EventType);
  int page;
};

class ShopFromPreparationTest : public ShopDialogTest,
                                public ::testing::WithParamInterface<ReadyButtonCase> {};

TEST_P(ShopFromPreparationTest, TheCurrencyButtonOpensTheShopOnItsPage) {
  engine::RefPtr<ReadyLayer> ready = ReadyLayer::createInstance(READYLAYER_STORY);
  ASSERT_NE(ready, nullptr);
  // The preparation has to be in the running scene before its button is pressed, because the shop
  // is attached to it.
  show(ready.get());
  frame();
  (ready.get()->*GetParam().button)(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  // Looked up among the preparation's own children and by the shop's overlay name, so a mall
  // opened instead would leave this null.
  auto* shop = dynamic_cast<ShopDialog*>(ready->getChildByName(ShopDialog::kOverlayName));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getPage(), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShopFromPreparationTest,
                         ::testing::Values(ReadyButtonCase{"Gold", &ReadyLayer::onMoney, SHOP_GOLD},
                                           ReadyButtonCase{"Diamonds", &ReadyLayer::onDiamonds,
                                                           SHOP_DIAMOND}),
                         [](const auto& info) { return std::string(info.param.name); });

// The video: a press at 12:00:00 counts down from 10:00, ready at 12:10:00, also across a
// reopening of the dialog.
TEST_F(ShopDialogTest, AWatchedVideoPaysAndCoolsDownForTenMinutes) {
  setClock(2026, 1, 9, 12, 0, 0);
  ASSERT_NE(open(SHOP_GOLD), nullptr);
  const int before = savedDiamonds();
  ASSERT_TRUE(play()->isVisible());
  shop_->onPlay(play(), engine::Control::EventType::TOUCH_UP_INSIDE);
  // The payment comes with this answer and not with the press, while the ten minutes already run
  // from the press.
  JniService::callSuccessVideo();
  frame();
  EXPECT_EQ(savedDiamonds() - before, ShopVideo::kDiamonds);
  EXPECT_EQ(playTime(), "10:00");
  EXPECT_FALSE(play()->isEnabled());
  setClock(2026, 1, 9, 12, 9, 59);
  // 12:09:59 is 599 seconds after the press, which leaves 600 - 599 = 1 second. The new dialog can
  // know this only from the saved press time.
  reopen(SHOP_GOLD);
  EXPECT_EQ(playTime(), "00:01");
  setClock(2026, 1, 9, 12, 10, 0);
  // Moving the clock does not touch the label by itself. The frames give the scheduled video check
  // time to come round, clear the countdown and enable the button.
  frames(61);
  EXPECT_EQ(playTime(), "");
  EXPECT_TRUE(play()->isEnabled());
}

// The failure arrives 30 seconds after the press, and 600 - 30 = 570 seconds reads "09:30".
// Counting from the answer would show "10:00", and cancelling the wait would show nothing. The
// click guard must be released on this path too.
TEST_F(ShopDialogTest, AFailedVideoKeepsTheCooldownOfItsPressAndPaysNothing) {
  setClock(2026, 1, 9, 12, 0, 0);
  ASSERT_NE(open(SHOP_GOLD), nullptr);
  const int before = savedDiamonds();
  shop_->onPlay(play(), engine::Control::EventType::TOUCH_UP_INSIDE);
  setClock(2026, 1, 9, 12, 0, 30);
  JniService::callFailVideo();
  frame();
  EXPECT_EQ(savedDiamonds(), before);
  EXPECT_EQ(playTime(), "09:30");
  EXPECT_FALSE(shop_->isClickGuarded());
}

TEST_F(ShopDialogTest, ARefusedVideoWritesNothingAndFreesThePaidRefresh) {
  // The market page gives no dialog back at once. It is on the scene after the next frame, so it
  // is fetched there by its overlay name.
  EXPECT_EQ(ShopDialog::showShopDialog(SHOP_MARKET, nullptr, {}, false), nullptr);
  frame();
  shop_ = dynamic_cast<ShopDialog*>(
      director->getRunningScene()->getChildByName(ShopDialog::kOverlayName));
  ASSERT_NE(shop_, nullptr);
  // Set after the shop has opened, so the button is still there and the refusal happens at the
  // press. No press time may be stored then, or a video that never ran would start the ten-minute
  // wait.
  JniService::todayVideoOver = true;  // the platform refuses a video
  shop_->onPlay(play(), engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_FALSE(shop_->isClickGuarded());
  EXPECT_EQ(DictionaryDao::getInstance()->findStringValue(ShopVideo::kPressKey), "");
  // Known balances, with enough diamonds for a refresh. A click guard left behind by the refused
  // video would block it and leave all 100.
  setBalances(0, 100);
  shop_->onRefresh(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_LT(savedDiamonds(), 100) << "the paid refresh still runs";
}

TEST_F(ShopDialogTest, VideosUsedUpHideTheButtonAndStopTheCheck) {
  ASSERT_NE(open(SHOP_GOLD), nullptr);
  JniService::todayVideoOver = true;
  // Called directly instead of waiting for its schedule. With no videos left today the check has
  // nothing more to watch, so it also has to unschedule itself.
  shop_->checkVideoButton(0.0f);
  EXPECT_FALSE(play()->isVisible());
  EXPECT_EQ(playTime(), "");
  EXPECT_FALSE(shop_->isScheduled("checkVideoButton"));
}

// The saved press lies three hours ahead of the clock. Simple arithmetic would leave 3 h 10 min to
// wait, so the time left is held at kCooldown.
TEST_F(ShopDialogTest, AClockSetBackNeverMakesTheWaitLongerThanTenMinutes) {
  setClock(2026, 1, 9, 12, 0, 0);
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(
      testing_support::localSeconds(2026, 1, 9, 12, 0, 0), ShopVideo::kPressKey, true));
  setClock(2026, 1, 9, 9, 0, 0);
  const ShopVideo::State state = ShopVideo::state();
  EXPECT_EQ(state.kind, ShopVideo::Kind::kCooling);
  EXPECT_EQ(state.secondsLeft, ShopVideo::kCooldown);
  setClock(2026, 1, 9, 9, 10, 0);
  // The stored press was 12:00, so being ready at 09:10 requires that the reading at 09:00
  // restarted the wait from there. A mere cap would still report the full ten minutes here.
  EXPECT_EQ(ShopVideo::state().kind, ShopVideo::Kind::kReady);
}

}  // namespace
