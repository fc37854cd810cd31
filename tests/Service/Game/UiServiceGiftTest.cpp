// The gift offers: the click-count rule of a function's screen, the daily kind of the gift
// switch, which dialog a pack opens and the screen or dialog that follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/VipDao.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

// Writes the value as text into the config table. The tests use switch 1 for the guide and switch
// 2 for the kind of gift offer, and rely on the running service noticing the change at its next
// call.
void setSwitch(int id, int value) {
  economy_test::runConfig("UPDATE SwitchsInfo SET switchs = '" + std::to_string(value) +
                          "' WHERE id = " + std::to_string(id));
}

// Clicks the function n times and answers whether its screen then offers a pack.
bool offerAfterClicks(UiService* ui, int function, int clicks) {
  // Clicks add to whatever the singleton has already counted for this function. The question asked
  // afterwards may use up a random draw, so callers that compare draws must seed after this call.
  for (int i = 0; i < clicks; ++i) ui->saveFunctionClickNum(function);
  return ui->isShowGiftByFunctionClickNum(function);
}

// One row of the click test; the rows must be in rising order of clicks because a count cannot be
// lowered.
struct ClickCase {
  // The total reached, not the number of clicks to add.
  int clicks;
  // A value of -1 means that no exact number is expected and the result is checked against a
  // range.
  int offersOf1000;  // offers over 1000 seeded trials at that click count
};

// The count only grows by clicks, so the trials at one count ask the test again and again.
TEST(UiServiceGiftTest, EveryFifthClickOffersAndTheOthersOneDrawInTen) {
  UiService* ui = UiService::getInstance();
  EXPECT_TRUE(ui->isShowGiftByFunctionClickNum(1));  // no clicks yet
  const ClickCase cases[] = {{3, -1}, {5, 1000}, {10, 1000}};
  int clicked = 0;
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.clicks);
    // Adds only the difference: 3 clicks, then 2 to reach 5, then 5 to reach 10. The answer is
    // ignored here.
    offerAfterClicks(ui, 1, c.clicks - clicked);
    clicked = c.clicks;
    // Seeding comes after the clicks, as the question inside the helper may already have drawn.
    GameRandom::seed(7);
    int offers = 0;
    for (int trial = 0; trial < 1000; ++trial)
      offers += ui->isShowGiftByFunctionClickNum(1) ? 1 : 0;
    if (c.offersOf1000 >= 0) {
      EXPECT_EQ(offers, c.offersOf1000);
      // A sure offer takes no draw: the seeded sequence is untouched.
      const int32_t next = GameRandom::next();
      // Seeding again and drawing once gives the first number of the sequence. If it equals the
      // number drawn after the 1000 trials, none of them drew.
      GameRandom::seed(7);
      EXPECT_EQ(next, GameRandom::next());
    } else {
      // One in ten of 1000 is 100, with a standard deviation of about 9.5, so 60 to 140 leaves
      // roughly four deviations on either side.
      EXPECT_GT(offers, 60);
      EXPECT_LT(offers, 140);
    }
  }
}

