// The order lists of the save: every entry is kept whole whatever its text, a list written
// before entries were escaped reads as it always did, and a removal takes exactly the entry it
// names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Service/Game/PendingOrders.h"
#include "support/TestEnvironment.h"

namespace {

using Orders = std::vector<std::string>;

// Gives the list's raw text, not passed through split, so a check on it sees the escapes as they
// are saved.
std::string stored(const char* key) {
  return DictionaryDao::getInstance()->findStringValue(key);
}

TEST(PendingOrdersTest, EveryListIsStoredAndReadBackEntryForEntry) {
  struct Case {
    Orders orders;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{"101", "302"}, "101,302"},
      {{"1,1"}, "1\\,1"},
      {{"5,,6", "7"}, "5\\,\\,6,7"},
      {{""}, "\\e"},
      {{"", "", "5"}, "\\e,\\e,5"},
      {{"a\\b"}, "a\\\\b"},
      {{"x\\", ",y"}, "x\\\\,\\,y"},
      {{"\\e"}, "\\\\e"},
      {{"\\,"}, "\\\\\\,"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PendingOrders::join(c.orders), c.text);
    EXPECT_EQ(PendingOrders::split(c.text), c.orders) << c.text;
  }
}

TEST(PendingOrdersTest, AListWrittenBeforeEntriesWereEscapedReadsAsBefore) {
  struct Case {
    const char* text;
    Orders orders;
  };
  // Empty pieces between bare commas are dropped, so "," holds no entry at all.
  const Case cases[] = {
      {"5,6", {"5", "6"}},
      {"5,,6", {"5", "6"}},
      {",5,", {"5"}},
      {",", {}},
      {"424242,abc", {"424242", "abc"}},
      // A backslash that escapes neither a backslash nor a comma stays as it is.
      {"1\\2,3\\", {"1\\2", "3\\"}},
  };
  // Only split is checked, as join cannot give these texts back: 5 and 6 join to "5,6", not
  // "5,,6".
  for (const Case& c : cases) EXPECT_EQ(PendingOrders::split(c.text), c.orders) << c.text;
}

TEST(PendingOrdersTest, AnEntryWithACommaIsSavedWholeAndRemovedByItsPosition) {
  ASSERT_TRUE(
      DictionaryDao::getInstance()->setValue(std::string(), PendingOrders::kWaitingKey, true));
  // append returns the position of the new entry, counted from 0, and a repeated text gets a place
  // of its own.
  EXPECT_EQ(PendingOrders::append(PendingOrders::kWaitingKey, "300"), 0u);
  EXPECT_EQ(PendingOrders::append(PendingOrders::kWaitingKey, "1,1"), 1u);
  EXPECT_EQ(PendingOrders::append(PendingOrders::kWaitingKey, "300"), 2u);
  EXPECT_EQ(stored(PendingOrders::kWaitingKey), "300,1\\,1,300");
  EXPECT_EQ(PendingOrders::read(PendingOrders::kWaitingKey), (Orders{"300", "1,1", "300"}));

  // Two entries read 300, so the position decides: taking the first would leave "1,1", "300".
  EXPECT_TRUE(PendingOrders::removeWaiting(2, "300"));
  EXPECT_EQ(PendingOrders::read(PendingOrders::kWaitingKey), (Orders{"300", "1,1"}));
  EXPECT_TRUE(PendingOrders::removeWaiting(1, "1,1"));
  EXPECT_EQ(PendingOrders::read(PendingOrders::kWaitingKey), (Orders{"300"}));
}

TEST(PendingOrdersTest, ARemovalOfAnEntryThatIsNotThereRemovesNothing) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(std::string("101,302"),
                                                     PendingOrders::kWaitingKey, true));
  testing_support::expectErrorLog("the waiting order \"302\" is not at position 0");
  testing_support::expectErrorLog("the waiting order \"101\" is not at position 2");
  // Position and text must both match: 302 is in the list, but at position 1.
  EXPECT_FALSE(PendingOrders::removeWaiting(0, "302"));
  // Position 2 is one past the end of this list of two.
  EXPECT_FALSE(PendingOrders::removeWaiting(2, "101"));
  EXPECT_EQ(stored(PendingOrders::kWaitingKey), "101,302");
}

}  // namespace
