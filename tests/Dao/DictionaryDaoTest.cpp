// The save dictionary (keys created on first read, typed writes, queued writes and the one-row
// rule), the configuration dictionary with its localised texts, the coefficients and the
// resource paths. The fixture writes its own configuration rows into the test's copy of the
// configuration file before anything reads it, and looks into the save file with statements of
// its own, so what it sees is what reached the file.
#include "Dao/DictionaryDao.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "support/LocalTime.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

// 300 characters stand before the %d, so a cut at 254 falls inside the run of x and the number
// never shows in the result.
const std::string kLongPath = std::string(300, 'x') + "%d";

// Sets up known configuration rows, then lets each test compare two views of a key: what the DAO
// answers and what the save file holds. The two differ while a write is queued, which is what the
// tests of pending keys rely on.
class DictionaryDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = DataBaseService::getInstance();
    // The existing coefficient and description rows go first, so that the rows inserted below are
    // the only ones for their keys.
    config("DELETE FROM NavicatDictionaryInfo WHERE key LIKE '%Modulus%' OR key = 'strengthenDes'");
    const char* const dictionary[][3] = {
        {"both_key", "dictionary value", ""},
        {"tuning_int", "42", ""},
        {"tuning_float", "0.75", ""},
        {"tuning_text", "not a number", ""},
        {"strengthenDes", "", "Strengthening text"},
        {"weaponPowerModulus1", "150", ""},
        {"weaponPriceModulus3", "29", ""},
        {"grenadePriceModulus4", "250", ""},
        {"booldPriceModulus2", "100", ""},
        {"armorPriceModulus0", "7", ""},
        {"weapon2PowerModulus5", "-50", ""},
    };
    // The texts are joined into the statement without escaping, so a new row must not contain a
    // single quote.
    for (const auto& [key, value, des] : dictionary) {
      config(std::string("INSERT INTO NavicatDictionaryInfo (key, value, des) VALUES ('") + key +
             "', '" + value + "', '" + des + "')");
    }
    // both_key is now in both tables with different texts, which shows which table a read prefers.
    config(
        "INSERT INTO LanguageStringInfo (id, key, CN, EN) VALUES (900, 'both_key', "
        "'localised CN', 'localised EN')");
    const char* const resources[][2] = {
        {"icon_goods", "ui/goods_CH/icon_%d_CH.png"},
        {"plain", "ui/bg.png"},
        {"empty", ""},
        {"two_numbers", "ui/%d/%d.png"},
        {"text_slot", "ui/%s.png"},
    };
    for (const auto& [key, path] : resources) {
      config(std::string("INSERT INTO ResourcesInfo (key, resources_path) VALUES ('") + key +
             "', '" + path + "')");
    }
    config("INSERT INTO ResourcesInfo (key, resources_path) VALUES ('long', '" + kLongPath + "')");
    dao = DictionaryDao::getInstance();
  }
  void TearDown() override {
    // The language service is a singleton, so a language set by one test would otherwise still be
    // set in the next.
    LanguageService::getInstance()->setLanguage(LanguageService::kInitialLanguage);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // A failed statement ends this helper and not SetUp, which goes on with the next one. The
  // failure is still fatal, so googletest skips the test body.
  void config(const std::string& sql) { ASSERT_TRUE(db->execSql(sql, false, true, false)) << sql; }

  // The rows of the key in the save file and the value of its first row ("<none>" without one),
  // read with a statement of the test's own on the save connection, past the record cache.
  int rowsOf(const std::string& key) const { return std::stoi(stored(key, "count(*)")); }
  std::string valueOf(const std::string& key) const { return stored(key, "value"); }
  // The key is bound as a parameter, but the column is joined into the text, because SQL cannot
  // bind an expression such as count(*). That count gives a row even for an unknown key, so rowsOf
  // gets "0" to convert; "<error>" would make its std::stoi throw.
  std::string stored(const std::string& key, const std::string& column) const {
    const auto answer = testing_support::queryFirstText(
        db->getConnet(false), "SELECT " + column + " FROM NavicatDictionary WHERE key = ?", {key});
    if (!answer.prepared)
      return "<error>";
    return answer.hasRow ? answer.text : "<none>";
  }

  DataBaseService* db = nullptr;
  DictionaryDao* dao = nullptr;
};

