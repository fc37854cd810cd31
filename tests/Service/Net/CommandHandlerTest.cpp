// The reply handlers write what the server sent into the databases, each list checked whole
// before anything is written, and the poll asks the server at most once in 15 minutes.
#include "Service/Net/CommandHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/SwitchsDao.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Base/ModelBase.h"
#include "Model/Config/SwitchsInfo.h"
#include "Model/Net/ArrayBaseNet.h"
#include "Model/Net/IntBaseNet.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/SwitchsInfoFinder.h"
#include "Service/Net/CommandService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "support/RecordingTransport.h"

namespace {

// These tests hand CommandHandler lists of records, or reply texts that pass through
// CommandService, and then read the database tables and the recorded requests. A reply text
// reaches the handler only while a request for its command is pending, whereas a direct call to a
// response method needs none. Getting the handler sends its first poll, so tests that compare sent
// requests clear the transport afterwards. Time moves only when a test advances the fixed clock.
// Table contents can also sit in DataBaseCache, so a test that changes rows by SQL drops the
// cached table before the handler reads it.
constexpr int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC
// The four queued commands travel as one request, joined by commas in the order they were queued.
// The comparison is by exact text, so a changed order fails the test.
constexpr const char* kBatch =
    R"(findInfos.action#{"value":"findNoticeInfo,findNoticeItemInfo,findSwitchs,findRoulettes"})";

// A list reply as the request layer makes it: its records in "value".
class SwitchList : public ModelBase {
 public:
  // The property ties the name "value" to the address of the member, which lets the handler find
  // the list through a plain ModelBase pointer.
  SwitchList() { setProperty("value", DataType::MODEL_ARRAY, &value, SwitchsInfo::CLAZZ); }
  void add(int id, const std::string& text) {
    auto* row = new SwitchsInfo();
    row->setId(id);
    row->setSwitchs(text);
    value.pushBack(row);
    // This gives up the reference that came with new; the list keeps its own.
    row->release();
  }
  ModelArray value;
};

int infoInt(const std::string& sql) {
  // The first flag selects the database: true here for the configuration tables such as NoticeInfo
  // and SwitchsInfo, false in saveInt for the player's tables such as Mail.
  return DataBaseService::getInstance()->findByAggregate(sql, true, false);
}

int saveInt(const std::string& sql) {
  return DataBaseService::getInstance()->findByAggregate(sql, false, false);
}

class CommandHandlerTest : public ::testing::Test {
 protected:
  // With a fixed clock, the poll interval and the time-out can be tested to the millisecond.
  void SetUp() override { GameClock::setFixedMillis(kStart); }
  void TearDown() override {
    engine::AutoreleasePool::getInstance()->clear();
    // The fixed time is global state and would otherwise carry over into tests that run later.
    GameClock::useSystemClock();
  }

  // A list of the element class read from the records' JSON ("[{...}, {...}]").
  static ModelBase* list(const char* elementClass, const std::string& records) {
    // The list type is found by name, the prefix followed by the element class, and the records
    // are wrapped as its "value". The check below is an EXPECT because a gtest ASSERT cannot be
    // used in a function that returns a value.
    auto* made = ClassFactory::getInstance()->getClassByName<ModelBase>(
        std::string(ArrayBaseNet::kNamePrefix) + elementClass);
    EXPECT_TRUE(made && made->deSerialize(R"({"value":)" + records + "}")) << records;
    return made;
  }
  static std::string notice(int type) {
    // Each notice is written with id 0. The stored rows are numbered from 1 in list order, which
    // is why tests look for the first record under id 1.
    return R"({"id":0,"c_desc":"","titleDesc":"T","noticeType":)" + std::to_string(type) +
           R"(,"buttonText":"","startTime":"","endTime":"","isShowLimit":1})";
  }
  static std::string mail(int id) {
    return R"({"id":)" + std::to_string(id) +
           R"(,"mailContent":"c","title":"t","giftId":0,"itemId1":1,"itemCount1":100,"itemId2":0,)"
           R"("itemCount2":0,"itemId3":0,"itemCount3":0,"itemId4":0,"itemCount4":0,"isGet":0,)"
           R"("time":0})";
  }
  static void dispatch(const std::string& text) {
    // The text is only queued here; executeCommand matches it to a pending request and runs the
    // callbacks before it returns.
    CommandService::getInstance()->addexecuteCommand(text);
    CommandService::getInstance()->executeCommand(0);
  }
  // Row 2 of the DataBase table counts the server updates that were carried out.
  static int updateCount() { return saveInt("SELECT version FROM DataBase WHERE id = 2"); }
  static std::string switchText(int id) {
    // This reads through the finder and so may be answered from the cache, while infoInt asks the
    // database by SQL. The update tests need both views.
    const SwitchsInfo* row = SwitchsInfoFinder::byId(id).record();
    return row ? row->getSwitchs() : "<none>";
  }

