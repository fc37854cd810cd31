// The activity centre on the sample notices with a fixed clock: the tabs
// (order, the tab each opening selects, the list's offset, a press), the header
// with and without a title, the page cache and its refresh, the page layouts
// with the stand-in cells, the daily reset, a centre without notices and the
// close.
#include "GameUI/Layer/Notice/ActivityDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityNumberCell.h"
#include "GameUI/Layer/Notice/ActivitySignDialog.h"
#include "GameUI/Layer/Notice/ConsumeRewardCell.h"
#include "GameUI/Layer/Notice/DiscountCell.h"
#include "GameUI/Layer/Notice/ExchangeCell.h"
#include "GameUI/Layer/Notice/VipGiftCell.h"
#include "Model/Config/NoticeInfo.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kEnglish = 2;
constexpr int kSignIn = 1;
constexpr int kNews = 20;   // sample notice with a title and a long description, no page
constexpr int kEvent = 21;  // sample notice without a title, no page

class ActivityDialogTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The writable folder's Resources come before the shipped ones, so a file present in both is
    // taken from the writable folder.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    setDay(4, 12);
    // A fixed seed makes whatever the pages draw at random the same on each run.
    GameRandom::seed(20260304);
    ASSERT_NE(PlayerService::getInstance(), nullptr);
  }
  // Sets the clock to an hour of a day in March 2026, local time, so hour 0 is local midnight. The
  // seconds are multiplied by 1000 because the clock takes milliseconds. UiService is told after
  // each change.
  static void setDay(int day, int hour) {
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, day, hour) * 1000);
    UiService::getInstance()->setTimeNetSuccess();
  }

  // Creates the dialog on the given notice type and runs one frame before anything is checked. The
  // returned pointer is owned by dialog_, so it is valid until the next call replaces that dialog.
  ActivityDialog* open(int noticeType) {
    dialog_ = ActivityDialog::createInstance(noticeType);
    EXPECT_NE(dialog_, nullptr);
    if (dialog_)
      show(dialog_.get());
    frame();
    return dialog_.get();
  }
  // The tab of the notice list's position.
  ActivityLeftCell* tab(int index) const {
    // Tabs are tagged from 1, so list position 0 is tag 1. A missing tag gives null.
    return dynamic_cast<ActivityLeftCell*>(
        dialog_->getTabList()->getContainer()->getChildByTag(index + 1));
  }
  // Finds the first notice of the type in the dialog's own order, which the tests do not hard-code
  // because it follows the show limits.
  int indexOf(int noticeType) const {
    const ModelArray& notices = dialog_->getNotices();
    for (size_t i = 0; i < static_cast<size_t>(notices.size()); ++i) {
      if (static_cast<NoticeInfo*>(notices.at(i))->getNoticeType() == noticeType)
        return static_cast<int>(i);
    }
    // Records the failure without stopping the test, since a function returning int cannot use a
    // fatal assertion. The -1 then makes the caller's tab lookup fail too.
    ADD_FAILURE() << "no notice of type " << noticeType;
    return -1;
  }
  // Finds the page by its tag and gives null when the container holds none, as in a centre without
  // notices. An empty page is different: it exists and has no children.
  engine::Node* shownPage() const {
    return dialog_->getPageView()->getContainer()->getChildByTag(ActivityDialog::kPageTag);
  }
  engine::Node* area() const { return dialog_->getNodeFromMap("contentLayer"); }
  static void press(ActivityLeftCell* cell) {
    cell->onClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  }
  // Collects the page's direct children of one type, in the order the page keeps them. Tests
  // compare that order with the item list, so it matters for exchange rows, spending tiers and VIP
  // tiers.
  template <typename Cell>
  std::vector<Cell*> cellsOf(engine::Node* page) const {
    std::vector<Cell*> cells;
    for (engine::Node* child : page->getChildren()) {
      // A page mixes cell types, such as discounts and a number strip; the cast leaves out the
      // others.
      if (auto* cell = dynamic_cast<Cell*>(child))
        cells.push_back(cell);
    }
    return cells;
  }

  // Keeps the dialog alive after it leaves the scene, so that tests can still ask for its parent
  // once it has closed.
  engine::RefPtr<ActivityDialog> dialog_;
};

