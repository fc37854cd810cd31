// The request layer: one pending request per command, the batch of queued requests, the
// dispatch of reply texts to the pending requests, once each, and the 10-second time-out.
#include "Service/Net/CommandService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Net/IntBaseNet.h"
#include "Service/Language/LanguageService.h"
#include "Service/Net/HttpData.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/RecordingTransport.h"

namespace {

// These tests send requests to CommandService, hand it reply texts and check three things: which
// callback ran, what the transport sent and what it showed to the player. Callbacks append to
// outcomes, so its order is the order in which requests ended. Delivering a text or moving the
// clock has no effect by itself; executeCommand does the matching and notices time-outs, though
// httpCommand also checks the age of a pending request with the same command. The service is a
// shared instance, while the transport and the outcomes belong to one test.
constexpr int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

class CommandServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { GameClock::setFixedMillis(kStart); }
  void TearDown() override {
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }

  // A request whose outcomes are written into `outcomes` as "<command> ok <value>" (the
  // reply's integer, or "none") and "<command> failed".
  engine::RefPtr<HttpData> request(const std::string& command, bool queue, bool asyn) {
    // Both callbacks capture the fixture, so they may run only while it exists.
    return engine::makeRef<HttpData>(
        command, nullptr,
        [this, command](ModelBase* reply) {
          // The cast yields null both for no reply record and for one of another type; either is
          // written as "none".
          auto* number = dynamic_cast<IntBaseNet*>(reply);
          outcomes.push_back(command + " ok " +
                             (number ? std::to_string(number->getValue()) : "none"));
        },
        [this, command] { outcomes.push_back(command + " failed"); }, queue, asyn);
  }
  void send(const std::string& command, bool asyn = true) {
    // The temporary reference ends with this statement, so a sent request lives on only through
    // the reference the service holds while it is pending.
    service->httpCommand(request(command, false, asyn).get());
  }
  // Delivers a reply text and runs one dispatch.
  void deliver(const std::string& text) {
    service->addexecuteCommand(text);
    service->executeCommand(0);
  }
  static std::string reply(const std::string& command, const std::string& data) {
    // The data goes in as raw JSON without quotes, so a test can pass an object or, to provoke a
    // failure, an array.
    return R"({"command":")" + command + R"(","data":)" + data + "}";
  }
  static std::string one(const std::string& replyObject) {
    return R"({"responseMsg":)" + replyObject + "}";
  }

  CommandService* service = CommandService::getInstance();
  testing_support::RecordingTransport transport;
  std::vector<std::string> outcomes;
};

TEST_F(CommandServiceTest, TheQueuedPollsGoOutAsOneBatchAndEachWaits) {
  // The third argument queues the requests: nothing goes out and they are only counted until
  // executeCommandQueue runs.
  for (const char* command :
       {"findNoticeInfo", "findNoticeItemInfo", "findSwitchs", "findRoulettes"})
    service->httpCommand(request(command, true, true).get());
  EXPECT_TRUE(transport.sent().empty());
  EXPECT_EQ(service->queuedCount(), 4u);

  service->executeCommandQueue();

  ASSERT_EQ(transport.sent().size(), 1u);
  EXPECT_EQ(
      transport.sent()[0],
      R"(findInfos.action#{"value":"findNoticeInfo,findNoticeItemInfo,findSwitchs,findRoulettes"})");
  EXPECT_EQ(service->queuedCount(), 0u);
  // One batch was sent, yet each command is pending by itself, because the replies come back per
  // command.
  EXPECT_EQ(service->pendingCount(), 4u);
  EXPECT_TRUE(transport.shown().empty()) << "asyn requests open no wait";
}

TEST_F(CommandServiceTest, AnEmptyQueueSendsTheBareBatch) {
  service->executeCommandQueue();
  EXPECT_EQ(transport.sent(), (std::vector<std::string>{R"(findInfos.action#{"value":""})"}));
}

TEST_F(CommandServiceTest, TwoRepliesInOneArrayAnswerTheirRequestsInTheArraysOrder) {
  send("addAdvice");
  send("comfirmMail");
  // The replies stand in the opposite order to the requests, so the outcomes show that the array
  // decides the order.
  deliver(R"({"responseMsg":[)" + reply("comfirmMail", R"({"value":7})") + "," +
          reply("addAdvice", R"({"value":3})") + "]}");
  EXPECT_EQ(outcomes, (std::vector<std::string>{"comfirmMail ok 7", "addAdvice ok 3"}));
  EXPECT_EQ(service->pendingCount(), 0u);
}

TEST_F(CommandServiceTest, AReplyEndsItsRequestOnceAndAReplyWithNothingPendingChangesNothing) {
  deliver(one(reply("addAdvice", R"({"value":1})")));
  EXPECT_TRUE(outcomes.empty());

  send("addAdvice");
  deliver(one(reply("addAdvice", R"({"value":1})")));
  // The first reply removed the pending request, so this value 2 has nothing to go to and is
  // dropped.
  deliver(one(reply("addAdvice", R"({"value":2})")));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"addAdvice ok 1"}));
}

TEST_F(CommandServiceTest, AnErrorReplyFailsTheRequestAndOnlyABlockingOneShowsTheError) {
  // The message depends on the current language, so it is looked up and not written out here.
  const std::string error = LanguageService::getInstance()->getInternationString("NETERROR");
  struct Case {
    bool asyn;
    std::vector<std::string> shown;
  };
  // For a blocking request the wait opens on sending and is hidden before the error is shown. An
  // asyn request fails just as surely but shows nothing.
  const Case cases[] = {
      {true, {}},
      {false, {"wait 8", "hide", "error " + error}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asyn);
    transport.clear();
    outcomes.clear();
    send("addAdvice", c.asyn);
    deliver(one(reply("addAdvice", R"({"value":"error"})")));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"addAdvice failed"}));
    EXPECT_EQ(transport.shown(), c.shown);
    EXPECT_EQ(service->getPending("addAdvice"), nullptr);
  }
}