  // As a member it is built before the test body runs, so it also records the poll that is sent
  // when a test first gets the handler.
  testing_support::RecordingTransport transport;
};

TEST_F(CommandHandlerTest, ReceivedSwitchesReplaceTheKnownOnesAndUnknownIdsAreIgnored) {
  auto reply = engine::makeRef<SwitchList>();
  reply->add(2, "3");
  reply->add(7, "1");
  // An unknown id is skipped and the rest of the list still applies, unlike the notice, item and
  // roulette lists, where one bad record refuses everything.
  reply->add(99999, "5");
  CommandHandler::getInstance()->responseSwitchs(reply.get());

  SwitchsDao* switches = SwitchsDao::getInstance();
  EXPECT_EQ(switches->getSwitchValueById(2), 3);
  EXPECT_EQ(switches->getSwitchValueById(7), 1);
  EXPECT_EQ(DataBaseService::getInstance()->findByAggregate(
                "SELECT COUNT(*) FROM SwitchsInfo WHERE id = 99999", true, false),
            0);
}

TEST_F(CommandHandlerTest, AReplyWithoutAListChangesNothing) {
  CommandHandler* handler = CommandHandler::getInstance();
  handler->responseSwitchs(nullptr);
  // A plain ModelBase has no "value" property, so the handler finds no list in it.
  auto other = engine::makeRef<ModelBase>();
  handler->responseSwitchs(other.get());
  EXPECT_EQ(SwitchsDao::getInstance()->getSwitchValueById(2), 0);
}

TEST_F(CommandHandlerTest, ThePollAsksOnceInFifteenMinutes) {
  CommandHandler* handler = CommandHandler::getInstance();  // its first poll
  EXPECT_EQ(transport.sent(), (std::vector<std::string>{R"(updateDB.action#{"value":0})", kBatch}));
  transport.clear();

  // Exactly the interval is not enough, as the comparison is strict; one millisecond more starts
  // the next poll. That poll sends two requests, the update query and the batch.
  GameClock::advanceMillis(CommandHandler::kPollIntervalMillis);
  handler->netLogic(0);
  EXPECT_TRUE(transport.sent().empty());

  GameClock::advanceMillis(1);
  handler->netLogic(0);
  EXPECT_EQ(transport.sent().size(), 2u);
}

TEST_F(CommandHandlerTest, NothingIsKeptAfterFivePolls) {
  CommandHandler* handler = CommandHandler::getInstance();
  // Getting the handler was the first poll, so the four rounds of this loop make five.
  for (int poll = 1; poll < 5; ++poll) {
    GameClock::advanceMillis(CommandHandler::kPollIntervalMillis + 1);
    handler->netLogic(0);
  }
  CommandService* service = CommandService::getInstance();
  // Five are pending from the last poll: updateDB and the four commands of the batch. Older ones
  // are long past the time-out when the same command comes again, so they are replaced and do not
  // pile up.
  EXPECT_EQ(service->pendingCount(), 5u) << "each poll replaced the last one's requests";
  GameClock::advanceMillis(CommandService::kTimeoutMillis + 1);
  service->executeCommand(0);
  EXPECT_EQ(service->pendingCount(), 0u);
  EXPECT_EQ(service->queuedCount(), 0u);
}

TEST_F(CommandHandlerTest, AReplyToThePollUpdatesTheSwitchesThroughTheDispatch) {
  // The handler is fetched only for its first poll, which leaves findSwitchs pending. Without that
  // the reply below would match no request.
  static_cast<void>(CommandHandler::getInstance());
  dispatch(R"({"responseMsg":[{"command":"findSwitchs","data":{"value":[)"
           R"({"id":2,"switchs":"4","type":1,"name":"gift pack type"}]}}]})");
  EXPECT_EQ(SwitchsDao::getInstance()->getSwitchValueById(2), 4);
  // The first reply ended the request, so this one finds nothing pending and its 5 is not written.
  dispatch(R"({"responseMsg":[{"command":"findSwitchs","data":{"value":[)"
           R"({"id":2,"switchs":"5","type":1,"name":"gift pack type"}]}}]})");
  EXPECT_EQ(SwitchsDao::getInstance()->getSwitchValueById(2), 4) << "the poll was answered once";
}

TEST_F(CommandHandlerTest, ANoticeListReplacesTheNoticesAndEndsOnlyActivitiesThatWereStored) {
  struct Case {
    const char* what;
    bool exchangeStored;
    int replyType;
    int itemsLeft;
  };
  // The exchange is notice type 7. Its items are taken away only when 7 was stored and the reply
  // lacks it, as in the first case, where 5 items become 0. When 7 was never stored, or comes
  // again, all 5 stay.
  const Case cases[] = {
      {"the exchange was stored and the reply drops it", true, 6, 0},
      {"the exchange was never stored", false, 6, 5},
      {"the reply keeps the exchange", true, 7, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        std::string("DELETE FROM NoticeInfo; INSERT INTO NoticeInfo (id, noticeType) VALUES ") +
            (c.exchangeStored ? "(1, 7), (2, 6)" : "(1, 6)"),
        false, true, false));
    // The rows were just changed by SQL, which a cached copy of the table would not show.
    DataBaseCache::getInstance()->dropTable("NoticeInfo");
    GoodsDao* goods = GoodsDao::getInstance();
    // The amount is a change and not a new total: after the first case leaves 0 items this adds 5,
    // and after the second leaves 5 it adds 0.
    goods->setPlayerProps(CommandHandler::kExchangeItem,
                          5 - goods->getPlayerPropsNumById(CommandHandler::kExchangeItem), true);
    ASSERT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(CommandHandler::kExchangeItem), 5);

