// The host's `equip 5 ID 0`: slot 5 of the equip step is the wingman's. A wingman of the
// configuration goes into the save's wingman slot ("Equipment_Wingman_ID") for the next battle,
// wingman 0 empties it and an id without a wingman changes nothing (the step is refused).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "ShortScriptRun.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

std::string equippedWingman() {
  const std::string file = testing_support::writableDir() + "data/Grimwarden.db";
  sqlite3* db = nullptr;
  std::string value = "<none>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const testing_support::FirstText answer = testing_support::queryFirstText(
        db, "SELECT value FROM NavicatDictionary WHERE key = ?", {"Equipment_Wingman_ID"});
    if (answer.hasRow)
      value = answer.text;
  }
  sqlite3_close(db);
  return value;
}

TEST(HostWingmanStepTest, SlotFiveTakesAWingmanOfTheConfiguration) {
  struct Case {
    const char* script;
    const char* equipped;
    const char* line;  // the step's last line in the log
    int status;        // a refused step ends the run with 2
  };
  const Case cases[] = {{"5 equip 5 301 0\n", "301", "host: wingman 301 is in slot 5\n", 0},
                        {"5 equip 5 391 0\n6 equip 5 9999 0\n", "391",
                         "host: wingman 9999 cannot be equipped in slot 5\n", 2},
                        {"5 equip 5 0 0\n", "0", "host: wingman 0 is in slot 5\n", 0}};
  for (const Case& c : cases) {
    const host_tests::ShortScriptRun run = host_tests::runShortScript(c.script, "wingman.txt");
    ASSERT_EQ(run.status, c.status) << c.script;
    EXPECT_EQ(equippedWingman(), c.equipped) << c.script;
    EXPECT_NE(run.log.find(c.line), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("host: gun"), std::string::npos) << run.log;
  }
}

}  // namespace