TEST_F(ActivityDialogTest, TabsStandInShowLimitOrderWithTheFirstAtTheTop) {
  ASSERT_NE(open(ActivityDialog::kFirstTab), nullptr);
  const ModelArray& notices = dialog_->getNotices();
  ASSERT_GE(notices.size(), 3);
  for (size_t i = 0; i < static_cast<size_t>(notices.size()); ++i) {
    SCOPED_TRACE(i);
    ActivityLeftCell* cell = tab(static_cast<int>(i));
    ASSERT_NE(cell, nullptr);
    // Compares pointers: the tab must hold the list's own notice, not an equal one.
    EXPECT_EQ(cell->getNoticeInfo(), notices.at(i));
    if (i == 0)
      continue;
    const auto* before = static_cast<NoticeInfo*>(notices.at(i - 1));
    // Show limits fall or stay equal down the list; equal neighbours are allowed.
    EXPECT_GE(before->getIsShowLimit(), static_cast<NoticeInfo*>(notices.at(i))->getIsShowLimit());
    // The y axis points up, so the earlier tab stands exactly one tab height above this one, with
    // no gap or overlap.
    EXPECT_FLOAT_EQ(tab(static_cast<int>(i - 1))->getPosition().y,
                    cell->getPosition().y + cell->getContentSize().height);
  }
  // Anchors the chain: with the last tab at 0, the spacing checked above determines the place of
  // every other tab.
  EXPECT_FLOAT_EQ(tab(static_cast<int>(notices.size()) - 1)->getPosition().y, 0);
}

TEST_F(ActivityDialogTest, EachOpeningSelectsItsTabAndScrollsItIntoTheListsLowerEdge) {
  struct Case {
    const char* what;
    int noticeType;
    // A value of -2 means the position is looked up by the notice type, for tabs whose place
    // depends on the sample's order.
    int index;  // -1: the last notice
  };
  // The sample list is longer than its view: the first tabs are shown with the
  // list's top.
  const Case cases[] = {{"the first tab", ActivityDialog::kFirstTab, 0},
                        {"the sign-in tab", kSignIn, -2},
                        {"a type no notice has", 77, 0},
                        {"a middle tab", NoticeDao::kMoneySpendGift, -2},
                        {"the last tab", kEvent, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(open(c.noticeType), nullptr);
    const int n = static_cast<int>(dialog_->getNotices().size());
    // For a list of n notices, -1 becomes n - 1, -2 becomes the position found by type, and 0
    // stays. The unknown type 77 uses 0, because it falls back to the first tab.
    const int index = c.index == -1 ? n - 1 : c.index == -2 ? indexOf(c.noticeType) : c.index;
    EXPECT_EQ(dialog_->getCurrentIndex(), index);
    ASSERT_EQ(dialog_->getSelectedTab(), tab(index));
    for (int i = 0; i < n; ++i) {
      auto* button = dynamic_cast<engine::ControlButton*>(tab(i)->getNodeFromMap("clickControl"));
      ASSERT_NE(button, nullptr);
      // Only the selected tab's button is disabled, so tapping the current tab again does not
      // reload it.
      EXPECT_EQ(button->isEnabled(), i != index) << i;
    }
    engine::ScrollView* list = dialog_->getTabList();
    const float offset = list->getContentOffset().y;
    // The offset that shows the top of the list, negative when the list is longer than its view. A
    // view of 500 over a content of 800 would give -300.
    const float top = list->getViewSize().height - list->getContainer()->getContentSize().height;
    // The tab's bottom edge measured in the view, where 0 is the view's lower edge. A tab at 400
    // under an offset of -400 lands exactly there.
    const float lowerEdge = tab(index)->getPosition().y + offset;
    // Near the top the list cannot scroll far enough to bring the tab down to the lower edge, so
    // the tab may stand higher. Elsewhere it must sit exactly on the edge.
    if (offset == top)
      EXPECT_GE(lowerEdge, 0) << "clamped at the top only when the tab is near it";
    else
      EXPECT_FLOAT_EQ(lowerEdge, 0);
    // Takes this dialog off the scene before the next case opens its own.
    dialog_->removeFromParent();
  }
}

TEST_F(ActivityDialogTest, APressSelectsWithoutScrollingAndReportsTheType) {
  // Drops calls recorded earlier, so the report found below was made by this test.
  economy_test::clearHostCalls();
  ASSERT_NE(open(ActivityDialog::kFirstTab), nullptr);
  const float before = dialog_->getTabList()->getContentOffset().y;
  const int last = static_cast<int>(dialog_->getNotices().size()) - 1;
  press(tab(last));
  EXPECT_EQ(dialog_->getCurrentIndex(), last);
  EXPECT_EQ(dialog_->getCurrentType(), kEvent);
  // A press leaves the list where it is, unlike an opening, which scrolls to the selected tab.
  EXPECT_FLOAT_EQ(dialog_->getTabList()->getContentOffset().y, before);
  // The 21 in the report is the type of the pressed tab's notice.
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 399999 \"notice_click,21,,\""));
}

