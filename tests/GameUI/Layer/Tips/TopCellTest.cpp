// The title bar read from the package: its members and currency glows, its title pictures,
// the back button that shuts the bar until it is opened again, the gold and diamond counts
// that follow their notice only while the bar is shown, and the mall pages its buttons open.
#include "GameUI/Layer/Tips/TopCell.h"

#include <gtest/gtest.h>

#include <string>

#include "GameUI/Layer/Shop/MallDialog.h"
#include "Service/Game/PlayerService.h"
#include "Util/GameRandom.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/RecordingJavaHost.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

// Where the bar's buttons lie on the 800 x 480 screen (the bar at the origin).
const engine::Vec2 kBack(58, 32);
const engine::Vec2 kMoney(460, 32);
const engine::Vec2 kDiamond(640, 32);
const engine::Vec2 kMall(740, 32);

// Taps go through the event dispatcher at screen positions, so a test covers the way from the
// touch to the button. The tests then look at the mall found on the scene, the label texts or the
// recorded Java calls.
class TopCellTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    // Ordinary settings for each test. Nothing may read the properties between this and showBar,
    // because the channel tests overwrite the file in that gap.
    properties("code_type=0\nplayVedio=1\n");
  }

  // The properties file the game reads first (before anything has read the package's).
  static void properties(const std::string& text) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        text, testing_support::writableDir() + "property.properties"));
  }
  // Makes a new bar and lets go of the one held before. The result is mainly for the caller's null
  // check; the tests go on through `bar`.
  TopCell* showBar() {
    bar = TopCell::createInstance();
    EXPECT_NE(bar, nullptr);
    if (bar)
      show(bar.get());
    frame();
    return bar.get();
  }
  // Began and ended share the touch id 1, which makes them one tap, and the frame lets its effect
  // appear before the test looks.
  void tap(const engine::Vec2& at) {
    director->getEventDispatcher()->dispatchTouchBegan(1, at);
    director->getEventDispatcher()->dispatchTouchEnded(1, at);
    frame();
  }
  // A missing label gives a marker text instead of a crash, so the comparison fails and prints
  // what was wrong.
  std::string labelText(const char* member) const {
    auto* label = dynamic_cast<engine::Label*>(bar->getNodeFromMap(member));
    return label ? label->getString() : std::string("<no label>");
  }
  std::string titlePicture() const {
    auto* title = dynamic_cast<engine::Sprite*>(bar->getNodeFromMap("titleSprite"));
    return title ? title->getResourceName() : std::string("<no title>");
  }
  // The mall on the running scene (null when none is open).
  MallDialog* openMall() const {
    return dynamic_cast<MallDialog*>(scene->getChildByName(MallDialog::kOverlayName));
  }
  static int hostCalls(const char* method) {
    return engine::jni::JniHelper::getRecordingHost()->countCalls(method);
  }

  // Keeps the bar alive after it leaves the scene, so that its labels can still be read and the
  // same bar shown again.
  engine::RefPtr<TopCell> bar;
};

TEST_F(TopCellTest, ReadsItsMembersAndGivesTheCurrencyIconsTheirGlow) {
  ASSERT_NE(showBar(), nullptr);
  EXPECT_EQ(bar->getTag(), 5000);
  for (const char* name : {"diamondsLabel", "moneyLabel", "moneySprite", "diamondsSprite",
                           "titleSprite", "backControl"}) {
    EXPECT_NE(bar->getNodeFromMap(name), nullptr) << name;
  }
  // The glows are separate nodes hung under the two currency sprites, found by name.
  EXPECT_NE(bar->getNodeFromMap("moneySprite")->getChildByName("FKqian_fg"), nullptr);
  EXPECT_NE(bar->getNodeFromMap("diamondsSprite")->getChildByName("FKzhuan_fg"), nullptr);
}

TEST_F(TopCellTest, TitlesOfTheTableChangeThePictureAndOthersKeepTheFilesOne) {
  ASSERT_NE(showBar(), nullptr);
  const std::string filePicture = titlePicture();
  ASSERT_EQ(filePicture, "ui/topbar/title.png");
  // The order of the rows matters, as one bar goes through all of them. 11 and -1 come first,
  // while the file's picture is still up. 100 comes after the VIP title and must leave the VIP
  // picture: an unknown title keeps what is shown and does not go back to the file's picture.
  const struct {
    int title;
    std::string picture;
  } cases[] = {{11, filePicture},
               {-1, filePicture},
               {TOPCELL_TITLE_WEAPON, "ui/Weapon/Weapon_Text_Weapon.png"},
               {TOPCELL_TITLE_READY, "ui/Map/Map_Text_Title_2.png"},
               {TOPCELL_TITLE_VIP, "ui/HomePage/Home_Title_Text_Vip.png"},
               {100, "ui/HomePage/Home_Title_Text_Vip.png"}};
  for (const auto& c : cases) {
    bar->initTitle(c.title);
    EXPECT_EQ(titlePicture(), c.picture) << "title " << c.title;
  }
}

TEST_F(TopCellTest, BackRunsOnceUntilTheBarIsOpenedAgain) {
  ASSERT_NE(showBar(), nullptr);
  int backs = 0;
  bar->setBackCallback([&backs] { ++backs; });
  tap(kBack);
  tap(kBack);
  EXPECT_EQ(backs, 1);
  tap(kMall);
  EXPECT_EQ(openMall(), nullptr) << "the shut bar opens no mall either";
  // Sixty frames pass to show that the bar does not open by itself; setClickEnable below is what
  // opens it.
  frames(60);
  tap(kBack);
  EXPECT_EQ(backs, 1) << "no delay opens it";

  bar->setClickEnable();
  tap(kBack);
  EXPECT_EQ(backs, 2);
}