    CommandHandler::getInstance()->responseNotice(
        list("NoticeInfo", "[" + notice(c.replyType) + "," + notice(10) + "]"));

    EXPECT_EQ(infoInt("SELECT COUNT(*) FROM NoticeInfo"), 2);
    EXPECT_EQ(infoInt("SELECT noticeType FROM NoticeInfo WHERE id = 1"), c.replyType);
    EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(CommandHandler::kExchangeItem),
              c.itemsLeft);
  }
}

TEST_F(CommandHandlerTest, ASevenDayActivityThatEndsForgetsItsDays) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  ASSERT_TRUE(dictionary->setValue(1, "sevenDayItem_3", true));
  // Type 6 is stored and the reply below brings only type 10, so the seven-day activity ends and
  // its saved day has to read 0 again.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "DELETE FROM NoticeInfo; INSERT INTO NoticeInfo (id, noticeType) VALUES (1, 6)", false, true,
      false));
  DataBaseCache::getInstance()->dropTable("NoticeInfo");

  CommandHandler::getInstance()->responseNotice(list("NoticeInfo", "[" + notice(10) + "]"));

  EXPECT_EQ(dictionary->findIntValue("sevenDayItem_3"), 0);
}

TEST_F(CommandHandlerTest, OneBadRecordRefusesTheWholeList) {
  const int notices = infoInt("SELECT COUNT(*) FROM NoticeInfo");
  const int slots = infoInt("SELECT COUNT(*) FROM RouletteInfo");
  const int items = infoInt("SELECT COUNT(*) FROM NoticeItemInfo");
  CommandHandler* handler = CommandHandler::getInstance();

  // In each of the three lists the first record is valid and the second is not: a notice type 99,
  // a goodsId 424242, an item count of -3. Writing records while still checking them would leave
  // the first one behind.
  handler->responseNotice(list("NoticeInfo", "[" + notice(10) + "," + notice(99) + "]"));
  handler->responseRoulettes(
      list("RouletteInfo",
           R"([{"id":1,"name":"a","goodsId":1,"goodsCount":5,"probability":1,"rare":0},)"
           R"({"id":2,"name":"b","goodsId":424242,"goodsCount":5,"probability":1,"rare":0}])"));
  handler->responseNoticeItem(list(
      "NoticeItemInfo",
      R"([{"id":900,"noticeType":7,"itemId":1,"itemNum":1,"needItemId":2,"exchangeNum":1,"type":1},)"
      R"({"id":901,"noticeType":7,"itemId":1,"itemNum":-3,"needItemId":2,"exchangeNum":1,"type":1}])"));

  EXPECT_EQ(infoInt("SELECT COUNT(*) FROM NoticeInfo"), notices);
  // The table holds one notice of type 10 from the start, so a count of 1 shows that the valid
  // record was not added beside it.
  EXPECT_EQ(infoInt("SELECT COUNT(*) FROM NoticeInfo WHERE noticeType = 10"), 1);
  EXPECT_EQ(infoInt("SELECT COUNT(*) FROM RouletteInfo"), slots);
  EXPECT_EQ(infoInt("SELECT COUNT(*) FROM NoticeItemInfo"), items);
}

