// A switch's value read by its id: the "switchs" text as a whole number, 0 for a missing row
// or a text that is no number, never beyond the int range (the server can write the text).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/SwitchsDao.h"

namespace {

struct SwitchValueCase {
  const char* name;
  const char* text;  // written to switch 6; null deletes the row
  int value;
};

class SwitchValueByIdTest : public testing::TestWithParam<SwitchValueCase> {};

TEST_P(SwitchValueByIdTest, ReadsTheTextAsAWholeNumber) {
  const SwitchValueCase& c = GetParam();
  economy_test::runConfig(c.text ? "UPDATE SwitchsInfo SET switchs = '" + std::string(c.text) +
                                       "' WHERE id = 6"
                                 : std::string("DELETE FROM SwitchsInfo WHERE id = 6"));

  EXPECT_EQ(SwitchsDao::getInstance()->getSwitchValueById(6), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchValueByIdTest,
                         testing::Values(SwitchValueCase{"On", "1", 1},
                                         SwitchValueCase{"Off", "0", 0},
                                         SwitchValueCase{"SecondOfTheDay", "43200", 43200},
                                         SwitchValueCase{"LeadingNumber", "12abc", 12},
                                         SwitchValueCase{"Negative", "-3", -3},
                                         SwitchValueCase{"NoNumber", "Join me", 0},
                                         SwitchValueCase{"BeyondInt", "99999999999", INT_MAX},
                                         SwitchValueCase{"MissingRow", nullptr, 0}),
                         [](const testing::TestParamInfo<SwitchValueCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SwitchValueByIdTest, ReadsPastTheRecordCache) {
  SwitchsDao* switches = SwitchsDao::getInstance();
  ASSERT_EQ(switches->getSwitchValueById(7), 0);
  economy_test::runConfig("UPDATE SwitchsInfo SET switchs = '1' WHERE id = 7");

  EXPECT_EQ(switches->getSwitchValueById(7), 1);
}

}  // namespace
