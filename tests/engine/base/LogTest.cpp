#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEnvironment.h"

namespace {

TEST(LogTest, NoteIsTheMessageBetweenMarkerAndArrowThenWhereItWasWritten) {
  testing_support::LogCapture log;
  const int line = __LINE__ + 1;
  LOG_NOTE("getClassByName error %s", "Bullet_7");
  const std::vector<std::string> expected = {
      "*** getClassByName error Bullet_7 <==",
      "engine: B:Note:(in " + std::string(__FILE__) + " TestBody " + std::to_string(line) + ")"};
  EXPECT_EQ(log.lines(), expected);
}

TEST(LogTest, TextLongerThanAnyBufferIsKeptWhole) {
  const std::string longText(5000, 'x');
  EXPECT_EQ(engine::formatText("<%s>", longText.c_str()), "<" + longText + ">");
  testing_support::LogCapture log;
  engine::log("%s", longText.c_str());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "engine: " + longText);
}

TEST(LogTest, AnEmptyMessageStillWritesBothLines) {
  testing_support::LogCapture log;
  LOG_NOTE("%s", "");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "***  <==");
  EXPECT_EQ(log.lines()[1].rfind("engine: B:Note:(in ", 0), 0u);
}

}  // namespace
