// The save update channel: SQL text from the Java side, run as one guarded transaction.
#include "Service/Game/NavicatUpdate.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/scene/Director.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveText;

// Reads the value through SQL rather than a record object, so the tests compare what the save
// database holds.
std::string dictionary(const std::string& key) {
  return saveText("SELECT value FROM NavicatDictionary WHERE key = '" + key + "'");
}

// The sample save starts with money at 1000, so reading 77 proves this statement ran and stayed,
// while 1000 proves it was skipped or rolled back.
constexpr const char* kSetMoney = "UPDATE NavicatDictionary SET value = '77' WHERE key = 'money'";

TEST(NavicatUpdateTest, RunsTheStatementsAndStoresTheVersion) {
  ASSERT_EQ(NavicatUpdate::storedVersion(), 0);
  // The separators at both ends and the doubled one leave empty pieces between them, which must
  // not make the update fail.
  EXPECT_TRUE(NavicatUpdate::apply(
      std::string("#") + kSetMoney +
          "##INSERT INTO NavicatDictionary (key, value) VALUES ('gift_note', 'x')#",
      4));
  EXPECT_EQ(dictionary("money"), "77");
  EXPECT_EQ(dictionary("gift_note"), "x");
  EXPECT_EQ(NavicatUpdate::storedVersion(), 4);
  EXPECT_EQ(saveText("SELECT version FROM DataBase WHERE id = 0"), "4");
}

TEST(NavicatUpdateTest, OnlySeparatorsRunNothingAndStoreTheVersion) {
  // A lone separator yields no statement, yet the update still succeeds and moves the version from
  // 0 to 2.
  EXPECT_TRUE(NavicatUpdate::apply("#", 2));
  EXPECT_EQ(NavicatUpdate::storedVersion(), 2);
}

TEST(NavicatUpdateTest, AVersionNotAboveTheStoredOneIsIgnored) {
  ASSERT_TRUE(NavicatUpdate::apply("#", 5));
  // Both the equal and the lower version carry a real statement, so a wrongly accepted update
  // would show as money 77.
  EXPECT_FALSE(NavicatUpdate::apply(kSetMoney, 5));
  EXPECT_FALSE(NavicatUpdate::apply(kSetMoney, 3));
  EXPECT_EQ(dictionary("money"), "1000");
  EXPECT_EQ(NavicatUpdate::storedVersion(), 5);
}

TEST(NavicatUpdateTest, WithoutTheVersionRowTheStoredVersionIsMinusOne) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("DELETE FROM DataBase WHERE id = 0", false,
                                                      false, false));
  EXPECT_EQ(NavicatUpdate::storedVersion(), -1);
  // Version 0 passes only because a missing row counts as -1; were it read as 0, the update would
  // be ignored as not newer.
  EXPECT_TRUE(NavicatUpdate::apply("#", 0));
  EXPECT_EQ(NavicatUpdate::storedVersion(), 0) << "the row is made";
}

// An update with one refused or failing statement after a good one: nothing of it stays and
// the version is kept.
struct RefusedCase {
  // Also becomes the suffix of the generated test's name, where GoogleTest accepts only letters,
  // digits and underscores.
  const char* name;
  const char* statement;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class NavicatRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(NavicatRefusedTest, RollsBackAndKeepsTheVersion) {
  const std::string attached = testing_support::writableDir() + "attached.db";
  const std::string journalBefore = saveText("PRAGMA journal_mode");
  // The good statement goes first, so there is a change to undo when the second one is refused.
  std::string text = std::string(kSetMoney) + "#" + GetParam().statement;
  // The writable directory is known only at run time, so the Attach case carries a six-character
  // mark that is replaced here by the real path.
  const std::size_t mark = text.find("@FILE@");
  if (mark != std::string::npos)
    text.replace(mark, 6, attached);
  EXPECT_FALSE(NavicatUpdate::apply(text, 9));
  EXPECT_EQ(dictionary("money"), "1000");
  EXPECT_EQ(NavicatUpdate::storedVersion(), 0);
  // The name is looked up without a type, so one query covers both the Evil table and the Evil
  // trigger.
  EXPECT_EQ(saveText("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Evil'"), "0");
  EXPECT_EQ(saveText("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Guide'"), "1");
  EXPECT_FALSE(std::filesystem::exists(attached));
  // Compared with the mode read before the update, so the test doesn't depend on which mode the
  // database opens with.
  EXPECT_EQ(saveText("PRAGMA journal_mode"), journalBefore) << "no pragma ran";
}

// A COMMIT that ran would end the surrounding transaction early and keep money at 77, beyond the
// reach of a later rollback.
INSTANTIATE_TEST_SUITE_P(
    Statements, NavicatRefusedTest,
    ::testing::Values(RefusedCase{"FailingStatement", "INSERT INTO NoSuchTable VALUES (1)"},
                      RefusedCase{"Attach", "ATTACH DATABASE '@FILE@' AS other"},
                      RefusedCase{"Pragma", "PRAGMA journal_mode = WAL"},
                      RefusedCase{"DropTable", "DROP TABLE Guide"},
                      RefusedCase{"CreateTable", "CREATE TABLE Evil (id INTEGER)"},
                      RefusedCase{"AlterTable", "ALTER TABLE Guide ADD COLUMN evil INTEGER"},
                      RefusedCase{"Commit", "COMMIT"},
                      RefusedCase{"SchemaTable", "DELETE FROM sqlite_master"},
                      RefusedCase{"Trigger",
                                  "CREATE TRIGGER Evil AFTER INSERT ON Guide BEGIN "
                                  "DELETE FROM Guide; END"},
                      RefusedCase{"Vacuum", "VACUUM"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavicatUpdateTest, TheNativeRunsTheUpdateInTheNextFrame) {
  JniService::registerNatives();
  ASSERT_TRUE(engine::jni::NativeRegistry::getInstance()->deliverNative(
      "updateNavicat", {std::string(kSetMoney), 1}));
  // Delivery only queues the update: money is still 1000 here and turns 77 once the director has
  // run a frame.
  EXPECT_EQ(dictionary("money"), "1000");
  engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
  EXPECT_EQ(dictionary("money"), "77");
  EXPECT_EQ(NavicatUpdate::storedVersion(), 1);
}

}  // namespace