// Three clicks are not a multiple of five, so the answers hang on the draws. Seeding at the start
// of each run must give the same 50 answers in the same order.
TEST(UiServiceGiftTest, TheSameSeedReplaysTheSameOffers) {
  UiService* ui = UiService::getInstance();
  offerAfterClicks(ui, 6, 3);
  std::vector<bool> runs[2];
  for (std::vector<bool>& run : runs) {
    GameRandom::seed(42);
    for (int trial = 0; trial < 50; ++trial) run.push_back(ui->isShowGiftByFunctionClickNum(6));
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// Functions 1 to 6 are counted; 0, 7 and -1 lie just outside or below. After three clicks a
// counted function would offer only by chance, while these must offer.
TEST(UiServiceGiftTest, FunctionsOutsideTheSixAlwaysOfferAndAreNotCounted) {
  UiService* ui = UiService::getInstance();
  for (int function : {0, 7, -1}) {
    SCOPED_TRACE(function);
    EXPECT_TRUE(offerAfterClicks(ui, function, 3));
  }
  // Counts are kept per function: the shop's clicks do not move the weapon's.
  offerAfterClicks(ui, 6, 4);
  // Function 1 stands at 0 clicks, or at 10 if the test above ran in the same process. Both are
  // sure offers, which four stray clicks from function 6 would spoil.
  EXPECT_TRUE(ui->isShowGiftByFunctionClickNum(1));
}

// One gift kind with the answer expected at each step of the test, in the order in which the steps
// run.
struct KindCase {
  const char* name;
  int kind;
  bool beforeDate;  // before the game date is known
  bool onTheDay;    // once it is known
  bool afterBuy;    // after the day's pack was bought
  bool nextDay;
};

class GiftKindTest : public testing::TestWithParam<KindCase> {};

// Walks one kind through a purchase and a change of day. For kind 2 the answers are true, true,
// false after buying, and true again the next day.
TEST_P(GiftKindTest, OffersFollowTheKindAndTheDay) {
  const KindCase& c = GetParam();
  setSwitch(2, c.kind);
  ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 10:00:00"));
  UiService* ui = UiService::getInstance();
  EXPECT_EQ(ui->IsShowGift(), c.beforeDate);
  // Makes the service take its date from the fixed clock, as after a successful time reply.
  ui->setTimeNetSuccess();
  EXPECT_EQ(ui->IsShowGift(), c.onTheDay);
  // Stands for the purchase of the day's pack; it matters to kind 2 only, since kind 0 still
  // offers and kind 3 never did.
  ui->setIsShowGiftFalse();
  EXPECT_EQ(ui->IsShowGift(), c.afterBuy);
  // 86,400,000 milliseconds are one day and fit an int. The clock moves to 2024-03-06 10:00:00,
  // and the call below hands the new date to the service.
  GameClock::advanceMillis(86400 * 1000);
  ui->setTimeNetSuccess();
  EXPECT_EQ(ui->IsShowGift(), c.nextDay);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GiftKindTest,
                         testing::Values(KindCase{"Always", 0, true, true, true, true},
                                         KindCase{"Daily", 2, true, true, false, true},
                                         KindCase{"Never", 3, false, false, false, false}),
                         [](const testing::TestParamInfo<KindCase>& info) {
                           // The name becomes the suffix of the test's name, so it must consist of
                           // letters and digits.
                           return std::string(info.param.name);
                         });

// Records what the service asks the screens to do.
class RecordingPresenter : public GiftDialogPresenter {
 public:
  // Returns a known node so that a test can check that the service passes the presenter's dialog
  // back to its caller.
  engine::Node* openGiftDialog(const GiftDialogRequest& request) override {
    requests.push_back(request);
    return opened.get();
  }
  // The pack is ignored because the test passes null; only the event id is of interest.
  engine::Node* openTryGiftDialog(TriggerGiftBagInfo*, int eventId) override {
    tryEvents.push_back(eventId);
    return opened.get();
  }
  // Stores the bare pointer for comparison and does not keep the dialog alive; the test holds its
  // own reference.
  void hideDialog(engine::Node* dialog) override { hidden.push_back(dialog); }
  void reenterDialog(engine::Node* dialog) override { reentered.push_back(dialog); }
  void openScreen(EM_AFTER_GOTO_LAYER screen, int costDiamond) override {
    screens.push_back({screen, costDiamond});
  }

  // The counted reference keeps this node alive when an autorelease pool drains.
  engine::RefPtr<engine::Node> opened = engine::Node::create();
  std::vector<GiftDialogRequest> requests;
  std::vector<int> tryEvents;
  std::vector<engine::Node*> hidden;
  std::vector<engine::Node*> reentered;
  // Pairs of the screen, stored as an int, and the diamond cost handed over with it.
  std::vector<std::pair<int, int>> screens;
};

class GiftDialogTest : public testing::Test {
 protected:
  void SetUp() override { UiService::getInstance()->setGiftDialogPresenter(&presenter); }
  // The singleton outlives the fixture, so it must let go of the presenter before that member is
  // destroyed.
  void TearDown() override { UiService::getInstance()->setGiftDialogPresenter(nullptr); }
  RecordingPresenter presenter;
};

// The first three fields are the inputs, with guideKind as the value of switch 1; the others are
// what the request must contain.
struct DialogCase {
  int guideKind;
  int kind;
  int id;
  const char* dialog;
  int initKind;
  int initId;
  bool wingmanTitle;
};

// With guide value 3, pack 6005 is replaced by the general dialog with kind 1 and id 0, while pack
// 6006 keeps its own. With guide value 1, pack 6005 opens under its own kind and id.
TEST_F(GiftDialogTest, TheKindAndTheGuideSwitchChooseTheDialog) {
  const DialogCase cases[] = {
      {3, 100, 6005, "GiftPackageDialog", 1, 0, false},
      {3, 100, 6006, "NewbieGiftDialog", 100, 6006, false},
      {1, 100, 6005, "NewbieGiftDialog", 100, 6005, false},
      {1, 4, 12, "GiftPackageDialog", 4, 12, true},
  };
  UiService* ui = UiService::getInstance();
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.guideKind) + " " + std::to_string(c.kind) + " " +
                 std::to_string(c.id));
    setSwitch(1, c.guideKind);
    // The presenter is shared by all rows, so old requests are dropped to let the count of one
    // hold for each row.
    presenter.requests.clear();
    EXPECT_EQ(ui->showGiftBag(c.kind, c.id, nullptr, AFTER_GOTO_NONE, 100200, true),
              presenter.opened.get());
    ASSERT_EQ(presenter.requests.size(), 1u);
    const GiftDialogRequest& r = presenter.requests[0];
    EXPECT_EQ(r.dialog, c.dialog);
    EXPECT_EQ(r.kind, c.initKind);
    EXPECT_EQ(r.id, c.initId);
    EXPECT_EQ(r.wingmanTitle, c.wingmanTitle);
  }
  // A null pack still opens the trial dialog, and the event id is then 100110.
  EXPECT_EQ(ui->showTryGiftBag(nullptr), presenter.opened.get());
  EXPECT_EQ(presenter.tryEvents, std::vector<int>{100110});
}

