// The mail screens on the sample inbox: the ages on a fixed clock, the cell's red dot, an empty
// mailbox and the place of the delete button, the goods a mail's dialog shows (one item, a
// seven-slot gift pack, a missing pack, a file with fewer cells), single claims and claim all
// (with a mail whose claim is refused among them), the dialog's hold on its mail across a list
// reload, delete, and the feedback page.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/MailDao.h"
#include "GameUI/Layer/Mail/MailCell.h"
#include "GameUI/Layer/Mail/MailLayer.h"
#include "GameUI/Layer/Mail/MailRewardDialog.h"
#include "GameUI/Layer/Setting/ExchangeDialog.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "Model/Net/Mail.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/SceneManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/RecordingPresenters.h"
#include "support/RecordingTransport.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;
using economy_test::saveInt;

// Runs the mail list, its cells and the reward dialog against the sample databases, calling button
// handlers directly and checking labels, running timelines and stored rows. Tests usually change
// the save with SQL first, then open the screen, since a screen already open needs updateMails()
// or a notification to pick the change up. openScreen() also waits out the opening animation,
// during which the buttons do not act. The clock is fixed so that ages and the feedback delay are
// exact, and recorders catch the messages and network traffic the screens produce.
constexpr int kEnglish = 2;
// 2026-01-09 10:00:00 UTC, the sample inbox's "now".
constexpr int64_t kNowSeconds = 1767952800;
// The sample inbox.
constexpr int kGoldAndDiamonds = 1;  // items 1 and 2: 5000 gold, 50 diamonds
// Lies between mails 8 and 1 in the claim order, so it serves as the refused mail in the middle.
constexpr int kGrenadesAndStones = 2;
constexpr int kTextOnly = 4;       // read, no goods
constexpr int kReadWithGoods = 5;  // read, 3 blood bags
constexpr int kSevenPack = 6;      // gift pack 4801: seven slots
constexpr int kNewestText = 7;     // unread, no goods, the newest
constexpr int kItemThreeOnly = 8;  // 5 grenades in item 3
// Frames until the screen's opening timeline (0.1 s) ended and its guard cleared.
constexpr int kOpeningFrames = 10;

// Handlers are called with this event directly, so these tests do not depend on where a button
// lies or on touch dispatch.
const auto kTap = engine::Control::EventType::TOUCH_UP_INSIDE;

// Looks up the expected text by key, so a reworded translation does not break a test.
std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

class MailScreensTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The writable folder comes first, so a file a test writes there takes the place of the
    // packaged one. The test with four dialog cells depends on this order.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    // The clock takes milliseconds. It is static state that outlives a test, so it has to be put
    // back afterwards.
    GameClock::setFixedMillis(kNowSeconds * 1000);
  }
  void TearDown() override { GameClock::useSystemClock(); }

  MailLayer* openScreen() {
    screen_ = MailLayer::createInstance();
    EXPECT_NE(screen_, nullptr);
    if (!screen_)
      return nullptr;
    show(screen_.get());
    // Without this wait the opening guard would still be up, and handlers called by the test would
    // do nothing.
    frames(kOpeningFrames);
    return screen_.get();
  }
  // Needs a screen from openScreen() first, as screen_ is dereferenced unchecked.
  engine::Node* member(const char* name) const { return screen_->getNodeFromMap(name); }
  std::string label(const char* name) const {
    auto* shown = dynamic_cast<engine::Label*>(member(name));
    // A missing member or one that is not a label gives a marker text, so the comparison fails
    // readably instead of crashing.
    return shown ? shown->getString() : "<none>";
  }
  // Searches the full list from the DAO. An unknown id records a failure and returns null, which
  // callers pass on or dereference.
  static Mail* mail(int id) {
    for (ModelBase* record : MailDao::getInstance()->getAllMail()) {
      if (static_cast<Mail*>(record)->getId() == id)
        return static_cast<Mail*>(record);
    }
    ADD_FAILURE() << "no mail " << id;
    return nullptr;
  }
  // Asks the save database itself, so a deletion counts only once it has been written there.
  static bool stored(int id) {
    return saveInt("SELECT count(*) FROM Mail WHERE id = " + std::to_string(id)) == 1;
  }
  static int owned(int goodsId) { return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId); }
  // The overlays of a kind on the running scene.
  template <typename Overlay>
  static std::vector<Overlay*> overlays() {
    std::vector<Overlay*> found;
    // Looks at direct children only; an overlay nested deeper is not found.
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* overlay = dynamic_cast<Overlay*>(child))
        found.push_back(overlay);
    }
    return found;
  }
  // The one dialog on the scene, or null (a failure) for none or more.
  static MailRewardDialog* onlyDialog() {
    const auto dialogs = overlays<MailRewardDialog>();
    EXPECT_EQ(dialogs.size(), 1u);
    return dialogs.size() == 1 ? dialogs.front() : nullptr;
  }
  static std::string runningTimeline(CCBLayer* layer) {
    engine::CCBAnimationManager* manager = layer->getCCBAnimationManager();
    return manager ? manager->getRunningSequenceName() : "<none>";
  }
  // Opens the dialog for one chosen mail without going through the list. A dialog opened this way
  // closes after its claim, unlike the one claim all opens, which walks on to the next mail.
  MailRewardDialog* openDialog(int id) {
    MailRewardDialog* dialog = MailRewardDialog::createInstance(mail(id));
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      show(dialog);
    return dialog;
  }
  static void post(const char* name, const std::string& entered) {
    std::string payload = entered;
    auto event = engine::makeRef<engine::EventCustom>(name);
    // The event carries the address of a local string, valid only until this function returns. An
    // observer has to copy the text while it is being notified.
    event->setUserData(&payload);
    engine::NotificationCenter::getInstance()->postNotification(name, event.get());
  }

  // Gives the last message shown to the player, which is how refusals are checked.
  testing_support::RecordingPresenters presented_;
  // Holds what was sent, so a test can check both the content and that nothing went out.
  testing_support::RecordingTransport transport_;
  // Keeps the screen alive for the test, independently of the scene.
  engine::RefPtr<MailLayer> screen_;
};

TEST(MailAgeTest, AnAgeShowsInTheLargestWholeUnitAndUnderAMinuteAsNow) {
  struct Case {
    int64_t age;
    const char* shown;
  };
  // The cases sit on both sides of each unit's limit, and the division drops the remainder: 3599 s
  // is 59 min, 86399 s is 23 hours. An age below zero, from a mail dated after the clock, also
  // counts as now.
  const Case cases[] = {{59, "Just now"},
                        {60, "1 min ago"},
                        {3599, "59 min ago"},
                        {3600, "1 hours ago"},
                        {86399, "23 hours ago"},
                        {86400, "1 days ago"},
                        {2 * 86400 + 5, "2 days ago"},
                        {0, "Just now"},
                        {-30, "Just now"}};
  // These tests have no fixture, so they choose the language themselves.
  LanguageService::getInstance()->setLanguage(kEnglish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    EXPECT_EQ(MailCell::ageText(c.age), c.shown);
  }
}

TEST(MailAgeTest, AnAgeTextWhoseConversionIsNotOneNumberShowsAsItStands) {
  // A string conversion cannot take the day count. The text must then be shown unformatted,
  // because passing a number where %s expects a pointer is undefined behaviour.
  runConfig("UPDATE LanguageStringInfo SET EN = '%s days ago' WHERE key = 'day_ago'");
  LanguageService::getInstance()->setLanguage(kEnglish);
  EXPECT_EQ(MailCell::ageText(86400), "%s days ago");
}

TEST_F(MailScreensTest, TheListShowsTheMailsNewestFirstWithTheirAgesAndRedDots) {
  // With this mail read, only its goods can account for the red dot expected below.
  runSave("UPDATE Mail SET isGet = 1 WHERE id = " + std::to_string(kItemThreeOnly));
  ASSERT_NE(openScreen(), nullptr);
  struct Row {
    int id;
    const char* age;
    bool redDot;
  };
  const Row rows[] = {{kNewestText, "Just now", true},       // unread
                      {kItemThreeOnly, "12 min ago", true},  // read with goods
                      {kSevenPack, "3 hours ago", true}};
  // The count covers the whole inbox, while the loop below checks just the three newest.
  EXPECT_EQ(screen_->numberOfCellsInTableView(screen_->getTableView()), 8);
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(rows[index].id);
    MailCell* cell = screen_->mailCellAt(index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getMail()->getId(), rows[index].id);
    EXPECT_EQ(dynamic_cast<engine::Label*>(cell->getNodeFromMap("timeLabel"))->getString(),
              rows[index].age);
    EXPECT_EQ(cell->isRedDotShown(), rows[index].redDot);
  }
  EXPECT_EQ(screen_->tableCellSizeForIndex(screen_->getTableView(), 0),
            engine::Size(MailLayer::kCellWidth, MailLayer::kCellHeight));
}