TEST_F(CommandHandlerTest, NoticeItemsUpdateTheirRowsOrBecomeNewOnesAndSlotsReplaceTheRoulette) {
  CommandHandler* handler = CommandHandler::getInstance();
  // Item ids from the server are kept: 105 overwrites the row with that id and 900 becomes a new
  // one.
  handler->responseNoticeItem(list(
      "NoticeItemInfo",
      R"([{"id":105,"noticeType":7,"itemId":811,"itemNum":2,"needItemId":702,"exchangeNum":3,"type":2},)"
      R"({"id":900,"noticeType":7,"itemId":1,"itemNum":1,"needItemId":2,"exchangeNum":1,"type":3}])"));
  handler->responseRoulettes(
      list("RouletteInfo",
           R"([{"id":8,"name":"gold","goodsId":1,"goodsCount":500,"probability":60,"rare":0},)"
           R"({"id":9,"name":"box","goodsId":810,"goodsCount":1,"probability":40,"rare":1}])"));

  EXPECT_EQ(infoInt("SELECT itemId FROM NoticeItemInfo WHERE id = 105"), 811);
  EXPECT_EQ(infoInt("SELECT exchangeNum FROM NoticeItemInfo WHERE id = 105"), 3);
  EXPECT_EQ(infoInt("SELECT type FROM NoticeItemInfo WHERE id = 900"), 3);
  EXPECT_EQ(infoInt("SELECT COUNT(*) FROM RouletteInfo"), 2);
  // Slots are renumbered from 1 in list order, so the record sent with id 9 is found under id 2.
  EXPECT_EQ(infoInt("SELECT goodsId FROM RouletteInfo WHERE id = 2"), 810);
}

TEST_F(CommandHandlerTest, AServerUpdateIsCommittedCountedAndSeenPastTheCache) {
  EXPECT_EQ(switchText(2), "0");  // cached now
  // The # ends a statement inside updateString, so one update can hold several.
  CommandHandler::getInstance()->responseUpdateSql(list(
      "UpdateSQL",
      R"([{"updateCode":1,"updateString":"UPDATE SwitchsInfo SET switchs = '9' WHERE id = 2#"}])"));
  // The old value was read into the cache above, so '9' appears here only if the update also made
  // the cache give up its copy.
  EXPECT_EQ(switchText(2), "9");
  EXPECT_EQ(updateCount(), 1);
}

TEST_F(CommandHandlerTest, ARefusedServerUpdateKeepsTableCountAndCacheAndStopsTheList) {
  EXPECT_EQ(switchText(2), "0");  // cached now
  struct Case {
    const char* what;
    const char* sql;
  };
  // The first and third cases begin with a statement that would succeed alone and set switch 2 to
  // '7'. The update has to be undone or refused as a whole, so the value stays '0'. Each case
  // leaves everything unchanged, so all can share the same expectations.
  const Case cases[] = {
      {"a schema change",
       "UPDATE SwitchsInfo SET switchs = '7' WHERE id = 2#DROP TABLE SwitchsInfo"},
      {"another file", "ATTACH DATABASE 'x.db' AS x"},
      {"a statement that fails",
       "UPDATE SwitchsInfo SET switchs = '7' WHERE id = 2#UPDATE Nope SET a = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CommandHandler::getInstance()->responseUpdateSql(list(
        "UpdateSQL",
        std::string(R"([{"updateCode":1,"updateString":")") + c.sql +
            R"("},{"updateCode":2,"updateString":"UPDATE SwitchsInfo SET switchs = '8' WHERE id = 7"}])"));
    // The SQL count looks at the table itself and the next line at the value the finder gives.
    // Checking just one could hide a difference between table and cache.
    EXPECT_EQ(infoInt("SELECT COUNT(*) FROM SwitchsInfo WHERE id = 2 AND switchs = '0'"), 1);
    EXPECT_EQ(switchText(2), "0");
    EXPECT_EQ(switchText(7), "0") << "the list stops at the refused update";
    EXPECT_EQ(updateCount(), 0);
  }
}