TEST_F(ActivityDialogTest, TheHeaderShrinksThePageAreaAndGrowsWithALongDescription) {
  ASSERT_NE(open(kEvent), nullptr);
  // The notice without a title gives the full height, the baseline from which each header is
  // subtracted below.
  const float full = area()->getContentSize().height;
  EXPECT_FALSE(dialog_->getNodeFromMap("contentTitleNode")->isVisible());
  // Without a header the page area starts at the title's own position, leaving no empty band.
  EXPECT_EQ(area()->getPosition(), dialog_->getNodeFromMap("contentTitleNode")->getPosition());
  EXPECT_FLOAT_EQ(dialog_->getPageView()->getViewSize().height, full);

  dialog_->loadUI(kSignIn, false);
  ASSERT_NE(dialog_->getHeader(), nullptr);
  EXPECT_TRUE(dialog_->getNodeFromMap("contentTitleNode")->isVisible());
  const float shortHeader = dialog_->getHeader()->getContentSize().height;
  // Kept to compare with the long header: both share the same fixed part, so their heights must
  // differ by the difference in growth.
  const float shortGrowth = dialog_->getHeader()->getGrowth();
  EXPECT_FLOAT_EQ(area()->getContentSize().height, full - shortHeader);
  EXPECT_FLOAT_EQ(dialog_->getPageView()->getViewSize().height, full - shortHeader);

  dialog_->loadUI(kNews, false);
  const float longHeader = dialog_->getHeader()->getContentSize().height;
  EXPECT_GT(longHeader, shortHeader);
  // The header grows by exactly its description's growth.
  EXPECT_FLOAT_EQ(longHeader - shortHeader, dialog_->getHeader()->getGrowth() - shortGrowth);
  // The header's height is taken from the full height, not from the area left by the previous tab.
  // With a full height of 600, headers of 100 and then 250 would leave 500 and then 350, not 250.
  EXPECT_FLOAT_EQ(area()->getContentSize().height, full - longHeader);
  EXPECT_FLOAT_EQ(area()->getPosition().y,
                  dialog_->getNodeFromMap("contentTitleNode")->getPosition().y - longHeader);
  // The width never changes.
  EXPECT_FLOAT_EQ(area()->getContentSize().width, dialog_->getPageView()->getViewSize().width);
}

TEST_F(ActivityDialogTest, ATabShownAgainShowsItsKeptPageAtItsTop) {
  ASSERT_NE(open(NoticeDao::kVipGift), nullptr);
  engine::Node* vipPage = shownPage();
  ASSERT_NE(vipPage, nullptr);
  engine::ScrollView* view = dialog_->getPageView();
  // The rest needs a page taller than its view; with a shorter one there would be no scrolling to
  // test.
  ASSERT_GT(vipPage->getContentSize().height, view->getViewSize().height);
  EXPECT_TRUE(view->isTouchEnabled());
  // Offset 0 shows the bottom of a tall page, so the return to the top below is a visible change.
  view->setContentOffset(engine::Vec2(0, 0), false);

  dialog_->loadUI(kNews, false);
  EXPECT_NE(shownPage(), vipPage);
  EXPECT_FALSE(view->isTouchEnabled()) << "a page shorter than its view does not scroll";

  dialog_->loadUI(NoticeDao::kVipGift, false);
  // The same pointer proves the page was kept, not built again.
  EXPECT_EQ(shownPage(), vipPage);
  // View height minus page height puts the page's top at the view's top, whatever offset the page
  // was left at.
  EXPECT_FLOAT_EQ(view->getContentOffset().y,
                  view->getViewSize().height - vipPage->getContentSize().height);
  EXPECT_TRUE(view->isTouchEnabled());
}

TEST_F(ActivityDialogTest, ATypeWithoutAPageShowsAnEmptyPageOfHeightZero) {
  ASSERT_NE(open(kNews), nullptr);
  // A type without a page still gets a page node, unlike a centre with no notices at all.
  ASSERT_NE(shownPage(), nullptr);
  EXPECT_EQ(shownPage()->getChildrenCount(), 0u);
  EXPECT_FLOAT_EQ(shownPage()->getContentSize().height, 0);
  EXPECT_FALSE(dialog_->getPageView()->isTouchEnabled());
}

