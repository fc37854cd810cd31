/*
 * Fixes the text that the logging functions produce, line by line. A LogCapture collects the lines
 * written while it lives, and the tests compare them whole or by their start. One call must give
 * one line, whatever the length of the message or the line breaks in it.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEnvironment.h"

namespace {

TEST(LogTest, DiagnosticIsOneLineWithTheMessageItsLevelAndWhereItWasWritten) {
  struct Case {
    engine::LogLevel level;
    const char* marker;
  };
  const Case cases[] = {{engine::LogLevel::Note, "B:Note:"},
                        {engine::LogLevel::Warning, "B:Warning:"},
                        {engine::LogLevel::Error, "B:Error:"}};
  testing_support::expectErrorLog("getClassByName error");
  for (const Case& c : cases) {
    // A new capture for each case, so that lines() holds the line of this case alone.
    testing_support::LogCapture log;
    const int line = __LINE__ + 1;
    engine::logDiagnostic(c.level, __FILE__, "TestBody", line, "getClassByName error %s", "B_7");
    const std::vector<std::string> expected = {
        "*** getClassByName error B_7 <== " + std::string(c.marker) + "(in " + __FILE__ +
        " TestBody " + std::to_string(line) + ")"};
    EXPECT_EQ(log.lines(), expected);
  }
}

TEST(LogTest, FilePathsAreRelativeToTheProject) {
  testing_support::LogCapture log;
  LOG_NOTE("where");
  ASSERT_EQ(log.lines().size(), 1u);
  // The macro adds the place by itself. The comparison stops before the line number, so edits to
  // this file do not break it.
  EXPECT_NE(log.lines()[0].find("(in tests/engine/base/LogTest.cpp TestBody "), std::string::npos)
      << log.lines()[0];
}

TEST(LogTest, TextLongerThanAnyBufferIsKeptWhole) {
  // Long enough to show a cut at a fixed buffer size.
  const std::string longText(5000, 'x');
  EXPECT_EQ(engine::formatText("<%s>", longText.c_str()), "<" + longText + ">");
  testing_support::LogCapture log;
  engine::log("%s", longText.c_str());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "engine: " + longText);
}

TEST(LogTest, AMessageWithLineBreaksStaysOneLineAndKeepsItsText) {
  testing_support::LogCapture log;
  // Line breaks come out as a backslash followed by n or r, which keeps the log at one line for
  // each call.
  engine::log("execSql: %s", "-- a comment\nCREATE TABLE t (x);\r\n");
  LOG_WARNING("first\nsecond");
  const std::vector<std::string> expected = {
      "engine: execSql: -- a comment\\nCREATE TABLE t (x);\\r\\n",
      "*** first\\nsecond <== B:Warning:(in "};
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], expected[0]);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(log.lines()[1].rfind(expected[1], 0), 0u) << log.lines()[1];
}

TEST(LogTest, AnEmptyMessageStillSaysWhereItWasWritten) {
  testing_support::LogCapture log;
  LOG_NOTE("%s", "");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("***  <== B:Note:(in ", 0), 0u);
}

TEST(LogTest, ACaptureHandsLinesOnToTheSinkItReplaced) {
  testing_support::LogCapture outer;
  {
    testing_support::LogCapture inner;
    LOG_WARNING("passed on");
    EXPECT_TRUE(inner.contains("passed on"));
  }
  // The inner capture took the line first, so it is here only because it was passed on.
  EXPECT_TRUE(outer.contains("B:Warning:"));
}

}  // namespace
