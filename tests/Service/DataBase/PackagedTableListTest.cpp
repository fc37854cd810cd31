/*
 * Checks how the list of table names kept beside a database file is read and written. The tests
 * write the list's bytes at the path that pathOf derives from the database path, then read them
 * back through readFor. A readable list replaces the caller's vector, while a refused one leaves
 * it alone.
 */
#include "Service/DataBase/PackagedTableList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataBaseTestFiles.h"

namespace {

using test_files::writable;
using test_files::writeBytes;

TEST(PackagedTableListTest, ReadsOnlyNamesInNameOrderOneALine) {
  using Tables = std::vector<std::string>;
  struct Case {
    const char* name;
    const char* text;
    bool read;
    Tables tables;
  };
  const Case cases[] = {
      {"a list", "Rank\nWingman\n", true, {"Rank", "Wingman"}},
      {"no tables", "", true, {}},
      {"out of order", "Wingman\nRank\n", false, {}},
      {"a repeat", "Rank\nRank\n", false, {}},
      {"a blank line", "Rank\n\nWingman\n", false, {}},
      {"a last line cut short", "Rank\nWing", false, {}},
  };
  const std::string file = writable("listed.db");
  for (const Case& c : cases) {
    writeBytes(PackagedTableList::pathOf(file), c.text);
    // A marker value shows that a refused list changes nothing, and that an accepted empty list
    // still clears the vector.
    Tables tables = {"untouched"};
    EXPECT_EQ(PackagedTableList::readFor(file, tables), c.read) << c.name;
    EXPECT_EQ(tables, c.read ? c.tables : Tables{"untouched"}) << c.name;
  }
  // No list was written for this name, so a missing list is refused, unlike an empty one.
  Tables tables;
  EXPECT_FALSE(PackagedTableList::readFor(writable("unlisted.db"), tables));
}

TEST(PackagedTableListTest, ReadsWhatItWrites) {
  const std::vector<std::string> tables = {"AchievementInfo", "BulletInfo", "Rank"};
  const std::string file = writable("listed.db");
  writeBytes(PackagedTableList::pathOf(file), PackagedTableList::toText(tables));
  std::vector<std::string> read;
  ASSERT_TRUE(PackagedTableList::readFor(file, read));
  EXPECT_EQ(read, tables);
}

}  // namespace
