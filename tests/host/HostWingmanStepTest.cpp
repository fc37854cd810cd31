// The host's `equip 5 ID 0`: slot 5 of the equip step is the wingman's. A wingman of the
// configuration goes into the save's wingman slot ("Equipment_Wingman_ID") for the next battle,
// wingman 0 empties it and an id without a wingman changes nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/base/FileUtils.h"
#include "support/ProgramRun.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

// Runs the host for a few frames on the built package with the script, in the test's own
// writable folder; answers its exit status.
int runScript(const std::string& text) {
  const std::string folder = testing_support::writableDir() + "data";
  const std::string script = testing_support::writableDir() + "wingman.txt";
  EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, script));
  return testing_support::runProgram(
      {GRIMWARDEN_HOST_BINARY, "--package", testing_support::packageDir(), "--writable", folder,
       "--script", script, "--frames", "12"},
      testing_support::writableDir() + "errors.txt");
}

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
  };
  const Case cases[] = {{"5 equip 5 301 0\n", "301"},
                        {"5 equip 5 391 0\n6 equip 5 9999 0\n", "391"},
                        {"5 equip 5 0 0\n", "0"}};
  for (const Case& c : cases) {
    ASSERT_EQ(runScript(c.script), 0) << c.script;
    EXPECT_EQ(equippedWingman(), c.equipped) << c.script;
  }
}

}  // namespace