// The service remembers both the covered dialog and the screen to go to, and each close uses up
// one of them, the dialog first.
TEST_F(GiftDialogTest, ACoveredDialogComesBackBeforeTheRememberedScreen) {
  UiService* ui = UiService::getInstance();
  engine::RefPtr<engine::Node> covered = engine::Node::create();
  // Opening the gift hides the dialog beneath it at once.
  ui->showGiftBag(4, 12, covered.get(), AFTER_GOTO_SKIN, 1, false);
  EXPECT_EQ(presenter.hidden, std::vector<engine::Node*>{covered.get()});
  ui->showAfterLayer();
  EXPECT_EQ(presenter.reentered, std::vector<engine::Node*>{covered.get()});
  EXPECT_TRUE(presenter.screens.empty());
  ui->showAfterLayer();  // the dialog is forgotten: the screen follows the next close
  ui->showAfterLayer();  // and is forgotten in turn
  // A single entry after three closes shows that the last one found nothing left to open. A screen
  // such as this one gets a cost of 0.
  EXPECT_EQ(presenter.screens, (std::vector<std::pair<int, int>>{{AFTER_GOTO_SKIN, 0}}));
}

// Both screens are opened without a covered dialog, so each close leads straight to its screen.
TEST_F(GiftDialogTest, AVipBossScreenGetsTheChallengePrice) {
  UiService* ui = UiService::getInstance();
  ui->showGiftBag(4, 12, nullptr, AFTER_GOTO_READY_2, 1, false);
  ui->showAfterLayer();
  ui->showGiftBag(4, 12, nullptr, AFTER_GOTO_READY_4, 1, false);
  ui->showAfterLayer();
  ASSERT_EQ(presenter.screens.size(), 2u);
  EXPECT_EQ(presenter.screens[0].first, AFTER_GOTO_READY_2);
  VipDao* vip = VipDao::getInstance();
  // The expected price is worked out from the same data as the service's: 0 while challenges
  // remain, otherwise the diamond price. The stored count is not fixed by the test, so either
  // branch may apply.
  EXPECT_EQ(presenter.screens[0].second,
            vip->findDekaronCount() > 0 ? 0 : vip->dekaronNeedDiamond());
  EXPECT_EQ(presenter.screens[1], (std::pair<int, int>{AFTER_GOTO_READY_4, 0}));
}

}  // namespace