TEST_F(TopCellTest, ABackCallbackMayTakeTheBarAway) {
  ASSERT_NE(showBar(), nullptr);
  bool ran = false;
  // Drops the scene's hold and the test's hold on the bar while the bar is still handling the tap.
  // After the callback has run, the handler must not count on the bar still being there, and `bar`
  // is null for the rest of the test.
  bar->setBackCallback([this, &ran] {
    bar->removeFromParent();
    bar.reset();
    ran = true;
  });
  tap(kBack);
  EXPECT_TRUE(ran);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TopCellTest, BackWithoutACallbackStillShutsTheBar) {
  ASSERT_NE(showBar(), nullptr);
  tap(kBack);
  tap(kMoney);
  EXPECT_EQ(openMall(), nullptr);
}

TEST_F(TopCellTest, CountsFollowTheirNoticeOnlyWhileTheBarIsShown) {
  ASSERT_NE(showBar(), nullptr);
  PlayerService* player = PlayerService::getInstance();
  EXPECT_EQ(labelText("moneyLabel"), std::to_string(player->getMoney()));
  EXPECT_EQ(labelText("diamondsLabel"), std::to_string(player->getDiamond()));

  // No frame runs between the change and the reading of the labels, so the notice has to update
  // them at once.
  ASSERT_TRUE(player->addMoney(5, true));
  ASSERT_TRUE(player->addDiamond(7, true));
  EXPECT_EQ(labelText("moneyLabel"), std::to_string(player->getMoney()));
  EXPECT_EQ(labelText("diamondsLabel"), std::to_string(player->getDiamond()));

  const std::string moneyBefore = labelText("moneyLabel");
  const std::string diamondsBefore = labelText("diamondsLabel");
  // Off the scene but still held by `bar`. The changes below must pass it by, so the labels keep
  // their old numbers until the bar is shown again.
  bar->removeFromParent();
  ASSERT_TRUE(player->addMoney(5, true));
  ASSERT_TRUE(player->addDiamond(7, true));
  EXPECT_EQ(labelText("moneyLabel"), moneyBefore);
  EXPECT_EQ(labelText("diamondsLabel"), diamondsBefore);

  show(bar.get());
  EXPECT_EQ(labelText("moneyLabel"), std::to_string(player->getMoney())) << "entry writes them";
  EXPECT_EQ(labelText("diamondsLabel"), std::to_string(player->getDiamond()));
}

TEST_F(TopCellTest, CurrencyButtonsOpenTheirPagesOverTheRunningScene) {
  ASSERT_NE(showBar(), nullptr);
  const struct {
    engine::Vec2 button;
    int page;
  } cases[] = {{kMoney, MALL_GOLD}, {kDiamond, MALL_DIAMOND}};
  for (const auto& c : cases) {
    tap(c.button);
    MallDialog* mall = openMall();
    ASSERT_NE(mall, nullptr) << "page " << c.page;
    EXPECT_EQ(mall->getPage(), c.page);
    EXPECT_EQ(mall->getParent(), scene);
    // Closed before the next button is tapped, so that openMall finds the mall of that tap and not
    // this one.
    mall->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    frame();
  }
  EXPECT_EQ(hostCalls("playAd"), 0);
}

TEST_F(TopCellTest, AMallVisitWithoutAGiftOfferShowsAnAd) {
  ASSERT_NE(showBar(), nullptr);
  // Seeded before the first visit, because the draw on the second visit depends on the draws made
  // before it.
  GameRandom::seed(3);
  tap(kMall);
  ASSERT_NE(openMall(), nullptr);
  EXPECT_TRUE(openMall()->getOfferGift()) << "the first visit offers a pack";
  EXPECT_EQ(hostCalls("playAd"), 0);
  openMall()->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();

  tap(kMall);
  ASSERT_NE(openMall(), nullptr);
  // A precondition for the ad check: should the sequence of random draws change, this stops the
  // test here and another seed is needed.
  ASSERT_FALSE(openMall()->getOfferGift()) << "the seed draws no offer on the second visit";
  // Still 0 after the first visit, so the one ad belongs to the visit without an offer.
  EXPECT_EQ(hostCalls("playAd"), 1);
  EXPECT_EQ(hostCalls("onEventNew"), 1);
}

struct MallPageCase {
  std::string name;
  int codeType;
  // The page the mall button is expected to open on for this code type.
  int page;
};

class TopCellMallPageTest : public TopCellTest,
                            public ::testing::WithParamInterface<MallPageCase> {};

TEST_P(TopCellMallPageTest, TheMallButtonOpensThePageOfTheChannel) {
  // Replaces the file written by SetUp. It has to come before showBar, since the properties are
  // read once and later changes would not be seen.
  properties("code_type=" + std::to_string(GetParam().codeType) + "\nplayVedio=1\n");
  ASSERT_NE(showBar(), nullptr);
  tap(kMall);
  ASSERT_NE(openMall(), nullptr);
  EXPECT_EQ(openMall()->getPage(), GetParam().page);
}

// Code types 3 and 6 open on the gold page, the other three on the month card page.
INSTANTIATE_TEST_SUITE_P(CodeTypes, TopCellMallPageTest,
                         ::testing::Values(MallPageCase{"Ordinary", 0, MALL_MONTH_CARD},
                                           MallPageCase{"Channel1", 1, MALL_MONTH_CARD},
                                           MallPageCase{"Channel3", 3, MALL_GOLD},
                                           MallPageCase{"Channel5", 5, MALL_MONTH_CARD},
                                           MallPageCase{"Channel6", 6, MALL_GOLD}),
                         [](const ::testing::TestParamInfo<MallPageCase>& info) {
                           return info.param.name;
                         });

}  // namespace