TEST_F(MailScreensTest, AReadMailWithoutGoodsIsTheOnlyOneWithoutARedDot) {
  struct Case {
    int id;
    bool redDot;
  };
  // The dot stands for something left to do: either the mail is unread or it still has goods.
  // These cases cover neither, goods alone and unread alone.
  const Case cases[] = {{kTextOnly, false}, {kReadWithGoods, true}, {kNewestText, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MailCell* cell = MailCell::createInstance();
    ASSERT_NE(cell, nullptr);
    cell->initWithData(mail(c.id));
    EXPECT_EQ(cell->isRedDotShown(), c.redDot);
  }
}

TEST_F(MailScreensTest, AnEmptyMailboxHasNoCellsNoButtonsAndNoRedDot) {
  runSave("DELETE FROM Mail");
  ASSERT_NE(openScreen(), nullptr);
  EXPECT_EQ(screen_->numberOfCellsInTableView(screen_->getTableView()), 0);
  // Not just a count of zero: the table must not have kept any cell on display.
  EXPECT_TRUE(screen_->getTableView()->getShownIndices().empty());
  EXPECT_FALSE(member("deleteControl")->isVisible());
  EXPECT_FALSE(member("receiveControl")->isVisible());
  EXPECT_FALSE(member("messageControl")->getChildByTag(MailLayer::kRedDotTag)->isVisible());
}

TEST_F(MailScreensTest, TheDeleteButtonMovesAsideOnlyWhileClaimAllIsShown) {
  ASSERT_NE(openScreen(), nullptr);
  // Taken while claim all is visible, since this is the place the delete button moves into later.
  const float claimAllX = member("receiveControl")->getPositionX();
  EXPECT_TRUE(member("receiveControl")->isVisible());
  EXPECT_FLOAT_EQ(member("deleteControl")->getPositionX(), MailLayer::kDeleteX);

  // The one mail left has no goods, so claim all has nothing to offer and disappears, while delete
  // still has a mail to act on.
  runSave("DELETE FROM Mail WHERE id != " + std::to_string(kTextOnly));
  // The rows were changed behind the screen's back, so it has to reload before its buttons can
  // follow.
  screen_->updateMails(nullptr);
  EXPECT_FALSE(member("receiveControl")->isVisible());
  EXPECT_TRUE(member("deleteControl")->isVisible());
  EXPECT_FLOAT_EQ(member("deleteControl")->getPositionX(), claimAllX);
  EXPECT_FALSE(member("messageControl")->getChildByTag(MailLayer::kRedDotTag)->isVisible());
}

TEST_F(MailScreensTest, TheDialogShowsEveryPairItsMailYieldsAndRunsTheirTimeline) {
  struct Case {
    int id;
    int pairs;
    int firstGoods;  // the goods of cell 1
    const char* firstAmount;
  };
  // The first mail has goods only in its third item, yet they must appear in cell 1: empty items
  // leave no gap. The pack fills all seven cells, starting with 20000 gold.
  const Case cases[] = {{kItemThreeOnly, 1, 3, "x5"}, {kSevenPack, 7, 1, "x20000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MailRewardDialog* dialog = openDialog(c.id);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPairCount(), c.pairs);
    // The timeline is chosen by the number of pairs, so one pair runs TL1 and seven run TL7.
    EXPECT_EQ(runningTimeline(dialog), "TL" + std::to_string(c.pairs));
    EXPECT_EQ(dialog->itemCell(1)->getItemId(), c.firstGoods);
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getNodeFromMap("amountLabel1"))->getString(),
              c.firstAmount);
    // Cells past the last pair must be hidden, or they would show goods the mail does not contain.
    for (int position = 1; position <= MailRewardDialog::kCells; ++position)
      EXPECT_EQ(dialog->itemCell(position)->isVisible(), position <= c.pairs) << position;
    EXPECT_EQ(mail(c.id)->getIsGet(), 1) << "opening reads it";
    dialog->removeFromParent();
  }
}