TEST_F(DictionaryDaoTest, AKeyReadForTheFirstTimeIsCreated) {
  // The read answers 0 and also inserts the row, so a plain read changes the save file.
  EXPECT_EQ(dao->findIntValue("first_counter"), 0);
  EXPECT_EQ(rowsOf("first_counter"), 1);
  EXPECT_EQ(valueOf("first_counter"), "0");
  EXPECT_EQ(dao->findStringValue("first_counter"), "0") << "the created row is read back";
  EXPECT_EQ(rowsOf("first_counter"), 1);

  EXPECT_FLOAT_EQ(dao->findFloatValue("first_ratio"), 0.0f);
  EXPECT_EQ(valueOf("first_ratio"), "0");
  // The kind of the first read decides the stored default: "0" for a number, an empty text for a
  // string.
  EXPECT_EQ(dao->findStringValue("first_name"), "");
  EXPECT_EQ(rowsOf("first_name"), 1);
  EXPECT_EQ(valueOf("first_name"), "");
}

TEST_F(DictionaryDaoTest, TypedWritesAreStoredAsTextAndReadBackByKind) {
  struct Case {
    const char* key;
    // A plain function pointer is enough, since the lambdas below capture nothing. Each one picks
    // the setValue overload by the type of its literal.
    bool (*write)(DictionaryDao*, const char* key);
    const char* text;
    int asInt;
    float asFloat;
  };
  // Each row gives the stored text and its reading as int and as float. 2.5 is stored with six
  // decimals and reads as the int 2. Numbers beyond the int range stop at its ends: 1514764800123
  // reads as 2147483647 and -9000000000 as -2147483648. A text that is no number reads as 0.
  const Case cases[] = {
      {"int", [](DictionaryDao* d, const char* k) { return d->setValue(7, k, true); }, "7", 7,
       7.0f},
      {"negative", [](DictionaryDao* d, const char* k) { return d->setValue(-3, k, true); }, "-3",
       -3, -3.0f},
      {"float", [](DictionaryDao* d, const char* k) { return d->setValue(2.5f, k, true); },
       "2.500000", 2, 2.5f},
      {"millis",
       [](DictionaryDao* d, const char* k) {
         // int64_t is long on some platforms and long long on others, so this case and the next
         // may reach different overloads.
         return d->setValue(static_cast<int64_t>(1514764800123), k, true);
       },
       "1514764800123", 2147483647, 1514764800123.0f},
      {"long long",
       [](DictionaryDao* d, const char* k) { return d->setValue(-9000000000LL, k, true); },
       "-9000000000", -2147483647 - 1, -9000000000.0f},
      {"text", [](DictionaryDao* d, const char* k) { return d->setValue("hello", k, true); },
       "hello", 0, 0.0f},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.write(dao, c.key)) << c.key;
    EXPECT_EQ(valueOf(c.key), c.text) << c.key;
    EXPECT_EQ(dao->findStringValue(c.key), c.text) << c.key;
    EXPECT_EQ(dao->findIntValue(c.key), c.asInt) << c.key;
    // A float cannot hold 1514764800123 exactly, so the comparison allows a few rounding steps.
    EXPECT_FLOAT_EQ(dao->findFloatValue(c.key), c.asFloat) << c.key;
    EXPECT_EQ(rowsOf(c.key), 1) << c.key;
  }
}

TEST_F(DictionaryDaoTest, AQueuedWriteIsSeenAtOnceAndReachesTheFileAtCommit) {
  ASSERT_TRUE(dao->setValue(1, "queued_key", true));
  // The last argument chooses the way of writing: true writes to the file at once, false queues
  // the value until the commit. Between the two, reads through the DAO answer 5 while the file
  // still has 1.
  ASSERT_TRUE(dao->setValue(5, "queued_key", false));
  EXPECT_EQ(dao->findIntValue("queued_key"), 5);
  EXPECT_EQ(valueOf("queued_key"), "1");

  ASSERT_TRUE(db->commit());
  EXPECT_EQ(valueOf("queued_key"), "5");
  EXPECT_EQ(rowsOf("queued_key"), 1);
}

TEST_F(DictionaryDaoTest, AWriteThatFailsLeavesTheValueThatReadsAnswer) {
  ASSERT_TRUE(dao->setValue(0, "flag_key", true));
  write_fixtures::refuseWrites("NavicatDictionary");
  testing_support::expectErrorLog("SQL step failed");

  // The refused write must not leave its 1 behind in the record cache, or the game would go on
  // with a value that the file never took.
  EXPECT_FALSE(dao->setValue(1, "flag_key", true));

  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(dao->findIntValue("flag_key"), 0);
  EXPECT_EQ(valueOf("flag_key"), "0");
}

