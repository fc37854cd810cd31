// The analytics events as the Java side receives them, and texts longer than the host takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Service/Game/JniService.h"
#include "engine/jni/JniHelper.h"

namespace {

using engine::jni::JniHelper;

const std::string kEvent = "com/varnok/service/JniService.onEvent(FLjava/lang/String;I)V ";
const std::string kEventNew = "com/varnok/service/JniService.onEventNew(ILjava/lang/String;)V ";
const std::string kEventValue =
    "com/varnok/service/JniService.onEventNewValue(IILjava/lang/String;)V ";

struct EventCase {
  const char* name;
  std::function<void()> report;
  std::string expected;
};

class JniServiceAnalyticsTest : public ::testing::Test {
 protected:
  // The host keeps its record between calls, and the checks compare the whole record, so it has to
  // start empty.
  void SetUp() override { JniHelper::getRecordingHost()->clearCalls(); }

  static std::vector<std::string> calls() { return JniHelper::getRecordingHost()->getCallTexts(); }
  // The text argument of the one recorded call.
  static std::string sentText() {
    // This helper returns a value, so it can use EXPECT but not ASSERT, which needs a void
    // function. A wrong count therefore does not stop it, and the empty check below keeps back()
    // off an empty list. The text is the last argument of both onUMPage and onEventNew.
    const auto& recorded = JniHelper::getRecordingHost()->getCalls();
    EXPECT_EQ(recorded.size(), 1u);
    return recorded.empty() ? "" : recorded.back().arguments.back().asString();
  }
};

TEST_F(JniServiceAnalyticsTest, EventsCarryTheirNumbersTextsAndKinds) {
  // The four texts are joined with commas and an empty one keeps its place: "teach_step", "12",
  // "", "" becomes "teach_step,12,,". The last number of onEvent tells the kinds apart: 1 bought,
  // 2 from elsewhere, 3 spent, 4 a purchase without diamonds, 0 a stage. For a stage the first
  // argument carries the outcome, 1003 to 1005, and the text carries the stage, 1203.
  const EventCase cases[] = {
      {"tutorial step", [] { JniService::onEventOneByOne(200000, "teach_step", "12", "", ""); },
       kEventNew + "200000 \"teach_step,12,,\""},
      {"four texts", [] { JniService::onEventOneByOne(401000, "activity_task", "3", "a", "b"); },
       kEventNew + "401000 \"activity_task,3,a,b\""},
      {"value event", [] { JniService::onEventNum(910001, 250, "get_goods", "1", "", ""); },
       kEventValue + "910001 250 \"get_goods,1,,\""},
      {"diamonds from elsewhere", [] { JniService::onEventDiamondByOther(9, 50); },
       kEvent + "9 \"50\" 2"},
      {"diamonds spent", [] { JniService::onEventDiamondByCost(730000, 20); },
       kEvent + "730000 \"20\" 3"},
      {"diamonds bought", [] { JniService::onEventDiamondByBuy(30.0f, 300); },
       kEvent + "30 \"300\" 1"},
      {"purchase without diamonds", [] { JniService::onEventRMBCost(6.0f); }, kEvent + "6 \"0\" 4"},
      {"stage started", [] { JniService::onEventCross(JniService::kCrossStarted, 1203); },
       kEvent + "1003 \"1203\" 0"},
      {"stage lost", [] { JniService::onEventCross(JniService::kCrossLost, 1203); },
       kEvent + "1004 \"1203\" 0"},
      {"stage won", [] { JniService::onEventCross(JniService::kCrossWon, 1203); },
       kEvent + "1005 \"1203\" 0"},
  };
  for (const EventCase& c : cases) {
    // Clearing for each case also proves that a report makes exactly one call.
    JniHelper::getRecordingHost()->clearCalls();
    c.report();
    EXPECT_EQ(calls(), std::vector<std::string>{c.expected}) << c.name;
  }
}

TEST_F(JniServiceAnalyticsTest, TextsAreCutAtTheHostsLimitOnAWholeCharacter) {
  const std::string accent = "\xC3\xA9";         // two bytes
  const std::string ideograph = "\xE6\xBC\xA2";  // three bytes
  struct CutCase {
    const char* name;
    std::string text;
    std::string expected;
  };
  // The limit is 255 bytes, not characters. With 254 letters and a two-byte character the text has
  // 256 bytes; a plain cut at 255 would keep half the character, so it is dropped whole and 254
  // remain. In the last case 253 + 2 is exactly 255, so only the "q" goes.
  const CutCase cases[] = {
      {"at the limit", std::string(255, 'p'), std::string(255, 'p')},
      {"one byte over", std::string(256, 'p'), std::string(255, 'p')},
      {"a two-byte character across the limit", std::string(254, 'p') + accent,
       std::string(254, 'p')},
      {"a three-byte character across the limit", std::string(253, 'p') + ideograph + "q",
       std::string(253, 'p')},
      {"a two-byte character ending at the limit", std::string(253, 'p') + accent + "q",
       std::string(253, 'p') + accent},
  };
  for (const CutCase& c : cases) {
    JniHelper::getRecordingHost()->clearCalls();
    JniService::onUMPage(true, c.text);
    EXPECT_EQ(sentText(), c.expected) << c.name;
  }
}

TEST_F(JniServiceAnalyticsTest, TheJoinedTextIsCutAsAWhole) {
  // The limit applies after joining, not to each text: 200 letters and a comma take 201 bytes,
  // which leaves 54 of the 100 "b", and the last two texts are lost.
  JniService::onEventOneByOne(100000, std::string(200, 'a'), std::string(100, 'b'), "c", "d");
  EXPECT_EQ(sentText(), std::string(200, 'a') + "," + std::string(54, 'b'));
}

}  // namespace
