// The host's texts: the store's product list into the pay, shop and pack prices, the rewards
// and the leaderboard names.
#include "Service/Game/HostTexts.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ostream>
#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::configText;

// A failed statement ends only this helper, since ASSERT_TRUE returns from the function it stands
// in. The calling test goes on, with the SQL text printed in the failure.
void runConfig(const std::string& sql) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, true, false)) << sql;
}

// Builds one record of the list: "key = value" fields, each closed by a semicolon. Callers join
// records with "|", so product("x", "$1", "1") gives "productId = x;price = $1;price_amount = 1;".
std::string product(const std::string& id, const std::string& price, const std::string& amount) {
  return "productId = " + id + ";price = " + price + ";price_amount = " + amount + ";";
}

// analyzePayInfo clears the static flag once it has applied a list and then ignores later lists.
// The flag outlives a test, so SetUp must raise it again or every test after the first would see
// no prices change.
class ProductListTest : public ::testing::Test {
 protected:
  void SetUp() override { JniService::isLoadPriceInfo = true; }
};

TEST_F(ProductListTest, IsAppliedOncePerProcess) {
  // Pay id 5 (kordu_duskvolley_00) sells shop offer 20, pay id 2 (_06) shop offer 6.
  JniService::analyzePayInfo(product("kordu_duskvolley_00", "US$0.99", "0.99") + "|" +
                             "price_amount = 1.5;productId = kordu_duskvolley_06;price = 1,5 €;");
  EXPECT_FALSE(JniService::isLoadPriceInfo);
  EXPECT_EQ(configText("SELECT priceMark || ' ' || priceDollar FROM PayInfo WHERE id = 5"),
            "US$0.99 0.99");
  EXPECT_EQ(configText("SELECT priceMark || ' ' || priceEN || ' ' || priceCN FROM ShopInfo "
                       "WHERE id = 20"),
            "US$0.99 0.99 0.99");
  // This record puts price_amount first and has a comma inside its price. The mark must arrive
  // whole as "1,5 €", so fields are found by key and are not cut at commas.
  EXPECT_EQ(configText("SELECT priceMark FROM PayInfo WHERE id = 2"), "1,5 €")
      << "fields in any order";

  // The flag is down by now, so this second list with a different price must leave the first one
  // in place.
  JniService::analyzePayInfo(product("kordu_duskvolley_00", "US$9.99", "9.99"));
  EXPECT_EQ(configText("SELECT priceMark FROM PayInfo WHERE id = 5"), "US$0.99");
}

TEST_F(ProductListTest, OneProductPricesPayIds11To22) {
  // Row 23 lies just past the range and must keep its '$1'. Without it the test could not tell a
  // range ending at 22 from one that runs on to the last row.
  for (int id = 16; id <= 23; ++id) {
    runConfig(
        "INSERT INTO PayInfo (id, payType, type, payMark, priceMark, giftId, priceRmb, "
        "priceDollar) VALUES (" +
        std::to_string(id) + ", 99, 0, 'extra', '$1', 0, 1, 1)");
  }
  JniService::analyzePayInfo(product("kordu_duskvolley_09", "$3.49", "3.49"));
  // Ids 11 to 22 are 22 - 11 + 1 = 12 rows. The count together with the lowest and highest id
  // shows that no row in between was missed and none outside was priced.
  EXPECT_EQ(configText("SELECT COUNT(*) FROM PayInfo WHERE priceMark = '$3.49'"), "12");
  EXPECT_EQ(configText("SELECT MIN(id) || '-' || MAX(id) FROM PayInfo WHERE priceMark = '$3.49'"),
            "11-22");
}

TEST_F(ProductListTest, UnknownProductsAndUnusableRecordsChangeNothing) {
  const std::string before = configText("SELECT group_concat(priceMark) FROM PayInfo");
  // Three kinds of record are tried: a product id that sells nothing, a price without a productId,
  // and the empty records between the closing bars.
  JniService::analyzePayInfo(product("kordu_duskvolley_99", "$1", "1") + "|price = $2;|||");
  EXPECT_EQ(configText("SELECT group_concat(priceMark) FROM PayInfo"), before);
}

// A pack's price before its discount ("zhekou", in tenths): pay id 11 sells pack 6004.
struct DiscountCase {
  const char* name;
  // 0 means no discount, and the stored origin prices then stay untouched.
  int discount;
  const char* origin;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const DiscountCase& c, std::ostream* out) {
  *out << c.name;
}

class PackDiscountTest : public ProductListTest,
                         public ::testing::WithParamInterface<DiscountCase> {};

