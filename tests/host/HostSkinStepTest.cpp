// The host's `skin ID`: a skin of the configuration whose family row the save keeps is owned
// (its "UserSkin" row's state 1) and worn ("usingUserSkinId"); an id that names no such skin
// changes nothing and ends the run with status 2.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShortScriptRun.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

// A new save for each run: the cases must not see each other's skins.
host_tests::ShortScriptRun runScript(const std::string& text) {
  std::filesystem::remove_all(testing_support::writableDir() + "data");
  return host_tests::runShortScript(text, "skin.txt");
}

// The first answer of a statement (with its texts bound) on the run's save, "<none>" without a
// row.
std::string saved(const std::string& sql, const std::vector<std::string>& texts) {
  const std::string file = testing_support::writableDir() + "data/Grimwarden.db";
  sqlite3* db = nullptr;
  std::string value = "<none>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const testing_support::FirstText answer = testing_support::queryFirstText(db, sql, texts);
    if (answer.hasRow)
      value = answer.text;
  }
  sqlite3_close(db);
  return value;
}

std::string wornSkin() {
  return saved("SELECT value FROM NavicatDictionary WHERE key = ?", {"usingUserSkinId"});
}

std::string skinState(const std::string& skinId) {
  return saved("SELECT state FROM UserSkin WHERE userSkinId = ?", {skinId});
}

TEST(HostSkinStepTest, OwnsAndWearsASkinOfTheSaveAndRefusesOthers) {
  struct Case {
    const char* script;
    const char* worn;
    const char* owned;  // a skin id whose row's state is checked
    const char* state;
    const char* line;  // a line of the log
    int status;        // a refused step ends the run with 2
  };
  const Case cases[] = {
      {"5 skin 1140\n", "1140", "1140", "1", "host: skin 1140 is worn\n", 0},
      {"5 skin 1110\n", "1110", "1110", "1", "host: skin 1110 is worn\n", 0},
      {"5 skin 1130\n6 skin 9999\n", "1130", "1130", "1", "host: skin 9999 is refused", 2},
      // A later quality step of a family names a skin, but the save's row is its family's.
      {"5 skin 1121\n", "1110", "1120", "0", "host: skin 1121 is refused", 2}};
  for (const Case& c : cases) {
    const host_tests::ShortScriptRun run = runScript(c.script);
    ASSERT_EQ(run.status, c.status) << c.script << run.log;
    EXPECT_EQ(wornSkin(), c.worn) << c.script;
    EXPECT_EQ(skinState(c.owned), c.state) << c.script;
    EXPECT_NE(run.log.find(c.line), std::string::npos) << run.log;
  }
}

}  // namespace
