// The mailbox on the sample inbox: reading, deleting, claiming items or a gift pack (the claim
// recorded together with the grant, so that no mail pays twice and a claim that cannot be
// recorded pays nothing), the red dots, and the feedback request with its 60-second guard.
#include "Dao/MailDao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Model/Net/Advice.h"
#include "Model/Net/IntBaseNet.h"
#include "Model/Net/Mail.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/RecordingPresenters.h"
#include "support/RecordingTransport.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

// The sample inbox.
constexpr int kGoldAndDiamonds = 1;   // items 1 and 2: 5000 gold, 50 diamonds; unread
constexpr int kItemsOneAndThree = 2;  // item 1: 2 grenades, item 3: 5 stones 501; unread
constexpr int kGiftPack = 3;  // pack 5001 -> 6002: 20000 gold, 100 diamonds, 5 grenades; unread
constexpr int kTextOnly = 4;  // read, no goods
constexpr int kReadWithGoods = 5;  // read, 3 blood bags

// Looks up the shown text by its key, so the expectations follow the language table instead of
// repeating its wording.
std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// Fixture over the shared MailDao and PlayerService. The two recorders are members, and gtest
// builds a new fixture for each test, so messages and requests are captured per test.
class MailDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mails = MailDao::getInstance();
    player = PlayerService::getInstance();
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Fetches the inbox again on each call and searches it by id, so a test that has changed the row
  // by SQL calls this afterwards. The id must exist: a missing one yields null, which the tests
  // pass on unchecked.
  static Mail* mail(int id) {
    for (ModelBase* record : MailDao::getInstance()->getAllMail()) {
      if (static_cast<Mail*>(record)->getId() == id)
        return static_cast<Mail*>(record);
    }
    // A fatal ASSERT cannot be used in a function that returns a value, hence the recorded failure
    // followed by null.
    ADD_FAILURE() << "no mail " << id;
    return nullptr;
  }
  // Counts the row in the save by SQL, so it does not depend on any mail object still held in
  // memory.
  static bool stored(int id) {
    return saveInt("SELECT count(*) FROM Mail WHERE id = " + std::to_string(id)) == 1;
  }
  // Reads the first goods slot from the save. It is 0 once a claim has emptied the mail.
  static int storedItem1(int id) {
    return saveInt("SELECT itemId1 FROM Mail WHERE id = " + std::to_string(id));
  }
  static int owned(int goodsId) { return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId); }

  // Delivers the server's answer to the pending feedback.
  static void answerFeedback(int value) {
    // Plays the server: the answer is queued as the JSON text of an addAdvice response and then
    // executed. Value 1 leads to the success text and value 0 to the failure text.
    CommandService* service = CommandService::getInstance();
    service->addexecuteCommand(R"({"responseMsg":{"command":"addAdvice","data":{"value":)" +
                               std::to_string(value) + "}}}");
    service->executeCommand(0);
  }

  MailDao* mails = nullptr;
  PlayerService* player = nullptr;
  testing_support::RecordingPresenters presented;
  testing_support::RecordingTransport transport;
};

TEST_F(MailDaoTest, TheInboxIsListedNewestFirst) {
  std::vector<int> ids;
  for (ModelBase* record : mails->getAllMail()) ids.push_back(static_cast<Mail*>(record)->getId());
  // 7, 8 and 6 are the mail screen's samples of today.
  EXPECT_EQ(ids, (std::vector<int>{7, 8, 6, kGiftPack, kItemsOneAndThree, kGoldAndDiamonds,
                                   kTextOnly, kReadWithGoods}));
}

TEST_F(MailDaoTest, ReadingMarksAnUnreadMailOnceAndTellsTheScreens) {
  economy_test::NoticeRecorder notices({"update_mail_tips"});
  mails->readMail(mail(kItemsOneAndThree));
  // This read and the next must do nothing, since mail 2 has just been read and mail 4 is read in
  // the sample. Three calls therefore leave a single notice.
  mails->readMail(mail(kItemsOneAndThree));
  mails->readMail(mail(kTextOnly));

  EXPECT_EQ(saveInt("SELECT isGet FROM Mail WHERE id = 2"), 1);
  EXPECT_EQ(notices.seen(), std::vector<std::string>{"update_mail_tips"});
}

