// The host's `outcome` step over stage 11: a win opens the victory dialog, which saves the
// stage's stars and gold and opens stage 12; a death offers the revival, which a touch on its
// price buys (20 diamonds, two blood bags and two grenades); a step that names no outcome is
// refused as the script is read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "support/ProgramRun.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

// The first run's tutorial battle comes first (its load migrates the new save); stage 11
// follows from there.
constexpr const char* kAfterTutorial = "400 stage 11\n";

int runScript(const std::string& text, int frames) {
  const std::string folder = testing_support::writableDir() + "data";
  const std::string script = testing_support::writableDir() + "outcome.txt";
  EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, script));
  return testing_support::runProgram(
      {GRIMWARDEN_HOST_BINARY, "--package", testing_support::packageDir(), "--writable", folder,
       "--script", script, "--frames", std::to_string(frames), "--clock", "1514764800"},
      testing_support::writableDir() + "errors.txt");
}

// The first integer of a statement (with its texts bound) on the run's save, -1 without a row.
int saved(const std::string& sql, const std::vector<std::string>& texts = {}) {
  const std::string file = testing_support::writableDir() + "data/Grimwarden.db";
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const testing_support::FirstText answer = testing_support::queryFirstText(db, sql, texts);
    if (answer.hasRow)
      value = std::stoi(answer.text);
  }
  sqlite3_close(db);
  return value;
}

int dictionary(const std::string& key) {
  return saved("SELECT value FROM NavicatDictionary WHERE key = ?", {key});
}

TEST(HostOutcomeTest, AWonStageElevenKeepsItsStarsAndGoldAndOpensStageTwelve) {
  ASSERT_EQ(runScript(std::string(kAfterTutorial) + "430 outcome win\n", 620), 0);
  EXPECT_GT(saved("SELECT starCount FROM PlayerCross WHERE bcrossId = 1 AND mcrossId = 1"), 0);
  EXPECT_GE(saved("SELECT COUNT(*) FROM PlayerCross WHERE bcrossId = 1 AND mcrossId = 2"), 1);
  EXPECT_GT(dictionary("money"), 1000) << "the new player's 1000 gold and the stage's";
}

TEST(HostOutcomeTest, ARevivalBoughtOnTheOfferChargesItsPriceOnce) {
  ASSERT_EQ(
      runScript(std::string(kAfterTutorial) + "430 outcome die\n450 tap 294 140\n460 tap 294 140\n",
                480),
      0);
  EXPECT_EQ(dictionary("medal"), 980);
  EXPECT_EQ(saved("SELECT num FROM PlayerProps WHERE id = 4"), 2);
  EXPECT_EQ(saved("SELECT num FROM PlayerProps WHERE id = 3"), 2);
}

TEST(HostOutcomeTest, AnOutcomeThatIsNoneIsRefusedAsTheScriptIsRead) {
  EXPECT_EQ(runScript("10 outcome draw\n", 20), 2);
}

}  // namespace