TEST_F(MailScreensTest, AMissingGiftPackShowsNoPairs) {
  // The mail still refers to the pack, but its definition is gone. The dialog must open
  // regardless, with zero pairs and every cell unused.
  runConfig("DELETE FROM TriggerGiftBagInfo WHERE id = 4801");
  MailRewardDialog* dialog = openDialog(kSevenPack);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getPairCount(), 0);
  EXPECT_EQ(runningTimeline(dialog), "TL0");
  EXPECT_FALSE(dialog->itemCell(1)->isVisible());
}

TEST_F(MailScreensTest, AFileWithFourCellsFillsThoseAndNoCellPastThem) {
  // The dialog's file of an older package: four cells, no "TL7".
  std::string file = engine::FileUtils::getInstance()->getStringFromFile("ui/ccb/EmailDialog.ccbi");
  for (int position = 5; position <= 7; ++position) {
    // Removing the binding leaves the node in the file but without a member name, so the dialog
    // cannot find it. The trailing comma goes too, which keeps the surrounding text well formed.
    const std::string binding = "\"member\": \"propCCB" + std::to_string(position) + "\",";
    const size_t at = file.find(binding);
    // Stops the test if the file's layout has changed; erasing at npos would throw.
    ASSERT_NE(at, std::string::npos);
    file.erase(at, binding.size());
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string folder = testing_support::writableDir() + "Resources/ui/ccb/";
  ASSERT_TRUE(files->createDirectory(folder));
  ASSERT_TRUE(files->writeStringToFile(file, folder + "EmailDialog.ccbi"));
  MailRewardDialog* dialog = openDialog(kSevenPack);
  ASSERT_NE(dialog, nullptr);
  // The count describes the mail, not the file, so it stays 7 with four cells. Code that loops up
  // to it has to allow for null cells.
  EXPECT_EQ(dialog->getPairCount(), 7);
  for (int position = 1; position <= 4; ++position)
    EXPECT_TRUE(dialog->itemCell(position)->isVisible()) << position;
  EXPECT_EQ(dialog->itemCell(5), nullptr);
}

TEST_F(MailScreensTest, ASevenSlotPackGrantsAllSevenGoodsAndASingleDialogCloses) {
  struct Granted {
    int goodsId;
    int count;
  };
  // The pack's slots: the shop's pack entries 1 to 7.
  const Granted pack[] = {{3, 5}, {4, 5}, {6, 3}, {501, 10}, {7, 20}};
  PlayerService* player = PlayerService::getInstance();
  const int gold = player->getMoney();
  const int diamonds = player->getDiamond();
  // Amounts owned beforehand, in the order of pack, so the same index serves both below. Comparing
  // differences keeps the test independent of what the sample player owns.
  std::vector<int> before;
  for (const Granted& goods : pack) before.push_back(owned(goods.goodsId));
  MailRewardDialog* dialog = openDialog(kSevenPack);
  ASSERT_NE(dialog, nullptr);
  // Created after the dialog has opened, so it records only what the claim itself posts.
  economy_test::NoticeRecorder notices({"update_mail", "update_mail_tips"});
  dialog->onReceive(nullptr, kTap);
  EXPECT_EQ(player->getMoney(), gold + 20000);
  EXPECT_EQ(player->getDiamond(), diamonds + 100);
  for (size_t i = 0; i < std::size(pack); ++i)
    EXPECT_EQ(owned(pack[i].goodsId), before[i] + pack[i].count) << pack[i].goodsId;
  EXPECT_FALSE(stored(kSevenPack)) << "read and claimed: gone";
  EXPECT_EQ(dialog->getParent(), nullptr);
  // The order matters here as well as the presence: the tips notice comes before the list notice.
  EXPECT_EQ(notices.seen(), (std::vector<std::string>{"update_mail_tips", "update_mail"}));
}

TEST_F(MailScreensTest, ARefusedClaimLeavesASingleDialogOpenAndUnchanged) {
  // No pack has this id, so the claim is refused as a whole, although the mail also carries items
  // of its own.
  runSave("UPDATE Mail SET giftId = 9999 WHERE id = " + std::to_string(kGoldAndDiamonds));
  MailRewardDialog* dialog = openDialog(kGoldAndDiamonds);
  ASSERT_NE(dialog, nullptr);
  dialog->onReceive(nullptr, kTap);
  // Nothing was granted, so the dialog stays, still on the same mail, and the row survives for
  // another try.
  EXPECT_NE(dialog->getParent(), nullptr);
  EXPECT_EQ(dialog->getMail()->getId(), kGoldAndDiamonds);
  EXPECT_TRUE(stored(kGoldAndDiamonds));
}

struct ClaimAllCase {
  const char* name;
  const char* badMail;  // the mail whose gift pack is missing, or null
  // A refused claim counts as a tap too, since the dialog then moves on to the next mail.
  int claims;           // taps on "onReceive" until the dialog closes
  // Only mail 1 brings gold, so this is 5000 unless that mail is the refused one.
  int goldGained;
};

class MailClaimAllTest : public MailScreensTest,
                         public ::testing::WithParamInterface<ClaimAllCase> {};

TEST_P(MailClaimAllTest, OneDialogWalksThroughTheMailsWithGoodsAndClosesAfterTheLast) {
  const ClaimAllCase& c = GetParam();
  // Leaves three mails with goods and one without. Mail 4 must never appear in the dialog.
  runSave("DELETE FROM Mail WHERE id NOT IN (1, 2, 4, 8)");
  if (c.badMail)
    runSave(std::string("UPDATE Mail SET giftId = 9999 WHERE id = ") + c.badMail);
  const int gold = PlayerService::getInstance()->getMoney();
  ASSERT_NE(openScreen(), nullptr);
  screen_->onReceive(nullptr, kTap);
  // The reference keeps the dialog alive after it leaves the scene, so its parent can still be
  // asked for.
  engine::RefPtr<MailRewardDialog> dialog(onlyDialog());
  ASSERT_NE(dialog, nullptr);
  std::vector<int> shown;
  // Stops early if the dialog closes too soon, and the shorter list of ids then fails the
  // comparison below.
  for (int tap = 0; tap < c.claims && dialog->getParent(); ++tap) {
    // Noted before the claim, because claiming moves the dialog on to the next mail.
    shown.push_back(dialog->getMail()->getId());
    dialog->onReceive(nullptr, kTap);
  }
  EXPECT_EQ(shown, (std::vector<int>{kItemThreeOnly, kGrenadesAndStones, kGoldAndDiamonds}));
  EXPECT_EQ(dialog->getParent(), nullptr) << "closed after the last";
  frame();
  EXPECT_TRUE(overlays<MailRewardDialog>().empty());
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold + c.goldGained);
  // A refused mail keeps its goods, so there is still something to claim and the button must
  // remain.
  EXPECT_EQ(MailDao::getInstance()->isCanGetReward(), c.badMail != nullptr);
  EXPECT_EQ(member("receiveControl")->isVisible(), c.badMail != nullptr);
}

