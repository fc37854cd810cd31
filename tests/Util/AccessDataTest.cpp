/*
 * Checks the small values kept in the user defaults store, through the AccessData accessors and
 * through the free functions that write and read text by key. The tests share one store, so those
 * that expect a default read it before their first write and need a store without that entry. Most
 * then write a value and read it back, and one looks into the store's file itself.
 */
#include "Util/AccessData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::LogCapture;

TEST(AccessDataTest, UpdateCodeDefaultsToOneAndNeverAnswersLess) {
  EXPECT_EQ(AccessData::getUpadaCode(), 1);
  // Pairs of stored and answered values: 0 and -3 are accepted by the setter but read back as 1,
  // while 1 and above come back unchanged.
  const std::pair<int, int> cases[] = {{5, 5}, {0, 1}, {-3, 1}, {1, 1}, {250, 250}};
  for (const auto& [stored, answered] : cases) {
    ASSERT_TRUE(AccessData::setUpadaCode(stored));
    EXPECT_EQ(AccessData::getUpadaCode(), answered) << stored;
  }
}

TEST(AccessDataTest, UncompressCountDefaultsToZero) {
  EXPECT_EQ(AccessData::getUncompressCount(), 0);
  ASSERT_TRUE(AccessData::setUncompressCount(12));
  EXPECT_EQ(AccessData::getUncompressCount(), 12);
  // Writing 0 over 12 must replace it, so zero is a value of its own and not a request to keep the
  // old one.
  ASSERT_TRUE(AccessData::setUncompressCount(0));
  EXPECT_EQ(AccessData::getUncompressCount(), 0);
}

TEST(AccessDataTest, VersionTextIsKeptWhole) {
  EXPECT_EQ(AccessData::getUpadaVersion(), "");
  // The empty text follows "1.2.3" to show that a version can be blanked again; the long one would
  // reveal a cut.
  const std::string versions[] = {"1.2.3", "", "release-2018.01.31-build-4711-hotfix"};
  for (const std::string& version : versions) {
    ASSERT_TRUE(AccessData::setUpadaVersion(version));
    EXPECT_EQ(AccessData::getUpadaVersion(), version);
  }
}

TEST(AccessDataTest, WritesReachTheStoreFile) {
  ASSERT_TRUE(AccessData::setUpadaVersion("2.0.1"));
  ASSERT_TRUE(AccessData::setInt("launches", 3));
  // Reads the file and not the getters, which could answer from memory without anything having
  // been written.
  std::string file = engine::FileUtils::getInstance()->getStringFromFile(
      engine::UserDefault::getInstance()->getFilePath());
  EXPECT_NE(file.find("c_v"), std::string::npos);
  EXPECT_NE(file.find("2.0.1"), std::string::npos);
  EXPECT_NE(file.find("launches"), std::string::npos);
}

// A number of 0 or more wins; below that a float above 0 is written with six decimals; otherwise
// the text is used, and a null text is stored as empty. So -1 with -2.0 falls through to "text".
// The 1e30 case needs 38 characters, 31 of them before the point.
TEST(AccessDataTest, ValueTextChoosesTheNumberThenTheFloatThenTheText) {
  struct Case {
    int value;
    float number;
    const char* text;
    std::string stored;
  };
  const Case cases[] = {
      {7, 2.5f, "x", "7"},
      {0, 0.0f, "x", "0"},
      {-1, 2.5f, "x", "2.500000"},
      {-1, 0.0f, "text", "text"},
      {-1, -2.0f, "text", "text"},
      {-1, 0.0f, nullptr, ""},
      {-1, 1e30f, nullptr, "1000000015047466219876688855040.000000"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writeDataFromValue("value", c.value, c.number, c.text));
    EXPECT_EQ(readDataFromFile("value"), c.stored) << c.value << " " << c.number;
  }
}

// A positive fallback replaces a word and even a readable negative number: -2 with fallback 9
// gives 9. With fallback 0 the stored -2 comes through.
TEST(AccessDataTest, IntegerReadsFallBackOnlyForPositiveFallbacks) {
  ASSERT_TRUE(writeDataFromValue("word", -1, 0.0f, "abc"));
  EXPECT_EQ(readDataIntFromFile("word", 4), 4);
  ASSERT_TRUE(writeDataFromValue("negative", -1, 0.0f, "-2"));
  EXPECT_EQ(readDataIntFromFile("negative", 0), -2);
  EXPECT_EQ(readDataIntFromFile("negative", 9), 9);
  EXPECT_EQ(readDataIntFromFile("absent", 0), 0);
}

// Here the fallback serves only an absent entry: the stored 0 and -4 are answered although 9 is
// offered.
TEST(AccessDataTest, GenericIntegersUseTheStoresOwnEntries) {
  EXPECT_EQ(AccessData::getInt("volume", 9), 9);
  ASSERT_TRUE(AccessData::setInt("volume", 0));
  EXPECT_EQ(AccessData::getInt("volume", 9), 0);
  ASSERT_TRUE(AccessData::setInt("volume", -4));
  EXPECT_EQ(AccessData::getInt("volume", 9), -4);
}

TEST(AccessDataTest, NullKeysAreRefused) {
  LogCapture log;
  // The expected error has to be announced before the call that logs it.
  testing_support::expectErrorLog("no key given");
  EXPECT_FALSE(writeDataFromValue(nullptr, 1, 0.0f, nullptr));
  EXPECT_TRUE(log.contains("no key"));
  EXPECT_EQ(readDataFromFile(nullptr), "");
  EXPECT_EQ(readDataIntFromFile(nullptr, 3), 3);
}

}  // namespace
