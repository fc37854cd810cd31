// The gift-pack carousel on the sample offers: which pages it shows and in which order, its
// arrows, what a purchase does to the pages, the page reports and how it closes.
#include "GameUI/Layer/GiftPackage/GiftPackageDialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/GiftPackage/GiftPackFixture.h"
#include "GameUI/Layer/GiftPackage/GiftagainDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GiftDialogPresenter.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "support/MapBattle.h"

namespace {

using gift_test::kUp;

// The sample's offers on sale for a new save: the weapon chain's rifle (bag 6102), the wingman
// 301 (6201), the skin 1120 (6302), the knife pack (6401) and the single pack (6002).
constexpr int kRifleBag = 6102;
constexpr int kWingmanBag = 6201;

// The two helpers belong to different moments. keepOnSale edits the PayInfo rows and is called
// before the carousel opens, while makeCurrent needs a carousel that is already open.
class GiftPackageDialogTest : public gift_test::GiftPackFixture {
 protected:
  // Takes every pack type of the full carousel but these off sale.
  static void keepOnSale(const std::set<int>& types) {
    // The five types are the pages of the full carousel, so keepOnSale({4}) deletes the rows of 1,
    // 2, 3 and 10, and an empty set deletes all five. Rows of other types, such as the timed
    // packs, stay as they are.
    for (const int type : {1, 2, 3, 4, 10}) {
      if (!types.count(type))
        economy_test::runConfig("DELETE FROM PayInfo WHERE payType = " + std::to_string(type));
    }
  }
  // Jumps to a page by its index, not by its pack type. The frame that follows lets the change
  // take effect before a caller looks at arrows or reports, or removes the page.
  void makeCurrent(int index) {
    carousel_->getPageControl()->gotoPage(index, false, 0);
    frame();
  }
};

// Switch 2 picks the layout. Layout 2 moves the skin page (type 3) to the front and leaves the
// others in their order.
TEST_F(GiftPackageDialogTest, TheLayoutOrdersTheValuePacks) {
  // The z orders go with the position and not with the pack type: under layout 0 the value 1000
  // belongs to type 1, under layout 2 to type 3. They fall from the first page to the last, in
  // uneven steps.
  const struct {
    int layout;
    std::vector<int> types;
    std::vector<int> zOrders;
  } cases[] = {{0, {1, 2, 3, 4, 10}, {1000, 999, 998, 996, 990}},
               {2, {3, 1, 2, 4, 10}, {1000, 999, 998, 996, 990}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    // The switch is set before openAll because the order is read from the pages that this opening
    // builds.
    setSwitch(2, c.layout);
    ASSERT_NE(openAll(), nullptr);
    EXPECT_EQ(pageTypes(), c.types);
    std::vector<int> zOrders;
    for (int i = 0; i < static_cast<int>(c.types.size()); ++i)
      zOrders.push_back(page(i)->getLocalZOrder());
    EXPECT_EQ(zOrders, c.zOrders);
    // Takes this round's carousel off the scene so that the next layout is checked on a newly
    // opened one.
    carousel_->removeFromParent();
  }
}

// The pack of type 10 shows only if both conditions hold, so each refusing row breaks just one of
// them: the second turns the switch off, the third keeps it on and records one purchase.
TEST_F(GiftPackageDialogTest, TheSinglePackNeedsSwitchSixAndNoPurchaseYet) {
  const struct {
    const char* name;
    int switchSix;
    int bought;
    bool shown;
  } cases[] = {{"on, never bought", 1, 0, true},
               {"switched off", 0, 0, false},
               {"bought once", 1, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setSwitch(6, c.switchSix);
    // The number of purchases is kept in the dictionary under the pack type, here 10. The write is
    // asserted, since a lost write would make the "bought once" row fail for the wrong reason.
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(c.bought, "payInfoNum_10", true));
    ASSERT_NE(openAll(), nullptr);
    const std::vector<int> types = pageTypes();
    // Counting the pages of type 10, instead of looking for one, also catches a pack that is shown
    // twice.
    EXPECT_EQ(std::count(types.begin(), types.end(), 10), c.shown ? 1 : 0);
    carousel_->removeFromParent();
  }
}

class GiftArrowsTest : public GiftPackageDialogTest, public ::testing::WithParamInterface<int> {};

// One page shows no arrow; otherwise an arrow shows on each side with a page beyond it.
TEST_P(GiftArrowsTest, TheArrowsPointWhereThereIsAPageToGo) {
  // The pages keep the order 3, 4, 10 whatever is on sale. In the last row page 1 is therefore the
  // knife, with the skin to its left and the single pack to its right, and both arrows show.
  const struct {
    std::set<int> onSale;
    int current;
    bool left;
    bool right;
  } cases[] = {{{4}, 0, false, false},
               {{4, 10}, 0, false, true},
               {{4, 10}, 1, true, false},
               {{3, 4, 10}, 1, true, true}};
  // The test parameter is only an index into the table above, so each row runs as a test of its
  // own with a new fixture.
  const auto& c = cases[GetParam()];
  keepOnSale(c.onSale);
  ASSERT_NE(openAll(), nullptr);
  makeCurrent(c.current);
  EXPECT_EQ(carousel_->getLeftControl()->isVisible(), c.left);
  EXPECT_EQ(carousel_->getRightControl()->isVisible(), c.right);
}

// The range must match the number of rows in the test's table: a row beyond it would not run, and
// a larger range would index past the end.
INSTANTIATE_TEST_SUITE_P(Pages, GiftArrowsTest, ::testing::Range(0, 4));

class GiftRemovalTest : public GiftPackageDialogTest, public ::testing::WithParamInterface<int> {};

// Three pages that leave when bought (the skin chain's last offer, the knife, the single pack).
TEST_P(GiftRemovalTest, APageBoughtLeavesAndTheNextBecomesCurrent) {
  // Here "left" means the pack types that remain, not a direction. Removing index 1 from 3, 4, 10
  // leaves 3, 10 and index 1 now holds type 10. Removing index 2 leaves nothing behind it, so the
  // current index steps back to 1.
  const struct {
    int removed;
    std::vector<int> left;
    int current;
  } cases[] = {{0, {4, 10}, 0}, {1, {3, 10}, 1}, {2, {3, 4}, 1}};
  const auto& c = cases[GetParam()];
  keepOnSale({3, 4, 10});
  ASSERT_NE(openAll(), nullptr);
  // The page has to be the current one before it is removed, as it would be when a player buys it.
  makeCurrent(c.removed);
  carousel_->removePage(page(c.removed));
  // 70 frames are a little over a second at 1/60 s each, which gives the removal time to finish
  // before the pages are read.
  frames(70);
  EXPECT_EQ(pageTypes(), c.left);
  EXPECT_EQ(carousel_->getCurrentIndex(), c.current);
  // The list of gift ids must shrink along with the pages: three offers less the one removed.
  EXPECT_EQ(carousel_->getGiftIds().size(), 2u);
  EXPECT_TRUE(carouselShown());
}

// One run for each place a page can be removed from: the first, the middle and the last of three.
INSTANTIATE_TEST_SUITE_P(Positions, GiftRemovalTest, ::testing::Range(0, 3));

TEST_F(GiftPackageDialogTest, TheLastPageBoughtTellsTheLobbyAndCloses) {
  keepOnSale({4});
  ASSERT_NE(openAll(), nullptr);
  // The recorder starts after the opening, so the one notice it sees comes from the removal.
  economy_test::NoticeRecorder notices({"update_gift_button"});
  carousel_->removePage(page(0));
  // A single frame is enough here, because with no page left the whole carousel goes.
  frame();
  EXPECT_EQ(notices.seen(), std::vector<std::string>{"update_gift_button"});
  EXPECT_FALSE(carouselShown());
}

TEST_F(GiftPackageDialogTest, EachPageThatBecomesCurrentIsReportedOnceWithTheEventId) {
  // The argument is the opener's event id. Each shown page is then reported twice, once under
  // kPageShownEvent and once under this id, and the first page is already reported by the opening
  // itself.
  ASSERT_NE(openAll(100102), nullptr);
  EXPECT_EQ(reportsOf(GiftPackageDialog::kPageShownEvent, kRifleBag), 1);
  EXPECT_EQ(reportsOf(100102, kRifleBag), 1);
  makeCurrent(1);
  // The extra frames show that a page which merely stays current is not reported again.
  frames(5);
  EXPECT_EQ(reportsOf(GiftPackageDialog::kPageShownEvent, kWingmanBag), 1);
  EXPECT_EQ(reportsOf(100102, kWingmanBag), 1);
  // Leaving the rifle's page must not add a report for it, so its count is still the one from the
  // opening.
  EXPECT_EQ(reportsOf(GiftPackageDialog::kPageShownEvent, kRifleBag), 1);
}

// With no offers the carousel still opens and returns a dialog. It must cope with having no
// current page, both when it would report one and when it closes.
TEST_F(GiftPackageDialogTest, NothingOnSaleShowsAnEmptyFrameThatCloses) {
  keepOnSale({});
  ASSERT_NE(openAll(), nullptr);
  EXPECT_TRUE(pageTypes().empty());
  EXPECT_TRUE(economy_test::analytics().empty()) << "no page, no report";
  carousel_->onClose(nullptr, kUp);
  frame();
  EXPECT_FALSE(carouselShown());
}

// The notice closes the carousel without a press on the close button, and one frame later it has
// left the scene.
TEST_F(GiftPackageDialogTest, ReorderUpdateClosesTheCarouselAtOnce) {
  ASSERT_NE(openAll(), nullptr);
  engine::NotificationCenter::getInstance()->postNotification("reorder_update");
  frame();
  EXPECT_FALSE(carouselShown());
}

// Closing ----------------------------------------------------------------------------------

// Records the screen the UI service opens once the carousel closed.
class AfterScreens : public GiftDialogPresenter {
 public:
  // These overrides only satisfy the interface and open nothing. openScreen is the one that leaves
  // a trace, in the list the test compares.
  engine::Node* openGiftDialog(const GiftDialogRequest&) override { return nullptr; }
  engine::Node* openTryGiftDialog(TriggerGiftBagInfo*, int) override { return nullptr; }
  void hideDialog(engine::Node*) override {}
  void reenterDialog(engine::Node*) override {}
  void openScreen(EM_AFTER_GOTO_LAYER screen, int) override { screens.push_back(screen); }
  std::vector<EM_AFTER_GOTO_LAYER> screens;
};

TEST_F(GiftPackageDialogTest, ClosingOpensTheScreenTheOpenerAskedFor) {
  AfterScreens after;
  UiService::getInstance()->setGiftDialogPresenter(&after);
  // The screen to go to is handed to the UI service before the carousel opens, and is opened
  // through the presenter only once the carousel closes.
  UiService::getInstance()->setCloseAndGotoLayer(AFTER_GOTO_SKIN);
  ASSERT_NE(openAll(), nullptr);
  carousel_->onClose(nullptr, kUp);
  frame();
  // The presenter is a local object, so the service's pointer to it is cleared here.
  UiService::getInstance()->setGiftDialogPresenter(nullptr);
  EXPECT_FALSE(carouselShown());
  EXPECT_EQ(after.screens, std::vector<EM_AFTER_GOTO_LAYER>{AFTER_GOTO_SKIN});
}

// Covers the whole path of the confirmation: the close press opens it instead of closing, the
// first press on its button only confirms, the second one buys, and a failed payment hands control
// back to the page.
TEST_F(GiftPackageDialogTest, UnderTheBlackLayoutATimedPagePausesBehindTheConfirmation) {
  setSwitch(2, 1);
  ASSERT_NE(openOne(11, 1), nullptr);
  // The cast relies on pack type 11 being shown by an OnePackage, the page that owns the
  // countdown.
  auto* timed = static_cast<OnePackage*>(page(0));
  carousel_->onClose(nullptr, kUp);
  frame();
  auto* again = overlay<GiftagainDialog>();
  ASSERT_NE(again, nullptr);
  const float frozen = timed->getRemainingSeconds();
  // 60 frames are one second. A running countdown would have dropped by 1.0 here, while a paused
  // one keeps exactly the value read before.
  frames(60);
  EXPECT_FLOAT_EQ(timed->getRemainingSeconds(), frozen) << "the countdown waits";
  EXPECT_TRUE(carouselShown());

  // The first press switches the dialog to its second timeline and must not reach the payment,
  // hence the count of 0 calls to toPay.
  again->onDetermine(nullptr, kUp);
  EXPECT_TRUE(again->isConfirmedOnce());
  EXPECT_EQ(again->getCCBAnimationManager()->getRunningSequenceName(), "TL2");
  EXPECT_EQ(engine::jni::JniHelper::getRecordingHost()->countCalls("toPay"), 0);
  again->onDetermine(nullptr, kUp);
  frame();
  EXPECT_EQ(engine::jni::JniHelper::getRecordingHost()->countCalls("toPay"), 1)
      << "the second press buys";
  EXPECT_EQ(overlay<GiftagainDialog>(), nullptr);

  // The failure answers the purchase begun by the second press. The six frames after it are 0.1 s,
  // enough for the remaining time to fall below the frozen value.
  JniService::callfailFc();
  frames(6);
  EXPECT_LT(timed->getRemainingSeconds(), frozen) << "a failed purchase resumes the page";
}

TEST_F(GiftPackageDialogTest, TheConfirmationsCancelResumesTheCountdown) {
  setSwitch(2, 1);
  ASSERT_NE(openOne(12, 1), nullptr);
  auto* timed = static_cast<OnePackage*>(page(0));
  carousel_->onClose(nullptr, kUp);
  frame();
  auto* again = overlay<GiftagainDialog>();
  ASSERT_NE(again, nullptr);
  const float frozen = timed->getRemainingSeconds();
  // Cancel must undo both effects of the close press: the countdown runs again and the carousel
  // accepts clicks again, so the player can go on with the offer.
  again->onCancel(nullptr, kUp);
  frames(6);
  EXPECT_LT(timed->getRemainingSeconds(), frozen);
  EXPECT_FALSE(carousel_->isClickGuarded());
  EXPECT_TRUE(carouselShown());
}

// The trial ends with the close press under both layouts. They differ in what follows: layout 0
// closes the carousel, and layout 1 puts a prompt over it.
TEST_F(GiftPackageDialogTest, ClosingDuringAGunTrialEndsTheTrialFirst) {
  const struct {
    int layout;
    bool prompt;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    setSwitch(2, c.layout);
    GameService::getInstance()->setTryGunId(11);
    ASSERT_NE(openOne(1, 1), nullptr);
    carousel_->onClose(nullptr, kUp);
    frame();
    // The id is back at -1 although the prompt, where there is one, has not been answered yet.
    EXPECT_EQ(GameService::getInstance()->getTryGunId(), -1);
    auto* prompt = overlay<PublicDialog>();
    EXPECT_EQ(prompt != nullptr, c.prompt);
    EXPECT_EQ(carouselShown(), c.prompt) << "the prompt keeps the carousel until it is answered";
    // Clears what this layout left on the scene, so that the next round finds neither an old
    // prompt nor an old carousel.
    if (prompt)
      prompt->removeFromParent();
    if (carouselShown())
      carousel_->removeFromParent();
    frame();
  }
}

// The trial's prompt and the carousel take every touch: the battle under them stays stopped
// however the prompt is answered, and runs again once the carousel has left.
TEST_F(GiftPackageDialogTest, TheBattleStaysStoppedUntilTheTrialsCarouselLeaves) {
  // The stage and the role are held here for the whole battle, which all three rounds share and
  // which is destroyed only after the last.
  const engine::RefPtr<CrossInfo> stage = map_battle::makeStage(11, 1, CROSS_TYPE_GUARD);
  const engine::RefPtr<UserRole> role(UserRole::create());
  ASSERT_TRUE(map_battle::start(stage.get(), role.get()));
  GameService* game = GameService::getInstance();
  enum class Answer { kRight, kLeft, kCloseButton };
  // Each way to answer the prompt gets its own round, since one of them closes the carousel as
  // well and the other two do not.
  for (const Answer answer : {Answer::kRight, Answer::kLeft, Answer::kCloseButton}) {
    SCOPED_TRACE(static_cast<int>(answer));
    setSwitch(2, 1);
    game->setPause(true, true);  // as the trial's offer opens the carousel
    game->setTryGunId(11);
    ASSERT_NE(openOne(1, 1), nullptr);
    carousel_->onClose(nullptr, kUp);
    frame();
    auto* prompt = overlay<PublicDialog>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(game->getPause()) << "the prompt is up";
    // The right button closes the prompt and the carousel together. The left button and the close
    // button take away just the prompt, so the carousel needs a second close press. That press
    // brings no new prompt, because the first one already ended the trial.
    if (answer == Answer::kRight) {
      prompt->onRight(nullptr, kUp);
    } else {
      if (answer == Answer::kLeft)
        prompt->onLeft(nullptr, kUp);
      else
        prompt->onClose(nullptr, kUp);
      frame();
      ASSERT_TRUE(carouselShown());
      EXPECT_TRUE(game->getPause()) << "the carousel is still up";
      carousel_->onClose(nullptr, kUp);
    }
    frame();
    EXPECT_FALSE(carouselShown());
    EXPECT_EQ(overlay<PublicDialog>(), nullptr);
    // The battle may run again only now, with both the prompt and the carousel gone. Resuming it
    // when the prompt closes would let it run under the carousel.
    EXPECT_FALSE(game->getPause());
  }
  game->destroy(true);
}

}  // namespace

namespace {

// The close button sits under the pages, in the middle of the window, where the tours tap.
TEST_F(GiftPackageDialogTest, ATapOnTheCloseButtonClosesTheCarousel) {
  // The tap goes through the event dispatcher instead of calling onClose. This also checks that
  // the button lies at that point and that nothing above it takes the touch.
  ASSERT_NE(openAll(), nullptr);
  engine::EventDispatcher* touches = director->getEventDispatcher();
  touches->dispatchTouchBegan(0, engine::Vec2(400, 160));
  touches->dispatchTouchEnded(0, engine::Vec2(400, 160));
  frame();
  EXPECT_FALSE(carouselShown());
}

}  // namespace