// Refusing mail 2 costs no gold and leaves 5000; refusing mail 1 leaves 0. Both still take three
// taps, so a refusal neither ends the walk nor repeats a mail.
INSTANTIATE_TEST_SUITE_P(Mails, MailClaimAllTest,
                         ::testing::Values(ClaimAllCase{"AllGood", nullptr, 3, 5000},
                                           ClaimAllCase{"TheMiddleOneRefused", "2", 3, 5000},
                                           ClaimAllCase{"TheLastOneRefused", "1", 3, 0}),
                         [](const ::testing::TestParamInfo<ClaimAllCase>& info) {
                           return info.param.name;
                         });

TEST_F(MailScreensTest, TheDialogKeepsItsMailThroughAListReload) {
  // A read mail: opening it writes nothing, so nothing but the list, its cell and the dialog
  // holds the record.
  runSave("UPDATE Mail SET isGet = 1 WHERE id = " + std::to_string(kNewestText));
  ASSERT_NE(openScreen(), nullptr);
  MailCell* cell = screen_->mailCellAt(0);
  ASSERT_NE(cell, nullptr);
  cell->onEmail(nullptr, kTap);
  cell->onEmail(nullptr, kTap);
  MailRewardDialog* dialog = onlyDialog();
  ASSERT_NE(dialog, nullptr) << "two quick taps open one dialog";
  // Copied into a string of its own before the reload, so the comparison does not depend on the
  // record that may be freed.
  const std::string title = mail(kNewestText)->getTitle();
  engine::NotificationCenter::getInstance()->postNotification("update_mail");
  engine::NotificationCenter::getInstance()->postNotification("update_mail");
  frame();  // the old lists are let go
  // Autoreleased objects would otherwise linger and hide a missing reference. After this the
  // dialog's own hold is what must keep its record alive.
  engine::AutoreleasePool::getInstance()->clear();
  ASSERT_NE(dialog->getMail(), nullptr);
  EXPECT_EQ(dialog->getMail()->getTitle(), title);
  EXPECT_FALSE(screen_->mailCellAt(0)->isRedDotShown()) << "read and empty";
}