TEST_F(DictionaryDaoTest, ANewKeyWrittenTwiceBeforeTheCommitEndsAsOneRow) {
  ASSERT_TRUE(dao->setValue(1, "new_key", false));
  // A key that is missing from the file but waiting in the queue counts as known, so this read
  // must not insert a default row beside it.
  EXPECT_EQ(dao->findIntValue("new_key"), 1) << "the pending value, without creating the key";
  ASSERT_TRUE(dao->setValue(2, "new_key", false));
  EXPECT_EQ(rowsOf("new_key"), 0);

  // Both queued writes belong to one new key, so the commit has to leave one row with the later
  // value, not one row per write.
  ASSERT_TRUE(db->commit());
  EXPECT_EQ(rowsOf("new_key"), 1);
  EXPECT_EQ(valueOf("new_key"), "2");

  // After the commit the key has a row, so this write must change that row and not add another.
  ASSERT_TRUE(dao->setValue(3, "new_key", true));
  EXPECT_EQ(rowsOf("new_key"), 1);
  EXPECT_EQ(valueOf("new_key"), "3");
}

TEST_F(DictionaryDaoTest, APendingKeyWrittenAtOnceIsStillOneRow) {
  ASSERT_TRUE(dao->setValue("queued", "mixed_key", false));
  // The immediate write overtakes the queued one and creates the row. The commit that follows must
  // neither add a second row nor put the older "queued" back.
  ASSERT_TRUE(dao->setValue("now", "mixed_key", true));
  EXPECT_EQ(rowsOf("mixed_key"), 1);
  ASSERT_TRUE(db->commit());
  EXPECT_EQ(rowsOf("mixed_key"), 1);
  EXPECT_EQ(valueOf("mixed_key"), "now");
}

TEST_F(DictionaryDaoTest, AskingForAKeyCreatesNothing) {
  EXPECT_FALSE(dao->hasKey("asked_key"));
  // The second question would be answered with true if the first had created the key.
  EXPECT_FALSE(dao->hasKey("asked_key"));
  EXPECT_EQ(rowsOf("asked_key"), 0);
  dao->findIntValue("asked_key");
  EXPECT_TRUE(dao->hasKey("asked_key")) << "a read creates the key";

  ASSERT_TRUE(dao->setValue(4, "pending_key", false));
  EXPECT_TRUE(dao->hasKey("pending_key")) << "a new key waiting for the commit counts";
  ASSERT_TRUE(db->commit());
  EXPECT_TRUE(dao->hasKey("pending_key"));
}

TEST_F(DictionaryDaoTest, ConfigurationKeysReadTheirTextFirstThenTheirValue) {
  // Language 0 takes the EN column and language 1 the CN column.
  LanguageService::getInstance()->setLanguage(0);
  EXPECT_EQ(dao->findInfoStringValue("both_key"), "localised EN");
  LanguageService::getInstance()->setLanguage(1);
  EXPECT_EQ(dao->findInfoStringValue("both_key"), "localised CN");
  // This read skips the localised text and answers the dictionary's own value.
  EXPECT_EQ(dao->findInfoStringValueSql("both_key"), "dictionary value");

  // Without a localised row for the key, the read falls back to the dictionary value.
  EXPECT_EQ(dao->findInfoStringValue("tuning_text"), "not a number");
  EXPECT_EQ(dao->findInfoIntValue("tuning_int"), 42);
  EXPECT_FLOAT_EQ(dao->findInfoFloatValue("tuning_float"), 0.75f);
  EXPECT_EQ(dao->findInfoIntValue("tuning_text"), 0);
  EXPECT_FLOAT_EQ(dao->findInfoFloatValue("tuning_text"), 0.0f);
  // The text comes from the des column; the value column of this row is empty.
  EXPECT_EQ(dao->getStrengthenDes(), "Strengthening text");

  EXPECT_EQ(dao->findInfoStringValue("no_such_key"), "");
  EXPECT_EQ(dao->findInfoIntValue("no_such_key"), 0);
  EXPECT_FLOAT_EQ(dao->findInfoFloatValue("no_such_key"), 0.0f);
}