TEST_F(CommandHandlerTest, MailsWaitForTheirConfirmationAndAReplyMeanwhileIsIgnored) {
  CommandHandler* handler = CommandHandler::getInstance();
  // The handler's first poll is removed, so only the confirmation request remains to be compared.
  transport.clear();
  handler->responseMail(list("Mail", "[" + mail(11) + "," + mail(12) + "]"));
  EXPECT_EQ(handler->pendingMailCount(), 2u);
  EXPECT_EQ(transport.sent(),
            (std::vector<std::string>{R"(comfirmMail.action#{"value":"11,12"})"}));

  // While 11 and 12 wait for their answer, mail 13 neither joins them nor causes a second
  // confirmation request.
  handler->responseMail(list("Mail", "[" + mail(13) + "]"));
  EXPECT_EQ(handler->pendingMailCount(), 2u);
  EXPECT_EQ(transport.sent().size(), 1u);
}

TEST_F(CommandHandlerTest, AConfirmedBatchIsSavedAndTheThirtyNewestMailsStay) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("DELETE FROM Mail", false, false, false));
  for (int i = 0; i < 33; ++i) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT INTO Mail (mailContent, title, time) VALUES ('old', 'old', " +
            std::to_string(1000 + i) + ")",
        false, false, false));
  }
  ASSERT_EQ(saveInt("SELECT COUNT(*) FROM Mail"), 33);
  int posted = 0;
  auto counter = engine::makeRef<IntBaseNet>();  // any object, as the observer
  // The callback writes to a local variable, so the observer has to be removed before the test
  // returns.
  engine::NotificationCenter::getInstance()->addObserver(
      counter.get(), [&posted](engine::Ref*) { ++posted; }, "check_mail_tips", nullptr);
  CommandHandler* handler = CommandHandler::getInstance();
  handler->responseMail(list("Mail", "[" + mail(11) + "," + mail(12) + "]"));

  dispatch(R"({"responseMsg":{"command":"comfirmMail","data":{"value":1}}})");

  EXPECT_EQ(handler->pendingMailCount(), 0u);
  // The 33 old mails and 2 new ones make 35, and 30 may stay, so the five oldest go. Those have
  // the times 1000 to 1004, which leaves 1005 as the smallest old time. Both new mails stay
  // although their records say time 0.
  EXPECT_EQ(saveInt("SELECT COUNT(*) FROM Mail"), CommandHandler::kMaxMails);
  EXPECT_EQ(saveInt("SELECT COUNT(*) FROM Mail WHERE mailContent = 'c'"), 2);
  EXPECT_EQ(saveInt("SELECT MIN(time) FROM Mail WHERE mailContent = 'old'"), 1005);
  EXPECT_EQ(posted, 1);
  engine::NotificationCenter::getInstance()->removeAllObservers(counter.get());
}

TEST_F(CommandHandlerTest, AConfirmationThatFailsEmptiesTheWaitingMails) {
  struct Case {
    const char* what;
    bool timeOut;
  };
  const Case cases[] = {{"the server says no", false}, {"no answer", true}};
  CommandHandler* handler = CommandHandler::getInstance();
  // The count is taken first because nothing may be added on either path; mails are written only
  // after a confirmation.
  const int stored = saveInt("SELECT COUNT(*) FROM Mail");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    handler->responseMail(list("Mail", "[" + mail(11) + "]"));
    ASSERT_EQ(handler->pendingMailCount(), 1u);
    if (c.timeOut) {
      // The time-out is noticed by executeCommand and not by the clock, so both calls are needed.
      GameClock::advanceMillis(CommandService::kTimeoutMillis + 1);
      CommandService::getInstance()->executeCommand(0);
    } else {
      dispatch(R"({"responseMsg":{"command":"comfirmMail","data":{"value":0}}})");
    }
    EXPECT_EQ(handler->pendingMailCount(), 0u);
    EXPECT_EQ(saveInt("SELECT COUNT(*) FROM Mail"), stored);
  }
  transport.clear();
  // A later list is accepted again: the failed batch no longer blocks it, and only id 14 is asked
  // for.
  handler->responseMail(list("Mail", "[" + mail(14) + "]"));
  EXPECT_EQ(transport.sent(), (std::vector<std::string>{R"(comfirmMail.action#{"value":"14"})"}));
}

}  // namespace