TEST_F(MailScreensTest, DeleteTakesOnlyANewestMailThatIsReadAndEmpty) {
  // Mail 8 is the newer of the two and still has its grenades; mail 4 is read and empty.
  runSave("DELETE FROM Mail WHERE id NOT IN (4, 8)");
  runSave("UPDATE Mail SET isGet = 1");
  ASSERT_NE(openScreen(), nullptr);
  screen_->onDelete(nullptr, kTap);
  // Delete looks at the newest mail alone. It still has goods, so the player gets a message and
  // neither row is touched.
  EXPECT_EQ(presented_.lastMessage(), text("no_mail"));
  EXPECT_TRUE(stored(kItemThreeOnly));
  EXPECT_TRUE(stored(kTextOnly)) << "an older read empty mail is not the one deleted";

  // Taking the grenades away makes the newest mail read and empty, and the same tap now deletes
  // it.
  runSave("UPDATE Mail SET itemId3 = 0 WHERE id = 8");
  screen_->updateMails(nullptr);
  screen_->onDelete(nullptr, kTap);
  EXPECT_FALSE(stored(kItemThreeOnly));
  EXPECT_EQ(screen_->numberOfCellsInTableView(screen_->getTableView()), 1);
  EXPECT_EQ(screen_->mailCellAt(0)->getMail()->getId(), kTextOnly);
}

TEST_F(MailScreensTest, EachFeedbackHintShowsOnlyWhileItsTextIsEmpty) {
  struct Case {
    const char* notification;
    const char* shown;
    const char* hint;
  };
  // Each row names the notification that brings the entered text, the label that shows it and the
  // hint it replaces.
  const Case cases[] = {{"update_qq_number", "contactShowLabel", "contactLabel"},
                        {"update_complaint", "detailsShowLabel", "detailsLabel"}};
  ASSERT_NE(openScreen(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notification);
    post(c.notification, "5551234");
    EXPECT_EQ(label(c.shown), "5551234");
    EXPECT_FALSE(member(c.hint)->isVisible());
    // An empty text must bring the hint back, so hiding it cannot be a one-time step.
    post(c.notification, "");
    EXPECT_EQ(label(c.shown), "");
    EXPECT_TRUE(member(c.hint)->isVisible());
  }
}

TEST_F(MailScreensTest, FeedbackTheFilterRefusesIsNotSentAndASecondWithinAMinuteIsRefused) {
  ASSERT_NE(openScreen(), nullptr);
  screen_->onComplaints(nullptr, kTap);
  // Every one of these must be stopped before sending, with the same message as a refused name.
  for (const char* refused : {"two words", "line\nbreak", "ask_the_admin"}) {
    SCOPED_TRACE(refused);
    post("update_complaint", refused);
    screen_->onSubmit(nullptr, kTap);
    EXPECT_EQ(presented_.lastMessage(), text("RENAME_ERROR"));
  }
  EXPECT_TRUE(transport_.sent().empty());

  post("update_qq_number", "5551234");
  post("update_complaint", "Splendid");
  // The clock has not moved since the refused attempts, so this send also shows that they do not
  // start the one-minute wait.
  screen_->onSubmit(nullptr, kTap);
  ASSERT_EQ(transport_.sent().size(), 1u);
  EXPECT_NE(transport_.sent()[0].find("Splendid"), std::string::npos) << transport_.sent()[0];
  EXPECT_NE(transport_.sent()[0].find("5551234"), std::string::npos) << transport_.sent()[0];
  // One second short of the minute, so the second submit is refused with its own message and the
  // number sent stays at 1.
  GameClock::advanceMillis(59 * 1000);
  screen_->onSubmit(nullptr, kTap);
  EXPECT_EQ(transport_.sent().size(), 1u);
  EXPECT_EQ(presented_.lastMessage(), text("ADVICE_TIME"));
}