TEST_F(MailDaoTest, AReadMailWithItemsOneAndThreeGrantsThoseTwoAndIsDeleted) {
  // Holdings are taken as baselines and compared by difference, so the test does not depend on
  // what the sample player owns.
  const int grenades = owned(GoodsDao::kGrenade);
  const int stones = owned(GoodsDao::kFirstStone);
  const int gold = player->getMoney();
  Mail* supplies = mail(kItemsOneAndThree);
  // Reading first is what lets the claim delete the row; the claim of an unread mail keeps its
  // row, emptied.
  mails->readMail(supplies);

  EXPECT_TRUE(mails->getReward(supplies));

  EXPECT_EQ(owned(GoodsDao::kGrenade), grenades + 2);
  EXPECT_EQ(owned(GoodsDao::kFirstStone), stones + 5);
  // Gold must not move: the mail fills slots 1 and 3, and neither holds gold.
  EXPECT_EQ(player->getMoney(), gold);
  EXPECT_FALSE(stored(kItemsOneAndThree));
  EXPECT_EQ(presented.lastMessage(), text("LINGQU"));
}

TEST_F(MailDaoTest, AGiftPackMailGrantsThePackItNames) {
  const int gold = player->getMoney();
  const int diamonds = player->getDiamond();
  const int grenades = owned(GoodsDao::kGrenade);
  // This mail names pack 5001 instead of listing goods, so the claim has to go from the pack to
  // its contents: 20000 gold, 100 diamonds and 5 grenades.
  Mail* gift = mail(kGiftPack);
  mails->readMail(gift);

  EXPECT_TRUE(mails->getReward(gift));

  EXPECT_EQ(player->getMoney(), gold + 20000);
  EXPECT_EQ(player->getDiamond(), diamonds + 100);
  EXPECT_EQ(owned(GoodsDao::kGrenade), grenades + 5);
  EXPECT_FALSE(stored(kGiftPack));
}

TEST_F(MailDaoTest, AClaimReportsItsRewardAndItsDiamondsOnlyWhenItIsRecorded) {
  AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
  Mail* gift = mail(kGiftPack);
  mails->readMail(gift);
  // The refusal starts after the read, because reading writes the Mail table as well.
  write_fixtures::refuseWrites("Mail");
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the claim is not saved; nothing is granted");
  // Drops the host calls made so far, so that the checks below see only what the claims report.
  economy_test::clearHostCalls();
  EXPECT_FALSE(mails->getReward(gift));
  EXPECT_FALSE(economy_test::analyticsReceived("onEventNew 395000 \"mail_reward,5001,,\""));
  write_fixtures::allowWrites("Mail");

  // The same mail object is claimed again. This succeeds only if the refused claim left its
  // contents in place.
  EXPECT_TRUE(mails->getReward(gift));
  // The 100 is the pack's diamond amount.
  EXPECT_TRUE(economy_test::analyticsReceived("onEvent 10 \"100\" 2"));
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 395000 \"mail_reward,5001,,\""));
  AnalyticsReporter::registerPresenter(nullptr);
}

TEST_F(MailDaoTest, AMailWhosePackIsMissingIsLeftAsItIs) {
  // No pack 777 exists. The mail is marked read as well, so an unread state cannot be what keeps
  // it from being deleted.
  runSave("UPDATE Mail SET giftId = 777, isGet = 1 WHERE id = 3");
  const int gold = player->getMoney();
  Mail* gift = mail(kGiftPack);

  EXPECT_FALSE(mails->getReward(gift));

  // Both the object and the row must keep the pack number, so that the claim could still be made
  // if the pack turned up.
  EXPECT_EQ(gift->getGiftId(), 777);
  EXPECT_EQ(saveInt("SELECT giftId FROM Mail WHERE id = 3"), 777);
  EXPECT_EQ(player->getMoney(), gold);
}

TEST_F(MailDaoTest, AMailWhosePackEntriesCannotBeReadIsLeftAsItIs) {
  testing_support::expectErrorLog("no such table: GiftBagItemsInfo");
  // Here pack 5001 itself exists, but the query for its entries fails. A failed query must not
  // pass for an empty pack, or the mail would be used up for nothing. The ASSERT stops the test if
  // the table is still there, since the claim would then go through.
  ASSERT_TRUE(
      DataBaseService::getInstance()->execSql("DROP TABLE GiftBagItemsInfo", false, true, false));
  const int gold = player->getMoney();
  Mail* gift = mail(kGiftPack);
  mails->readMail(gift);

  EXPECT_FALSE(mails->getReward(gift));

  EXPECT_TRUE(stored(kGiftPack));
  EXPECT_EQ(saveInt("SELECT giftId FROM Mail WHERE id = 3"), 5001);
  EXPECT_EQ(player->getMoney(), gold);
}