TEST_F(DictionaryDaoTest, CoefficientsAreStoredHundredths) {
  struct Case {
    int kind;
    int index;
    float coefficient;
  };
  // The kind chooses the start of the key and the index is its last digit: kWeaponPower with 1
  // reads weaponPowerModulus1, where 150 gives 1.5. Two keys do not follow their constant:
  // kBloodPrice reads booldPriceModulus and kWeaponDamage reads weapon2PowerModulus, so the
  // spelling in the rows matters. A missing key or an unknown kind gives 0.
  const Case cases[] = {
      {DictionaryDao::kWeaponPower, 1, 1.5f},
      {DictionaryDao::kWeaponPrice, 3, 0.29f},
      {DictionaryDao::kGrenadePrice, 4, 2.5f},
      {DictionaryDao::kBloodPrice, 2, 1.0f},
      {DictionaryDao::kArmorPrice, 0, 0.07f},
      {DictionaryDao::kWeaponDamage, 5, -0.5f},
      {DictionaryDao::kWeaponPower, 2, 0.0f},  // no such key
      {0, 1, 0.0f},                            // kinds outside 1 to 6
      {7, 1, 0.0f},
  };
  for (const Case& c : cases) {
    // The comparison is exact, so 29 has to become the very float 0.29f and not a neighbour of it.
    EXPECT_EQ(dao->getModulus(c.kind, c.index), c.coefficient) << c.kind << " " << c.index;
  }
}

TEST_F(DictionaryDaoTest, ResourcePathsFollowTheLanguageAndTakeOneNumberSafely) {
  struct Case {
    const char* key;
    int language;
    const char* path;
    const char* numbered;  // with 10001
    bool logged;           // the numbered form was refused or cut
  };
  // The language changes just the ending before the extension: with language 0, icon_%d_CH.png
  // becomes icon_%d_EN.png while the folder goods_CH keeps its name. An unknown key and an empty
  // path give an empty text without a log line.
  const Case cases[] = {
      {"icon_goods", 1, "ui/goods_CH/icon_%d_CH.png", "ui/goods_CH/icon_10001_CH.png", false},
      {"icon_goods", 0, "ui/goods_CH/icon_%d_EN.png", "ui/goods_CH/icon_10001_EN.png", false},
      {"icon_goods", 9, "ui/goods_CH/icon_%d_JP.png", "ui/goods_CH/icon_10001_JP.png", false},
      {"no_such_key", 1, "", "", false},
      {"empty", 1, "", "", false},
      // Paths that do not take exactly one number stay as they are instead of reading stray
      // arguments.
      {"text_slot", 1, "ui/%s.png", "ui/%s.png", true},
      {"two_numbers", 1, "ui/%d/%d.png", "ui/%d/%d.png", true},
      {"plain", 1, "ui/bg.png", "ui/bg.png", true},
  };
  for (const Case& c : cases) {
    LanguageService::getInstance()->setLanguage(c.language);
    EXPECT_EQ(dao->findInfoPathValue(c.key), c.path) << c.key << " " << c.language;
    // The capture starts after the plain read and anew for each case, so its lines come from the
    // numbered read of this case.
    testing_support::LogCapture log;
    EXPECT_EQ(dao->findInfoPathValue(c.key, 10001), c.numbered) << c.key << " " << c.language;
    EXPECT_EQ(!log.lines().empty(), c.logged) << c.key;
  }
}

TEST_F(DictionaryDaoTest, ANumberedPathLongerThanItsBufferIsCut) {
  testing_support::LogCapture log;
  const std::string path = dao->findInfoPathValue("long", 7);
  // With the number filled in, the path would have 301 characters; the first 254 remain.
  EXPECT_EQ(path, std::string(254, 'x'));
  EXPECT_TRUE(log.contains("cut to 254"));
}

TEST_F(DictionaryDaoTest, TheDayGateKeepsItsMarksInTheSaveDictionary) {
  testing_support::ScopedTimeZone zone("UTC0");
  // The zone is fixed first, because localSeconds works in local time. The clock then stands one
  // minute before midnight.
  GameClock::setFixedMillis(testing_support::localSeconds(2018, 1, 31, 23, 59, 0) * 1000);
  UiService::getInstance()->setTimeNetSuccess();
  EXPECT_TRUE(TimeUtil::todayIsDo("daily_gift", true));
  EXPECT_FALSE(TimeUtil::todayIsDo("daily_gift", true));
  // The mark is the local time of the first pass, written without leading zeros.
  EXPECT_EQ(valueOf("daily_gift"), "2018/1/31 23:59:0");

  // One minute later it is February 1, 0:00. The gate opens again because the date has changed,
  // not because a full day has passed, and the new mark replaces the old one in the same row.
  GameClock::advanceMillis(60 * 1000);
  UiService::getInstance()->setTimeNetSuccess();
  EXPECT_TRUE(TimeUtil::todayIsDo("daily_gift", true));
  EXPECT_EQ(rowsOf("daily_gift"), 1);
}

}  // namespace