TEST_P(PackDiscountTest, SetsTheOriginPrices) {
  // 55 is a marker that neither the price nor a computed origin can equal, so the result shows
  // whether the two columns were written.
  runConfig("UPDATE GiftBagInfo SET zhekou = " + std::to_string(GetParam().discount) +
            ", originNumRmb = 55, originNumDollar = 55 WHERE id = 6004");
  JniService::analyzePayInfo(product("kordu_duskvolley_09", "$0.99", "0.99"));
  EXPECT_EQ(configText("SELECT priceMark || ' ' || priceDollar FROM GiftBagInfo WHERE id = 6004"),
            "$0.99 0.99");
  // Rounding to four decimals keeps the comparison free of floating-point noise. With a discount
  // of 8 the origin is 0.99 * 10 / 8 = 1.2375.
  EXPECT_EQ(configText("SELECT printf('%.4f %.4f', originNumRmb, originNumDollar) FROM "
                       "GiftBagInfo WHERE id = 6004"),
            GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(Discounts, PackDiscountTest,
                         ::testing::Values(DiscountCase{"NoneKeepsTheOrigin", 0, "55.0000 55.0000"},
                                           DiscountCase{"EightTenths", 8, "1.2375 1.2375"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rewards from the host: only catalogue goods with a sane count are granted.
struct RewardCase {
  const char* name;
  const char* text;
  // Gold and diamonds are the expected gains, not balances. Goods 1 is gold and goods 2 is
  // diamonds, so "2,100;1,5000;" gives 5000 and 100.
  int gold;
  int diamonds;
};

void PrintTo(const RewardCase& c, std::ostream* out) {
  *out << c.name;
}

class HostRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(HostRewardTest, GrantsWhatTheTextNames) {
  // The player is a singleton whose balance carries over between tests, so only the difference
  // around the call is compared.
  PlayerService* player = PlayerService::getInstance();
  const int gold = player->getMoney();
  const int diamonds = player->getDiamond();
  JniService::receiveReward(GetParam().text);
  EXPECT_EQ(player->getMoney() - gold, GetParam().gold);
  EXPECT_EQ(player->getDiamond() - diamonds, GetParam().diamonds);
}

// A bad entry is dropped on its own and the rest still count: in "1,0;1,-5;2,1000001;2,3" the
// zero, the negative and the count above one million go, and 3 diamonds remain.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostRewardTest,
    ::testing::Values(RewardCase{"TwoEntries", "2,100;1,5000;", 5000, 100},
                      RewardCase{"AnEmptyEntryIsSkipped", "2,100;;1,5000", 5000, 100},
                      RewardCase{"AnEntryWithoutCountIsSkipped", "2;1,5", 5, 0},
                      RewardCase{"FurtherPiecesAreIgnored", "1,5,9", 5, 0},
                      RewardCase{"UnknownGoodsAreDropped", "999999,5;1,5", 5, 0},
                      RewardCase{"CountsOutsideTheCapAreDropped", "1,0;1,-5;2,1000001;2,3", 0, 3},
                      RewardCase{"NumbersReadAsAtoiReadsThem", "1x,7y", 7, 0},
                      RewardCase{"Empty", "", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Every copy ends with a semicolon, the last one too, so further entries can be appended directly,
// as the "2,5;1,1" case does.
std::string repeated(const std::string& entry, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += entry + ";";
  return text;
}

// A reward text beyond its bounds is refused whole, with a warning: nothing of it is granted.
TEST(HostRewardBoundsTest, ATextBeyondItsBoundsIsRefusedWhole) {
  struct Case {
    const char* what;
    std::string text;
    bool refused;
    int gold;
  };
  const int entries = HostTexts::kMaxRewardEntries;
  // Entries of a full count needed to reach the total. The cases spell that count as 1000000, so
  // they hold only while kMaxRewardCount is that number and divides kMaxRewardTotal evenly.
  const int fullEntries = HostTexts::kMaxRewardTotal / HostTexts::kMaxRewardCount;
  // In the case over the total the excess is a single gold in the last entry, after 5 diamonds
  // that would be acceptable alone. Neither may be granted, so the whole text has to be checked
  // before anything is booked.
  const Case cases[] = {
      {"3000 entries", repeated("1,1", 3000), true, 0},
      {"one entry more than the most", repeated("1,1", entries + 1), true, 0},
      {"the most entries", repeated("1,1", entries), false, entries},
      {"more than the most of one goods", repeated("1,1000000", fullEntries) + "2,5;1,1", true, 0},
      {"the most of one goods", repeated("1,1000000", fullEntries), false,
       HostTexts::kMaxRewardTotal},
  };
  PlayerService* player = PlayerService::getInstance();
  for (const Case& c : cases) {
    // The cases share one loop, so a failure would not otherwise say which text it belongs to.
    SCOPED_TRACE(c.what);
    const int gold = player->getMoney();
    const int diamonds = player->getDiamond();
    testing_support::LogCapture log;
    JniService::receiveReward(c.text);
    EXPECT_EQ(log.contains("host reward refused whole"), c.refused);
    EXPECT_EQ(player->getMoney() - gold, c.gold);
    // No case may change the diamonds, which catches a partial grant of the "2,5" entry.
    EXPECT_EQ(player->getDiamond(), diamonds);
  }
}

struct NamesCase {
  const char* name;
  const char* text;
  std::vector<std::string> names;
};

void PrintTo(const NamesCase& c, std::ostream* out) {
  *out << c.name;
}

class LeaderNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(LeaderNamesTest, AreCutAtTheSeparator) {
  EXPECT_EQ(HostTexts::splitNames(GetParam().text), GetParam().names);
}

// The separator is the full four characters "@@##". Empty pieces at the start, in the middle or at
// the end are left out, while "a@@#b" lacks the second "#" and stays one name.
INSTANTIATE_TEST_SUITE_P(Texts, LeaderNamesTest,
                         ::testing::Values(NamesCase{"TrailingSeparator", "a@@##b@@##", {"a", "b"}},
                                           NamesCase{
                                               "LeadingAndDoubled", "@@##a@@##@@##b", {"a", "b"}},
                                           NamesCase{"PartOfTheSeparatorStays", "a@@#b", {"a@@#b"}},
                                           NamesCase{"Empty", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
