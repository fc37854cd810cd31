// A request's text and the record made from a reply.
#include "Service/Net/HttpData.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "Model/Net/CDKey.h"
#include "Model/Net/StringBaseNet.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

// Both the autorelease pool and the game clock belong to the whole process, so each test ends by
// emptying the one and setting the other back to system time. Without that, a clock fixed by one
// test would still be fixed in the next.
class HttpDataTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }

  // Parse copies the strings into the document, so the text may be a temporary. A syntax error is
  // not reported here; it would show only in the document that comes back.
  static rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
  }
};

TEST_F(HttpDataTest, TheRequestTextFollowsTheQueueAndTheRecord) {
  // The cases below keep a bare pointer to this record, so the reference here has to live as long
  // as they do.
  auto code = engine::makeRef<StringBaseNet>("GW-2026");
  struct Case {
    const char* command;
    ModelBase* record;
    bool queue;
    std::string text;
  };
  // A queued command is sent as its bare name, while an unqueued one gets ".action" and, when it
  // has a record, "#" and the record's JSON. The last case asks for both a queue and a record, and
  // its text is empty.
  const Case cases[] = {
      {"findSwitchs", nullptr, true, "findSwitchs"},
      {"findMail", nullptr, false, "findMail.action"},
      {"checkCDkey", code.get(), false, R"(checkCDkey.action#{"value":"GW-2026"})"},
      {"checkCDkey", code.get(), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto message = engine::makeRef<HttpData>(c.command, c.record, nullptr, nullptr, c.queue, false);
    EXPECT_EQ(message->serialize(), c.text);
  }
}

TEST_F(HttpDataTest, ACodeWithAQuoteABackslashAndAHashReadsBackTheSame) {
  // The quote and the backslash must be escaped in JSON, and the hash is also the mark that
  // separates the command from the record.
  const std::string code = "a\"b\\c#d";
  // The temporary reference to the record ends with this statement, so serialize() below depends
  // on the message holding the record itself.
  auto message = engine::makeRef<HttpData>("checkCDkey", engine::makeRef<StringBaseNet>(code).get(),
                                           nullptr, nullptr, false, false);
  const std::string text = message->serialize();
  const std::string prefix = "checkCDkey.action#";
  // A mismatch stops the test here, because substr below throws if the text is shorter than the
  // prefix.
  ASSERT_EQ(text.compare(0, prefix.size(), prefix), 0) << text;
  auto read = engine::makeRef<StringBaseNet>();
  ASSERT_TRUE(read->deSerialize(text.substr(prefix.size())));
  EXPECT_EQ(read->getValue(), code);
}

TEST_F(HttpDataTest, BuildingTheTextStampsTheTime) {
  // Two fixed times tell the stamps apart: the constructor takes 1000 and serialize() replaces it
  // with 5000.
  GameClock::setFixedMillis(1000);
  auto message = engine::makeRef<HttpData>("findMail", nullptr, nullptr, nullptr, false, true);
  EXPECT_EQ(message->getTime(), 1000);
  GameClock::setFixedMillis(5000);
  static_cast<void>(message->serialize());
  EXPECT_EQ(message->getTime(), 5000);
}

TEST_F(HttpDataTest, AReplyMakesARecordOfTheClassAndAMissingMemberReadsAsTheReadersDefault) {
  auto message = engine::makeRef<HttpData>("checkCDkey", nullptr, nullptr, nullptr, false, false);
  // The reply names item 1 in full but has no itemId2, so the last check reads a member that the
  // text did not set and gets -1, not 0.
  const rapidjson::Document reply =
      parsed(R"({"command":"checkCDkey","data":{"giftId":4,"itemId1":3,"itemCount1":5}})");
  ASSERT_TRUE(message->deSerialize(reply, CDKey::CLAZZ));
  auto* key = dynamic_cast<CDKey*>(message->getResponseData());
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->getGiftId(), 4);
  EXPECT_EQ(key->getItemCountByIndex(1), 5);
  EXPECT_EQ(key->getItemId2(), -1) << "an integer the reply lacks";
}

TEST_F(HttpDataTest, AReplyThatHoldsNoRecordOfTheClassMakesNone) {
  auto message = engine::makeRef<HttpData>("checkCDkey", nullptr, nullptr, nullptr, false, false);
  // The first reply has no data at all, and in the second data is a number where an object is
  // needed.
  for (const char* text : {R"({"command":"checkCDkey"})", R"({"command":"checkCDkey","data":3})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(message->deSerialize(parsed(text), CDKey::CLAZZ));
  }
  // Here data is a proper object, so the refusal comes from the class name alone.
  EXPECT_FALSE(message->deSerialize(parsed(R"({"data":{}})"), "NoSuchRecord"));
  EXPECT_EQ(message->getResponseData(), nullptr);
}

TEST_F(HttpDataTest, AMessageMadeFromAReplyTextHasItsCommandAndText) {
  // The command sits inside the responseMsg envelope, yet the message keeps the whole text,
  // envelope included.
  const std::string text = R"({"responseMsg":{"command":"findMail","data":{"value":[]}}})";
  const engine::RefPtr<HttpData> message = HttpData::deSerializeCommand(text);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getCommand(), "findMail");
  EXPECT_EQ(message->getResponseStr(), text);
  EXPECT_FALSE(message->getQueue());
  EXPECT_FALSE(message->getAsyn());
  // An envelope that is an array and not an object gives a null reference, so callers have to test
  // the result.
  EXPECT_EQ(HttpData::deSerializeCommand(R"({"responseMsg":[]})"), nullptr);
}

}  // namespace