TEST_F(ActivityDialogTest, FourDiscountsStandTwoARowInListOrderBelowTheRenewalTime) {
  ASSERT_NE(open(NoticeDao::kDiscount), nullptr);
  const ModelArray items = NoticeDao::getInstance()->getItemListByNoticeType(NoticeDao::kDiscount);
  ASSERT_EQ(items.size(), 4u);
  std::vector<DiscountCell*> cells = cellsOf<DiscountCell>(shownPage());
  ASSERT_EQ(cells.size(), 4u);
  const float w = DiscountCell::kWidth;
  const float h = DiscountCell::kHeight;
  // The expected place of each discount, and whether it is in the left column, where
  // getShowOutside is true.
  struct Spot {
    float x;
    float y;
    bool outside;
  };
  // Items 1 and 2 on the top row, 3 and 4 below, left then right.
  const Spot spots[] = {{0, h, true}, {w, h, false}, {0, 0, true}, {w, 0, false}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int id = static_cast<NoticeItemInfo*>(items.at(i))->getId();
    DiscountCell* cell = nullptr;
    // Looks the cell up by item id, since the order of the page's children need not be the list's
    // order. Without a match the cell stays null and the assertion below stops the test.
    for (DiscountCell* candidate : cells) cell = candidate->getItemId() == id ? candidate : cell;
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPosition(), engine::Vec2(spots[i].x, spots[i].y));
    EXPECT_EQ(cell->getShowOutside(), spots[i].outside);
  }
  std::vector<ActivityNumberCell*> strips = cellsOf<ActivityNumberCell>(shownPage());
  ASSERT_EQ(strips.size(), 1u);
  // The strip stands on top of both rows: its lower edge is at two cell heights, since y grows
  // upwards.
  EXPECT_FLOAT_EQ(strips[0]->getPosition().y, 2 * h);
  EXPECT_EQ(dynamic_cast<engine::Label*>(strips[0]->getNodeFromMap("numLabel"))->getString(),
            "24:00");
  EXPECT_FLOAT_EQ(shownPage()->getContentSize().height, 2 * h + strips[0]->getContentSize().height);
}

TEST_F(ActivityDialogTest, AnOddDiscountLeftAloneOnItsRowKeepsItsHeightBelowTheStrip) {
  // Has to run before the dialog opens, because the page is built from this table then. It leaves
  // three of the four discounts.
  economy_test::runConfig("DELETE FROM NoticeItemInfo WHERE noticeType = 8 AND type = 4");
  ASSERT_NE(open(NoticeDao::kDiscount), nullptr);
  std::vector<DiscountCell*> cells = cellsOf<DiscountCell>(shownPage());
  ASSERT_EQ(cells.size(), 3u);
  std::vector<ActivityNumberCell*> strips = cellsOf<ActivityNumberCell>(shownPage());
  ASSERT_EQ(strips.size(), 1u);
  for (DiscountCell* cell : cells) {
    // Each cell's top edge may touch the strip but not reach into it.
    EXPECT_LE(cell->getPosition().y + DiscountCell::kHeight, strips[0]->getPosition().y)
        << cell->getItemId();
  }
  // Three discounts still take two rows, so the strip stays at the height it has with four.
  EXPECT_FLOAT_EQ(strips[0]->getPosition().y, 2 * DiscountCell::kHeight);
}

TEST_F(ActivityDialogTest, AHeaderTallerThanThePageAreaLeavesThePageNoRoom) {
  std::string text;
  // Forty copies of a 38-character sentence make 1520 characters, enough for a header taller than
  // the space below the title. The assertion further down confirms it.
  for (int i = 0; i < 40; ++i) text += "A very long description of the event. ";
  economy_test::runConfig(
      "INSERT INTO LanguageStringInfo (id, key, CN, TR, EN, JP, SP) VALUES (99001, 'LONG_BODY', "
      "'" +
      text + "', '" + text + "', '" + text + "', '" + text + "', '" + text + "')");
  // The title key gives this notice a header, and its description is the long text just inserted.
  // Type 30 has no page of its own, so only the heights matter.
  economy_test::runConfig(
      "INSERT INTO NoticeInfo (id, c_desc, titleDesc, noticeType, buttonText, startTime, "
      "endTime, isShowLimit) VALUES (99, 'LONG_BODY', 'NOTICE_NEWS_TITLE', 30, 'NOTICE_NEWS', "
      "'', '', 99)");
  ASSERT_NE(open(30), nullptr);
  // Makes sure the case really arises: subtracting this header from the title's position would
  // give a negative height.
  ASSERT_GT(dialog_->getHeader()->getContentSize().height,
            dialog_->getNodeFromMap("contentTitleNode")->getPosition().y);
  // The height stops at 0. A title at 600 with a header of 700 would otherwise give -100.
  EXPECT_FLOAT_EQ(area()->getContentSize().height, 0);
  EXPECT_FLOAT_EQ(dialog_->getPageView()->getViewSize().height, 0);
}

