// The feature switches on the sample switches (6 "1", 100 "1", 4000 "0", 4001 "20", 4002 "30",
// 6000 the share text, 3 "43200"), read by id past the record cache and through the platform
// bridge's online parameters, with the warning of a closed feature.
#include "Dao/SwitchsDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "support/RecordingPresenters.h"

namespace {

using economy_test::runConfig;

// An id without a row in the switch table.
constexpr int kMissing = 999;

// The recorder lives as long as the fixture object, so each test starts with an empty message list
// and sees the warnings raised during its own calls.
class SwitchsDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Switch 4100 reads 2, a number that is neither 0 nor 1, to show that being non-zero does not
    // open a switch.
    runConfig("INSERT INTO SwitchsInfo (id, switchs, type, name) VALUES (4100, '2', 3, 'two')");
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  SwitchsDao* dao = SwitchsDao::getInstance();
  testing_support::RecordingPresenters presented;
};

TEST_F(SwitchsDaoTest, ByIdTheValueIsTheLeadingNumberOrZero) {
  const struct {
    int id;
    // The share text of 6000 has no leading number and reads 0, the same answer as a missing row.
    int value;
  } cases[] = {{6, 1}, {4001, 20}, {3, 43200}, {6000, 0}, {kMissing, 0}};
  for (const auto& c : cases) EXPECT_EQ(dao->getSwitchValueById(c.id), c.value) << c.id;
}

TEST_F(SwitchsDaoTest, ByIdTheTableIsReadAgainEveryTime) {
  // This first read gives a cache the chance to keep the old value, so the second read proves that
  // the table is asked again.
  ASSERT_EQ(dao->getSwitchValueById(6), 1);
  runConfig("UPDATE SwitchsInfo SET switchs = '0' WHERE id = 6");
  EXPECT_EQ(dao->getSwitchValueById(6), 0);
}

TEST_F(SwitchsDaoTest, AnOnlineSwitchIsOpenOnlyWhenItReadsOne) {
  const std::string warning = DictionaryDao::getInstance()->findInfoStringValue("SWITCHSMESSAGE");
  // An empty warning text would make the message check at the end say little.
  ASSERT_FALSE(warning.empty());
  const struct {
    int id;
    bool open;
  } cases[] = {{100, true}, {4000, false}, {4100, false}, {kMissing, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(dao->findOpenList(c.id, false), c.open) << c.id;
    // The list grows with each message, so these checks for an empty list have to run before the
    // call that asks for the warning.
    EXPECT_EQ(presented.messages(), std::vector<std::string>{}) << "no warning asked for: " << c.id;
  }
  EXPECT_FALSE(dao->findOpenList(4100, true));
  // Comparing the whole list proves that the warning was shown once and that nothing else was.
  EXPECT_EQ(presented.messages(), std::vector<std::string>{warning});
}

TEST_F(SwitchsDaoTest, AnOpenSwitchShowsNoWarning) {
  EXPECT_TRUE(dao->findOpenList(100, true));
  EXPECT_EQ(presented.messages(), std::vector<std::string>{});
}

TEST_F(SwitchsDaoTest, OnlineValuesAndTexts) {
  // A stored "-1" answers the value 0 and the text "-1", exactly as a missing row does, so a
  // caller cannot tell the two apart.
  runConfig("INSERT INTO SwitchsInfo (id, switchs, type, name) VALUES (4101, '-1', 3, 'minus')");
  const struct {
    int id;
    int value;
    const char* text;
  } cases[] = {
      {4002, 30, "30"},
      {4000, 0, "0"},
      {4101, 0, "-1"},
      {kMissing, 0, "-1"},
      {6000, 0, "Join me in Grimwarden!"},
  };
  // Value and text are asked for the same id: 6000 gives 0 as a value but its full sentence as
  // text.
  for (const auto& c : cases) {
    EXPECT_EQ(dao->findOpenListValue(c.id), c.value) << c.id;
    EXPECT_EQ(dao->findOpenListString(c.id), c.text) << c.id;
  }
}

}  // namespace