TEST_F(MailDaoTest, AnEmptyMailClaimsNothingAndIsDeletedOnlyOnceRead) {
  Mail* notice = mail(kTextOnly);
  // A claim without goods returns false and does not delete the mail, although this one is already
  // read.
  EXPECT_FALSE(mails->getReward(notice));
  EXPECT_TRUE(stored(kTextOnly));

  runSave("UPDATE Mail SET isGet = 0 WHERE id = 4");
  // Fetched again after the SQL update, so that the object carries the unread state.
  Mail* unread = mail(kTextOnly);
  EXPECT_FALSE(mails->deleteMail(unread)) << "unread";
  EXPECT_FALSE(mails->deleteMail(mail(kReadWithGoods))) << "still carrying goods";
  // Reading removes the one obstacle left for this mail, so the same delete that was refused above
  // now succeeds.
  mails->readMail(unread);
  EXPECT_TRUE(mails->deleteMail(unread));
  EXPECT_FALSE(stored(kTextOnly));
}

TEST_F(MailDaoTest, AnUnreadMailKeepsItsRowEmptiedAndPaysOnlyOnce) {
  const int gold = player->getMoney();
  Mail* welcome = mail(kGoldAndDiamonds);

  // The claim counts as made although the row stays. What prevents a second payment is that the
  // goods are cleared, not that the mail is gone.
  EXPECT_TRUE(mails->getReward(welcome)) << "its delete is refused: it is unread";
  // The first repeat uses the object just claimed, and the next one a mail fetched anew. Both must
  // be empty, or one of the two ways would pay again.
  EXPECT_FALSE(mails->getReward(welcome));
  EXPECT_FALSE(mails->getReward(mail(kGoldAndDiamonds))) << "read again from the save";

  EXPECT_EQ(player->getMoney(), gold + 5000);
  EXPECT_TRUE(stored(kGoldAndDiamonds));
  EXPECT_EQ(storedItem1(kGoldAndDiamonds), 0);
  // Once read, the emptied mail meets both conditions for a delete: it is read and carries
  // nothing.
  mails->readMail(welcome);
  EXPECT_TRUE(mails->deleteMail(welcome));
}

TEST_F(MailDaoTest, AClaimThatCannotBeRecordedGrantsNothing) {
  struct Case {
    const char* what;
    const char* refusal;  // SQL that makes the record fail
  };
  // Each trigger breaks a different write of the claim: one the update that empties the mail, the
  // other the delete of the read mail. In both cases the goods must still be in the row
  // afterwards.
  const Case cases[] = {
      {"the emptied mail is not saved",
       "CREATE TRIGGER refuse_update BEFORE UPDATE ON Mail BEGIN SELECT RAISE(ABORT, 'refused'); "
       "END"},
      {"the read mail is not deleted",
       "CREATE TRIGGER refuse_delete BEFORE DELETE ON Mail BEGIN SELECT RAISE(ABORT, 'refused'); "
       "END"},
  };
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("is not deleted");
  testing_support::expectErrorLog("the claim is not saved; nothing is granted");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Marks the mail read so that the claim reaches the delete. This has to come before the
    // trigger is created, since refuse_update would refuse this statement too.
    runSave("UPDATE Mail SET isGet = 1 WHERE id = 2");
    const int grenades = owned(GoodsDao::kGrenade);
    Mail* supplies = mail(kItemsOneAndThree);
    runSave(c.refusal);

    EXPECT_FALSE(mails->getReward(supplies));

    EXPECT_EQ(owned(GoodsDao::kGrenade), grenades);
    // A failed claim must put the object back as well. If it stayed emptied, the player could not
    // claim again from the open mail.
    EXPECT_EQ(supplies->getItemId1(), GoodsDao::kGrenade) << "the mail in memory is as it was";
    EXPECT_EQ(storedItem1(kItemsOneAndThree), GoodsDao::kGrenade);
    // Only one of the two triggers exists in each pass, hence IF EXISTS. Both must be gone before
    // the next pass updates the table and before the final claim.
    runSave("DROP TRIGGER IF EXISTS refuse_update");
    runSave("DROP TRIGGER IF EXISTS refuse_delete");
  }
  EXPECT_TRUE(mails->getReward(mail(kItemsOneAndThree))) << "once the save takes it";
  EXPECT_FALSE(stored(kItemsOneAndThree));
}

TEST_F(MailDaoTest, AClaimRefusedByTheFixtureGrantsNothing) {
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the claim is not saved; nothing is granted");
  const int gold = player->getMoney();
  Mail* welcome = mail(kGoldAndDiamonds);
  // The mail is unread here, so the write that fails is the one that empties it; no delete is
  // needed to make the claim fail.
  write_fixtures::refuseWrites("Mail");

  EXPECT_FALSE(mails->getReward(welcome));

  EXPECT_EQ(player->getMoney(), gold);
  // The slot still names gold, so the 5000 can be claimed later.
  EXPECT_EQ(storedItem1(kGoldAndDiamonds), GoodsDao::kGold);
}

