// The hero skin screen on the sample package (six skin families, 1110 owned and worn): the
// cards' layout, the list and page modes with the swipe and back, the timed offers' skins, the
// refresh after a quality step, buying and wearing from a card.
#include "GameUI/Layer/Skin/SkinLayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Skin/SkinCell.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Weapon/GiftRecorder.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "Util/SceneManager.h"
#include "engine/events/Touch.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/SavedState.h"

namespace {

using testing_support::setDiamonds;

constexpr int kEnglish = 2;
constexpr auto kUp = engine::Control::EventType::TOUCH_UP_INSIDE;

class SkinLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }
  // Pushes the screen as a scene, as the game does, and waits out its opening. A failed assertion
  // in here ends this helper but not the test that called it.
  void open() {
    screen = SkinLayer::createInstance();
    ASSERT_NE(screen.get(), nullptr);
    SceneManager::getInstance()->pushScene(screen.get());
    frames(30);  // the list's timeline ends and lets go of the click guard
  }
  // Cards carry tags from 1, while the skin list counts from 0, so cell(2) shows listed(1). Null
  // when no card has the tag.
  SkinCell* cell(int tag) const {
    return dynamic_cast<SkinCell*>(screen->getMiddleNode()->getChildByTag(tag));
  }
  UserSkin* listed(int index) const {
    return static_cast<UserSkin*>(screen->getSkinList().at(index));
  }
  // Drags horizontally at a fixed height. A touch the screen declines at its start gets no move or
  // end, as the engine's own dispatch would treat it, so a swipe on the list ends at the first
  // call.
  void swipe(float from, float to) {
    const engine::RefPtr<engine::Touch> start =
        engine::makeRef<engine::Touch>(0, engine::Vec2(from, 240.0f));
    const engine::RefPtr<engine::Touch> end =
        engine::makeRef<engine::Touch>(0, engine::Vec2(to, 240.0f));
    if (!screen->onTouchBegan(start.get(), nullptr))
      return;
    screen->onTouchMoved(end.get(), nullptr);
    screen->onTouchEnded(end.get(), nullptr);
  }
  // Gives an empty text when no pop-up exists, so a missing message fails the comparison instead
  // of crashing.
  static std::string toast() {
    PopUpDialog* dialog = PopUpDialog::getInstance();
    return dialog ? dialog->getText() : "";
  }

  engine::RefPtr<SkinLayer> screen;
};

// Six cards leave seven gaps, one before the first and one after the last. With a band of 670 and
// cards of 100 the gap is (670 - 600) / 7 = 10, and card 3 starts at 2 * 100 + 3 * 10 = 230.
// Positions are left edges, which is why the last check adds a width.
TEST_F(SkinLayerTest, SixCardsShareTheBandWithEqualGapsBeforeBetweenAndAfter) {
  open();
  ASSERT_EQ(screen->getSkinList().size(), 6);
  const float band = screen->getMiddleNode()->getContentSize().width;
  const float width = cell(1)->getContentSize().width;
  const float gap = (band - 6 * width) / 7;
  EXPECT_GT(gap, 0.0f);
  for (int tag = 1; tag <= 6; ++tag) {
    SCOPED_TRACE(tag);
    ASSERT_NE(cell(tag), nullptr);
    EXPECT_NEAR(cell(tag)->getPositionX(), (tag - 1) * width + tag * gap, 0.01f);
    EXPECT_EQ(cell(tag)->getSkin()->getUserSkinId(), listed(tag - 1)->getUserSkinId());
  }
  EXPECT_NEAR(band - (cell(6)->getPositionX() + width), gap, 0.01f);
}

TEST_F(SkinLayerTest, ASwipeMovesOneSkinOnlyOnThePage) {
  open();
  swipe(500, 300);
  EXPECT_EQ(screen->getShownSkin(), nullptr) << "the list takes no swipe";
  screen->clickSkinCell(listed(0));
  EXPECT_EQ(screen->getMode(), SkinLayer::SKINLAYER_TIMELINE_PAGE);
  // The limit lies between 80 and 110 points: this drag is ignored and the next one, 110 points to
  // the left, moves to the following skin. Dragging right goes back.
  swipe(500, 420);
  EXPECT_EQ(screen->getIndex(), 0) << "80 points is no swipe";
  swipe(500, 390);
  EXPECT_EQ(screen->getIndex(), 1);
  swipe(300, 410);
  EXPECT_EQ(screen->getIndex(), 0);
  // At 120 points this is long enough to count, so the index stays at 0 because the list has no
  // earlier skin and not because of the distance.
  swipe(300, 420);
  EXPECT_EQ(screen->getIndex(), 0) << "nothing before the first skin";
}

// The first back changes the mode and keeps the buy hints; the second leaves the scene and clears
// them. Clearing them on the first step would be too early, since the player is still on the skin
// screen.
TEST_F(SkinLayerTest, BackReturnsFromThePageToTheListThenLeavesClearingTheBuyHints) {
  open();
  screen->clickSkinCell(listed(2));
  ASSERT_TRUE(UserSkinService::getInstance()->getIsBuySkinTipsShow());
  screen->backCallback();
  EXPECT_EQ(screen->getMode(), SkinLayer::SKINLAYER_TIMELINE_BACK);
  EXPECT_TRUE(UserSkinService::getInstance()->getIsBuySkinTipsShow());
  // Lets the timeline back to the list finish, so the second back is taken as leaving and not as
  // part of the first.
  frames(20);
  engine::Scene* skinScene = director->getRunningScene();
  screen->backCallback();
  frames(2);
  EXPECT_FALSE(UserSkinService::getInstance()->getIsBuySkinTipsShow());
  EXPECT_NE(director->getRunningScene(), skinScene);
}