TEST_F(CommandServiceTest, ABlockingRequestWaitsUntilItsReply) {
  send("addAdvice", false);
  // The request was made with null data, so the command goes out without the # and the JSON that
  // follow it in other requests.
  EXPECT_EQ(transport.sent(), (std::vector<std::string>{"addAdvice.action"}));
  deliver(one(reply("addAdvice", R"({"value":1})")));
  EXPECT_EQ(transport.shown(), (std::vector<std::string>{"wait 8", "hide"}));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"addAdvice ok 1"}));
}

TEST_F(CommandServiceTest, ARequestTimesOutPastTenSeconds) {
  const std::string error = LanguageService::getInstance()->getInternationString("NETERROR");
  struct Case {
    bool asyn;
    std::vector<std::string> shownAtTheTimeOut;
  };
  const Case cases[] = {{true, {}}, {false, {"hide", "error " + error}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asyn);
    // The previous case moved the clock past the time-out, so each case starts from the same time.
    GameClock::setFixedMillis(kStart);
    outcomes.clear();
    send("addAdvice", c.asyn);
    // Clearing after the send drops the "wait 8" of the blocking case, which leaves just what the
    // time-out itself shows.
    transport.clear();

    GameClock::advanceMillis(CommandService::kTimeoutMillis);
    service->executeCommand(0);
    EXPECT_TRUE(outcomes.empty()) << "10000 ms is not past the time-out";

    GameClock::advanceMillis(1);
    service->executeCommand(0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"addAdvice failed"}));
    EXPECT_EQ(transport.shown(), c.shownAtTheTimeOut);
    service->executeCommand(0);
    EXPECT_EQ(outcomes.size(), 1u) << "a request ends once";
  }
}

TEST_F(CommandServiceTest, ARequestWhosCommandIsPendingFailsAtOnceAndIsNotSent) {
  send("addAdvice", false);
  // The refusal happens inside this call, before any reply: its failure is recorded at once, and
  // the first request stays pending for the reply below.
  send("addAdvice", false);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"addAdvice failed"}));
  EXPECT_EQ(transport.sent().size(), 1u);
  EXPECT_EQ(transport.shown(), (std::vector<std::string>{"wait 8"}))
      << "the refused request opens no wait and leaves the first one's";

  deliver(one(reply("addAdvice", R"({"value":5})")));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"addAdvice failed", "addAdvice ok 5"}));
}

TEST_F(CommandServiceTest, AStaleRequestFailsAndTheNewOneTakesItsPlace) {
  send("addAdvice");
  // No executeCommand runs between the two requests, so httpCommand itself has to find the first
  // one too old, fail it and send the new one.
  GameClock::advanceMillis(CommandService::kTimeoutMillis + 1);
  auto second = request("addAdvice", false, true);
  service->httpCommand(second.get());

  EXPECT_EQ(outcomes, (std::vector<std::string>{"addAdvice failed"}));
  EXPECT_EQ(transport.sent().size(), 2u);
  // Both requests have the same command, so only the pointer tells which of them is pending.
  EXPECT_EQ(service->getPending("addAdvice"), second.get());
}

TEST_F(CommandServiceTest, RepliesThatAreNoReplyMatchNothing) {
  send("addAdvice");
  // The texts fail at successive steps: no JSON at all, no responseMsg, an entry without a
  // command, and a command that is a number. Each is dropped without ending the waiting request.
  for (const char* text : {"not json", R"({"other":1})", R"({"responseMsg":[{"data":{}}]})",
                           R"({"responseMsg":{"command":7}})"}) {
    SCOPED_TRACE(text);
    deliver(text);
  }
  EXPECT_TRUE(outcomes.empty());
  EXPECT_NE(service->getPending("addAdvice"), nullptr);
}

TEST_F(CommandServiceTest, AReplyWhoseDataIsNotTheCommandsRecordFailsTheRequest) {
  send("addAdvice");
  // The command is matched, but an array cannot fill a record that expects an object with "value",
  // so the request fails and does not stay pending.
  deliver(one(reply("addAdvice", "[1, 2]")));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"addAdvice failed"}));
}

TEST_F(CommandServiceTest, ACommandWithoutAReplyRecordSucceedsWithNone) {
  send("somethingElse");
  // No record type is known for this command, so the data is not read, and the success callback
  // runs without a number.
  deliver(one(reply("somethingElse", R"({"value":1})")));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"somethingElse ok none"}));
}

TEST_F(CommandServiceTest, AnEndedRequestIsReleased) {
  auto answered = request("addAdvice", false, true);
  auto timedOut = request("comfirmMail", false, true);
  service->httpCommand(answered.get());
  service->httpCommand(timedOut.get());
  // The count is taken while the request is pending, so it includes the service's reference as
  // well as the test's own. Both requests were made the same way, so one number serves for both.
  // Ending by reply or by time-out must drop exactly one reference.
  const unsigned int ours = answered->getReferenceCount();

  deliver(one(reply("addAdvice", R"({"value":1})")));
  GameClock::advanceMillis(CommandService::kTimeoutMillis + 1);
  service->executeCommand(0);

  EXPECT_EQ(answered->getReferenceCount(), ours - 1);
  EXPECT_EQ(timedOut->getReferenceCount(), ours - 1);
  EXPECT_EQ(service->pendingCount(), 0u);
}

}  // namespace