TEST_F(MailDaoTest, TheRedDotShowsAReadMailThatStillCarriesGoods) {
  // Mail 5 is read, so with the others gone its goods alone can light the dots.
  runSave("DELETE FROM Mail WHERE id != 5");
  EXPECT_TRUE(mails->isMailNoRead());
  EXPECT_TRUE(mails->isCanGetReward());

  // Claiming a read mail deletes it. The inbox is then empty and both dots go out.
  EXPECT_TRUE(mails->getReward(mail(kReadWithGoods)));

  EXPECT_FALSE(mails->isMailNoRead());
  EXPECT_FALSE(mails->isCanGetReward());
}

TEST_F(MailDaoTest, TheRedDotShowsAnUnreadMailWithoutGoods) {
  runSave("DELETE FROM Mail WHERE id != 4");
  // Mail 4 carries no goods, so making it unread separates the two checks: isMailNoRead answers to
  // unread mails and to goods, isCanGetReward to goods alone.
  runSave("UPDATE Mail SET isGet = 0");
  EXPECT_TRUE(mails->isMailNoRead());
  EXPECT_FALSE(mails->isCanGetReward());
}

TEST_F(MailDaoTest, FeedbackIsSentAtMostOnceInSixtySeconds) {
  CommandService* requests = CommandService::getInstance();
  // The guard is measured on the game clock, so the test moves time itself instead of waiting.
  GameClock::setFixedMillis(1767225600000);
  AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
  economy_test::clearHostCalls();

  // Empty content is turned down before the guard starts: the next feedback goes out at the same
  // instant.
  EXPECT_FALSE(mails->commitMail("me@example.org", ""));
  EXPECT_EQ(presented.lastMessage(), text("ADVICE_NO_CONTENT"));
  EXPECT_TRUE(mails->commitMail("me@example.org", "The third boss is too hard"));
  // Exactly 60 s is still too early; the guard opens only after more than 60 s.
  GameClock::advanceMillis(60 * 1000);
  EXPECT_FALSE(mails->commitMail("me@example.org", "Again, 60 s later"));
  EXPECT_EQ(presented.lastMessage(), text("ADVICE_TIME"));
  // Now 61 s after the first feedback. Since the next one passes, the try refused at 60 s did not
  // restart the wait.
  GameClock::advanceMillis(1000);
  // The contact may be empty; only the content is required.
  EXPECT_TRUE(mails->commitMail("", "Again, 61 s after the first"));

  // Four attempts, two requests. The ASSERT also protects the index on the next line.
  ASSERT_EQ(transport.sent().size(), 2u);
  const std::string& first = transport.sent()[0];
  // A sent request is the action name, a '#' and the serialized body. The prefix is checked first
  // because the body is cut off at its length.
  const std::string prefix = "addAdvice.action#";
  ASSERT_EQ(first.compare(0, prefix.size(), prefix), 0) << first;
  auto advice = engine::makeRef<Advice>();
  ASSERT_TRUE(advice->deSerialize(first.substr(prefix.size())));
  EXPECT_EQ(advice->getContact(), "me@example.org");
  EXPECT_EQ(advice->getContentDetail(), "The third boss is too hard");
  const HttpData* pending = requests->getPending("addAdvice");
  ASSERT_NE(pending, nullptr);
  EXPECT_FALSE(pending->getQueue());
  EXPECT_FALSE(pending->getAsyn());
  // The count must match the two requests sent, so neither refused attempt left an event.
  const std::vector<std::string> calls = economy_test::analytics();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "onEventNew 396000 \"mail_send,0,,\""), 2)
      << "one event per feedback sent";
  AnalyticsReporter::registerPresenter(nullptr);
}

TEST_F(MailDaoTest, TheAnswerToAFeedbackIsShown) {
  // One day after the clock of the test above, well past any 60-second wait begun there.
  GameClock::setFixedMillis(1767312000000);
  ASSERT_TRUE(mails->commitMail("", "Thanks"));
  answerFeedback(1);
  EXPECT_EQ(presented.lastMessage(), text("ADVICESUCCESS"));
  // 61 s takes the second feedback past the guard. It is needed because the failure answer has to
  // belong to a feedback that was sent.
  GameClock::advanceMillis(61 * 1000);
  ASSERT_TRUE(mails->commitMail("", "Thanks again"));
  answerFeedback(0);
  EXPECT_EQ(presented.lastMessage(), text("ADVICEFAILD"));
}

}  // namespace