// Six skins give indexes 0 to 5. Index 3 is the control case with neighbours on both sides; the
// ends lose the arrow that would lead out of the list.
TEST_F(SkinLayerTest, TheArrowsHideAtTheEndsOfTheList) {
  open();
  struct Case {
    int index;
    bool left, right;
  };
  for (const Case& c : {Case{0, false, true}, Case{3, true, true}, Case{5, true, false}}) {
    SCOPED_TRACE(c.index);
    screen->clickSkinCell(listed(c.index));
    EXPECT_EQ(screen->getNodeFromMap("leftControl")->isVisible(), c.left);
    EXPECT_EQ(screen->getNodeFromMap("rightControl")->isVisible(), c.right);
  }
}

TEST_F(SkinLayerTest, BrowsingOffersOnlyTheSkinsOfTheScreensTimedOffer) {
  // A certain chance: every step offers a pack of kind 14.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE NavicatDictionaryInfo SET value = '20000' WHERE key = 'package_per'", false, true,
      false));
  GiftRecorder gifts;
  // The service is given the address of a local object, so it is cleared at the end of the test,
  // before gifts goes out of scope.
  UiService::getInstance()->setGiftDialogPresenter(&gifts);
  open();
  screen->clickSkinCell(listed(0));
  // Right then left returns to index 0, so just the first two skins are ever shown. 1160 turning
  // up among the packs therefore shows that they come from the offer and not from the skin on
  // view.
  for (int step = 0; step < 12; ++step) {
    screen->onRight(nullptr, kUp);
    screen->onLeft(nullptr, kUp);
  }
  ASSERT_EQ(gifts.asked.size(), 24u);
  std::set<int> offered;
  for (const std::string& asked : gifts.asked) {
    // A recorded request starts with kind, pack and event. Requiring three parsed numbers keeps a
    // changed record format from passing as zeros.
    int kind = 0, pack = 0, event = 0;
    ASSERT_EQ(std::sscanf(asked.c_str(), "%d %d %d", &kind, &pack, &event), 3) << asked;
    EXPECT_EQ(kind, 14);
    EXPECT_EQ(event, 100109);
    offered.insert(pack);
  }
  EXPECT_EQ(offered, (std::set<int>{1110, 1120, 1160}));
  UiService::getInstance()->setGiftDialogPresenter(nullptr);
}

TEST_F(SkinLayerTest, AQualityStepReplacesItsFamilysEntryAndAnUnknownIdChangesNothing) {
  open();
  screen->clickSkinCell(listed(0));
  UserSkin* skin = UserSkinService::getInstance()->getUserSkinState(1110);
  // The row must carry its new id before the notification goes out, because an id without a row is
  // ignored. Both the list entry and the open page have to follow, and the entry keeps its place
  // at index 0.
  skin->setUserSkinId(1111);  // as the quality step leaves the saved row
  IdNotification::post("skin_update", 1111);
  EXPECT_EQ(listed(0)->getUserSkinId(), 1111);
  EXPECT_EQ(screen->getShownSkin()->getUserSkinId(), 1111);
  IdNotification::post("skin_update", 1115);
  EXPECT_EQ(screen->getShownSkin()->getUserSkinId(), 1111) << "no row: the page stays";
}

TEST_F(SkinLayerTest, ACardBuysWithoutTheGoodsDialogAndShortOfDiamondsOpensTheDiamondMall) {
  open();
  SkinCell* locked = cell(2);  // skin 1120, 600 diamonds
  ASSERT_EQ(locked->getSkin()->getUserSkinId(), 1120);
  // One diamond short of the price, the closest balance that must still be refused.
  setDiamonds(599);
  locked->onBuy(nullptr, kUp);
  auto* mall = dynamic_cast<MallDialog*>(
      SceneManager::overlayScene()->getChildByName(MallDialog::kOverlayName));
  ASSERT_NE(mall, nullptr);
  EXPECT_EQ(mall->getPage(), MALL_DIAMOND);
  // Takes the first attempt's mall away, so the second purchase starts from the bare skin screen.
  mall->removeFromParent();
  // Exactly the price: the purchase must go through and leave 600 - 600 = 0. The card then swaps
  // its buy button for the wear button without being rebuilt by the test.
  setDiamonds(600);
  locked->onBuy(nullptr, kUp);
  EXPECT_EQ(toast(), LanguageService::getInstance()->getInternationString("GOUMAI"));
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 0);
  EXPECT_FALSE(locked->getNodeFromMap("buyControl")->isVisible());
  EXPECT_TRUE(locked->getNodeFromMap("battleControl")->isVisible());
  locked->onBuy(nullptr, kUp);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 0) << "an owned skin is not bought again";
}

TEST_F(SkinLayerTest, OnlyAnOwnedSkinIsWornFromItsCard) {
  open();
  UserSkinService* skins = UserSkinService::getInstance();
  // The handler is called although the card offers no wear button for a locked skin, so the
  // refusal has to come from the ownership check itself.
  cell(2)->onBattle(nullptr, kUp);
  EXPECT_EQ(skins->getUsingSkinId(), 1110) << "skin 1120 is not owned";
  ASSERT_EQ(skins->getUserSkinState(1120)->getState(), 0);
  // State 1 marks the skin as owned without a purchase, so no diamonds are involved. The same call
  // on the same card then succeeds, which leaves ownership as the one difference.
  skins->getUserSkinState(1120)->setState(1);
  cell(2)->onBattle(nullptr, kUp);
  EXPECT_EQ(skins->getUsingSkinId(), 1120);
  EXPECT_EQ(toast(), DictionaryDao::getInstance()->findInfoStringValue("zhuangbeiskin"));
}

}  // namespace