TEST_F(ActivityDialogTest, ExchangeRowsStandBelowTheHeldCountWhichLosesItsXAfterAnExchange) {
  GoodsDao* goods = GoodsDao::getInstance();
  ASSERT_NE(open(NoticeDao::kExchange), nullptr);
  const ModelArray items = NoticeDao::getInstance()->getItemListByNoticeType(NoticeDao::kExchange);
  ASSERT_GE(items.size(), 2u);
  std::vector<ExchangeCell*> rows = cellsOf<ExchangeCell>(shownPage());
  ASSERT_EQ(rows.size(), items.size());
  // The last item is added first, at the bottom; the first item ends at the
  // top.
  for (size_t i = 0; i < rows.size(); ++i) {
    // The rows run backwards through the list: with three items, row 0 holds item 2 and row 2
    // holds item 0.
    EXPECT_EQ(rows[i]->getItemId(),
              static_cast<NoticeItemInfo*>(items.at(items.size() - 1 - i))->getId());
    EXPECT_FLOAT_EQ(rows[i]->getPosition().y, static_cast<float>(i) * ExchangeCell::kHeight);
    // Each row is given the page's scroll view, not the tab list's.
    EXPECT_EQ(rows[i]->getScrollView(), dialog_->getPageView());
  }
  std::vector<ActivityNumberCell*> strips = cellsOf<ActivityNumberCell>(shownPage());
  ASSERT_EQ(strips.size(), 1u);
  // The strip counts the goods the first item asks for as its price.
  const int price = static_cast<NoticeItemInfo*>(items.at(0))->getNeedItemId();
  EXPECT_EQ(strips[0]->getItemId(), price);
  auto* count = dynamic_cast<engine::Label*>(strips[0]->getNodeFromMap("numLabel"));
  EXPECT_EQ(count->getString(), "x" + std::to_string(goods->getPlayerPropsNumById(price)));

  // Changes the held count directly instead of tapping an exchange; the notification after it
  // makes the strip read the count again.
  ASSERT_TRUE(goods->changePlayerProps(price, 12, true).saved);
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  // The same label now shows the bare number, without the x it had when the page was built.
  EXPECT_EQ(count->getString(), std::to_string(goods->getPlayerPropsNumById(price)));
}

TEST_F(ActivityDialogTest, SpendingTiersStandFirstOnTopAndOnlyTheNextToReachShowsItsBar) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  // The sample diamond tiers need 500 and 2000: the first is reached, the
  // second not yet.
  ASSERT_TRUE(dictionary->setValue(700, "cost_diamond", true));
  ASSERT_NE(open(NoticeDao::kDiamondSpendGift), nullptr);
  std::vector<ConsumeRewardCell*> tiers = cellsOf<ConsumeRewardCell>(shownPage());
  ASSERT_EQ(tiers.size(), 2u);
  const float h = ConsumeRewardCell::kHeight;
  // Here the first tier is added first and stands on top, the reverse of the exchange rows.
  EXPECT_FLOAT_EQ(tiers[0]->getPosition().y, h);
  EXPECT_FLOAT_EQ(tiers[1]->getPosition().y, 0);
  EXPECT_FLOAT_EQ(shownPage()->getContentSize().height, 2 * h);
  EXPECT_FALSE(tiers[0]->isProgressShown());
  EXPECT_TRUE(tiers[1]->isProgressShown());
  // 700 of the 2000 needed is 35 percent. The first tier, at 700 of 500, is already reached and
  // shows no bar.
  EXPECT_FLOAT_EQ(tiers[1]->getPercent(), 35.0f);

  // Shown again after more spending, the kept page is refilled: both tiers are
  // full now.
  dialog_->loadUI(NoticeDao::kExchange, false);
  // 2500 of 2000 would be 125 percent; the check below expects the bar to stop at 100.
  ASSERT_TRUE(dictionary->setValue(2500, "cost_diamond", true));
  dialog_->loadUI(NoticeDao::kDiamondSpendGift, false);
  // Equal pointers show that the kept cells were refilled in place, so the tiers found earlier are
  // still valid to check.
  EXPECT_EQ(cellsOf<ConsumeRewardCell>(shownPage()), tiers);
  EXPECT_FLOAT_EQ(tiers[1]->getPercent(), 100.0f);
  EXPECT_FALSE(tiers[0]->isProgressShown());
  EXPECT_FALSE(tiers[1]->isProgressShown());
}