TEST_F(MailScreensTest, TheEntriesOpenWithTheirKindAndTheTextShown) {
  struct Case {
    // A pointer to the member function lets one loop run both buttons.
    void (MailLayer::*handler)(engine::Ref*, engine::Control::EventType);
    const char* notification;
    int kind;
  };
  const Case cases[] = {{&MailLayer::onContact, "update_qq_number", EM_EXCHANGEDIALOG_CONTACT},
                        {&MailLayer::onDetails, "update_complaint", EM_EXCHANGEDIALOG_COMPLAINT}};
  ASSERT_NE(openScreen(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Puts a text on the page first, because the entry must open with what is already shown and
    // not blank.
    post(c.notification, "123");
    (screen_.get()->*c.handler)(nullptr, kTap);
    const auto entries = overlays<ExchangeDialog>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front()->getDialogType(), c.kind);
    EXPECT_EQ(entries.front()->getEditBox()->getText(), "123");
    // Removed so that the next round again finds exactly one entry.
    entries.front()->removeFromParent();
  }
}

TEST_F(MailScreensTest, TheButtonsWaitForTheOpeningTimeline) {
  // The mail left is read and empty, so delete would take it at once. Only the opening guard can
  // explain its survival below.
  runSave("DELETE FROM Mail WHERE id != " + std::to_string(kTextOnly));
  // Built by hand, because openScreen() would wait until the guard had cleared.
  screen_ = MailLayer::createInstance();
  ASSERT_NE(screen_, nullptr);
  show(screen_.get());
  frame();
  screen_->onDelete(nullptr, kTap);
  EXPECT_TRUE(stored(kTextOnly)) << "still opening";
  frames(kOpeningFrames);
  screen_->onDelete(nullptr, kTap);
  EXPECT_FALSE(stored(kTextOnly));
}

TEST_F(MailScreensTest, ThePageButtonsSwitchPagesAndThePressedOneIsDisabled) {
  ASSERT_NE(openScreen(), nullptr);
  auto* mails = dynamic_cast<engine::ControlButton*>(member("messageControl"));
  auto* feedback = dynamic_cast<engine::ControlButton*>(member("complaintsControl"));
  // The mail page is the one shown at first, so its button starts disabled.
  EXPECT_FALSE(mails->isEnabled());
  EXPECT_TRUE(feedback->isEnabled());
  screen_->onComplaints(nullptr, kTap);
  // The page is identified by its timeline: TL_3 for feedback, TL_2 for the mails.
  EXPECT_EQ(runningTimeline(screen_.get()), "TL_3");
  EXPECT_TRUE(mails->isEnabled());
  EXPECT_FALSE(feedback->isEnabled());
  screen_->onMessage(nullptr, kTap);
  EXPECT_EQ(runningTimeline(screen_.get()), "TL_2");
  EXPECT_FALSE(mails->isEnabled());
}

TEST_F(MailScreensTest, TheCurrencyButtonsOpenTheirMallPageOverTheScreen) {
  struct Case {
    void (MailLayer::*handler)(engine::Ref*, engine::Control::EventType);
    int page;
  };
  const Case cases[] = {{&MailLayer::onMoney, 1}, {&MailLayer::onDiamonds, 2}};
  ASSERT_NE(openScreen(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    (screen_.get()->*c.handler)(nullptr, kTap);
    // The mall is a child of the mail screen, found by name, and not an overlay on the scene.
    auto* mall = dynamic_cast<MallDialog*>(screen_->getChildByName(MallDialog::kOverlayName));
    ASSERT_NE(mall, nullptr);
    EXPECT_EQ(mall->getPage(), c.page);
    EXPECT_FALSE(member("moneyControl")->isVisible()) << "the mall holds the top bar";
    mall->removeFromParent();
    // The screen gets its top bar back by the next frame after the mall is removed.
    frame();
    EXPECT_TRUE(member("moneyControl")->isVisible()) << "given back";
  }
}

}  // namespace