TEST_F(ActivityDialogTest, VipGiftTiersStandFromTheLastAtTheBottom) {
  ASSERT_NE(open(NoticeDao::kVipGift), nullptr);
  const std::vector<ModelArray> tiers =
      NoticeDao::getInstance()->getItemBundlesByNoticeType(NoticeDao::kVipGift);
  std::vector<VipGiftCell*> cells = cellsOf<VipGiftCell>(shownPage());
  ASSERT_EQ(cells.size(), tiers.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    // Cells run from the last tier up, so cell 0 matches the last bundle. All of a bundle's items
    // share its tier, so the first one's type is enough.
    const auto* first = static_cast<NoticeItemInfo*>(tiers[tiers.size() - 1 - i].at(0));
    EXPECT_EQ(cells[i]->getTier(), first->getType());
    EXPECT_FLOAT_EQ(cells[i]->getPosition().y, static_cast<float>(i) * VipGiftCell::kHeight);
  }
}

TEST_F(ActivityDialogTest, TheFirstTabOfANewDayResetsTheDailyCountersOnce) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  ASSERT_NE(open(NoticeDao::kExchange), nullptr);  // today's reset has run
  // Holding a reference keeps the old page's memory in use. If it were freed, the rebuilt page
  // could get the same address and the pointer comparison below would fail by chance.
  const engine::RefPtr<engine::Node> before(shownPage());
  // Written after the day's reset has run, so only another reset could clear it.
  ASSERT_TRUE(dictionary->setValue(3, "exchange_1", true));
  dialog_->loadUI(kSignIn, false);
  EXPECT_EQ(dictionary->findIntValue("exchange_1"), 3) << "a second tab of the day resets nothing";

  // Midnight passes with the dialog open.
  setDay(5, 0);
  dialog_->loadUI(NoticeDao::kExchange, false);
  // The first tab shown on 5 March runs the reset, which clears the 3 stored the day before.
  EXPECT_EQ(dictionary->findIntValue("exchange_1"), 0);
  EXPECT_NE(shownPage(), before.get()) << "the pages of the day before are built again";
  // A new value after the reset shows whether the next tab of the same day resets again; it must
  // still be 2.
  ASSERT_TRUE(dictionary->setValue(2, "exchange_1", true));
  dialog_->loadUI(kSignIn, false);
  EXPECT_EQ(dictionary->findIntValue("exchange_1"), 2);
}

TEST_F(ActivityDialogTest, ACentreWithoutNoticesShowsAnEmptyPageAndCloses) {
  // Emptied before the dialog is created, so its notice list has nothing to select.
  economy_test::runConfig("DELETE FROM NoticeInfo");
  economy_test::NoticeRecorder posted({"update_tomrrow"});
  ASSERT_NE(open(ActivityDialog::kSignInTab), nullptr);
  EXPECT_EQ(dialog_->getSelectedTab(), nullptr);
  // There is no page node at all here, not even the empty one that a type without a page gets.
  EXPECT_EQ(dialog_->getPageView()->getContainer()->getChildrenCount(), 0u);
  // Closing must work and post its notice even though no tab was ever selected.
  dialog_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(dialog_->getParent(), nullptr);
  EXPECT_EQ(posted.seen(), std::vector<std::string>{"update_tomrrow"});
}

TEST_F(ActivityDialogTest, ClosingPostsTheLobbysNoticeOnceForTwoQuickTaps) {
  // Created before the taps, so it catches anything posted while they are handled.
  economy_test::NoticeRecorder posted({"update_tomrrow"});
  ASSERT_NE(open(ActivityDialog::kFirstTab), nullptr);
  dialog_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // The second tap comes before any frame has run, while the first close may still be under way.
  // It must not post the notice again.
  dialog_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  // Checked after a frame, which gives the removal time to take effect; dialog_ still holds the
  // dialog, so asking for its parent is valid.
  EXPECT_EQ(dialog_->getParent(), nullptr);
  EXPECT_EQ(posted.seen(), std::vector<std::string>{"update_tomrrow"});
}

}  // namespace
