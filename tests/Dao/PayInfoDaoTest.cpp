// The pay rules over the sample package: the purchase counters, the lobby's gift button, the
// odds of the time-limited pack, the pack switches and the pack drawn for a pay type and type.
#include "Dao/PayInfoDao.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Model/Config/PayInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/PayInfoFinder.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Util/GameRandom.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;

PayInfoDao* dao() {
  return PayInfoDao::getInstance();
}

// The value goes between the quotes as it stands, so it may be text that is no number but must not
// hold a quote itself. An id without a row changes nothing, as an UPDATE adds no row.
void setSwitch(int id, const std::string& value) {
  runConfig("UPDATE SwitchsInfo SET switchs = '" + value + "' WHERE id = " + std::to_string(id));
}

// Every chain of the sample package used up: all its weapons, wingman kinds and skins held.
void holdEveryChainObject() {
  // The weapons and the skin are changed by UPDATE, so their rows must already be in the save. The
  // two wingmen are inserted as new rows.
  runSave("UPDATE PlayerWeapons SET status = 1 WHERE id IN (11, 110, 211)");
  runSave("INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (302, 0)");
  runSave("INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (331, 0)");
  runSave("UPDATE UserSkin SET state = 1 WHERE userSkinId = 1120");
}

TEST(PayInfoDaoTest, EveryCompletedPurchaseCountsForItsPayType) {
  ASSERT_TRUE(dao()->AddPayNum(PayInfoDao::kFirstMonthCard));
  ASSERT_TRUE(dao()->AddPayNum(PayInfoDao::kFirstMonthCard));
  ASSERT_TRUE(dao()->AddPayNum(77)) << "a pay type without its PayInfo row counts too";

  EXPECT_EQ(dao()->getPayNum(PayInfoDao::kFirstMonthCard), 2);
  EXPECT_EQ(dao()->getPayNum(77), 1);
  EXPECT_EQ(dao()->getPayNum(PayInfoDao::kSecondMonthCard), 0);
  // Reads the counter straight from the save: it is kept under "payInfoNum_" and the pay type's
  // number, so a change of that key would lose the counts already stored.
  EXPECT_EQ(
      economy_test::saveInt("SELECT value FROM NavicatDictionary WHERE key = 'payInfoNum_16'"), 2);
}

TEST(PayInfoDaoTest, ACountTheSaveRefusesIsReportedAsNotCounted) {
  // The refusal has to stand before the purchase is counted, and both log texts are announced
  // before the call that writes them.
  write_fixtures::refuseWrites("NavicatDictionary");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("is not saved");

  EXPECT_FALSE(dao()->AddPayNum(PayInfoDao::kGiftButtonPack));
}

// One row of the button's truth table: the first three settings are applied to the save and the
// configuration, then the answer is compared with "shown".
struct GiftButtonCase {
  const char* name;
  bool everyChainUsedUp;
  const char* switch6;
  bool packBought;
  bool shown;
};

class GiftButtonTest : public testing::TestWithParam<GiftButtonCase> {};

// A chain with a bag left is enough by itself: the first case shows the button with switch 6 at
// "0" and the pack bought. With the chains used up it takes both switch 6 at "1" and a pack never
// bought.
TEST_P(GiftButtonTest, ShowsWhileAChainHasABagOrThePackIsOnOffer) {
  const GiftButtonCase& c = GetParam();
  if (c.everyChainUsedUp)
    holdEveryChainObject();
  setSwitch(6, c.switch6);
  if (c.packBought) {
    ASSERT_TRUE(dao()->AddPayNum(PayInfoDao::kGiftButtonPack));
  }

  EXPECT_EQ(dao()->isShowGiftButton(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GiftButtonTest,
    testing::Values(GiftButtonCase{"ChainsLeftWithSwitch6Off", false, "0", true, true},
                    GiftButtonCase{"NoChainLeftWithSwitch6Off", true, "0", false, false},
                    GiftButtonCase{"NoChainLeftPackNeverBought", true, "1", false, true},
                    GiftButtonCase{"NoChainLeftPackBought", true, "1", true, false}),
    [](const testing::TestParamInfo<GiftButtonCase>& info) {
      // GoogleTest builds the test's name from this text, so the names must be unique and hold no
      // spaces or punctuation.
      return std::string(info.param.name);
    });

// How many of 200 seeded draws show the time-limited pack.
int shownOutOf200(float factor) {
  // Seeding at the start of each call makes the sequence of draws the same every time, so the
  // counts below are repeatable and do not depend on which test ran before.
  GameRandom::seed(11);
  int shown = 0;
  for (int draw = 0; draw < 200; ++draw) shown += dao()->isShowTimePackage(factor) ? 1 : 0;
  return shown;
}

struct TimePackCase {
  const char* name;
  // A function and not a direct call, because the table of cases is built when the tests are
  // registered, while the change must be made inside the running test.
  std::function<void()> setUp;
  float factor;
  int shown;  // of 200 draws
};

class TimePackTest : public testing::TestWithParam<TimePackCase> {};

// The chance times the factor is measured against draws out of 10000. 3000 x 4.0 = 12000 lies
// above every draw and gives 200, 5000 x 2.0 = 10000 does so too, and 3000 x 0 = 0 gives none. The
// last three cases keep the factor 4.0, so only the blocking condition can bring their count to 0.
TEST_P(TimePackTest, ShowsWhenTheDrawIsBelowTheChanceTimesTheFactor) {
  GetParam().setUp();
  EXPECT_EQ(shownOutOf200(GetParam().factor), GetParam().shown);
}

// The sample's chances: "package_per" 3000, "package_per_black" 5000 (gift-pack type 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, TimePackTest,
    testing::Values(TimePackCase{"FactorZeroNeverShows", [] {}, 0.0f, 0},
                    TimePackCase{"ChanceAboveEveryDraw", [] {}, 4.0f, 200},
                    TimePackCase{"BlackTypeChanceReachesTenThousand", [] { setSwitch(2, "1"); },
                                 2.0f, 200},
                    TimePackCase{"NeverDuringATutorialStep",
                                 [] {
                                   // The tutorial step is brought about by letting the TUTORIAL
                                   // holder queue the database writes; no tutorial is run.
                                   DataBaseService::getInstance()->setWritesQueued(
                                       DataBaseService::WriteHolder::TUTORIAL, true);
                                 },
                                 4.0f, 0},
                    TimePackCase{"NeverWithTheLimitFlagOff",
                                 [] { dao()->setShowLimitPackage(false); }, 4.0f, 0},
                    TimePackCase{"NeverWithSwitch7On", [] { setSwitch(7, "1"); }, 4.0f, 0}),
    [](const testing::TestParamInfo<TimePackCase>& info) { return std::string(info.param.name); });

TEST(TimePackOddsTest, TheOrdinaryChanceShowsSomeDrawsOnly) {
  const int shown = shownOutOf200(2.0f);  // int(3000 x 2) of 10000

  // 6000 of 10000 is 60 percent, so about 120 of the 200 draws are expected. The bounds leave 40
  // on either side, enough for another seed but not for a chance that is always or never met.
  EXPECT_GT(shown, 80);
  EXPECT_LT(shown, 160);
}

// One state of the configuration and the answer expected for the weapon chain's pack of the given
// type.
struct SwitchCase {
  const char* name;
  const char* statement;  // on the configuration file, or ""
  int type;
  bool on;
};

class PackSwitchTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(PackSwitchTest, ReadsTheSwitchNamedByThePacksGiftId) {
  // Looks at the first character of the statement, so a case may leave it empty but must not pass
  // null.
  if (*GetParam().statement)
    runConfig(GetParam().statement);
  // A missing switch or a missing pack counts as on, and only a switch that is there can turn a
  // pack off. Text that is no number does so just like "0".
  EXPECT_EQ(dao()->isSwitchOn(PayInfoDao::kWeaponChain, GetParam().type), GetParam().on);
}

// The weapon chain's pack (pay type 1, type 1) has the switch 1101.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackSwitchTest,
    testing::Values(
        SwitchCase{"On", "", 1, true},
        SwitchCase{"Off", "UPDATE SwitchsInfo SET switchs = '0' WHERE id = 1101", 1, false},
        SwitchCase{"TextThatIsNoNumber", "UPDATE SwitchsInfo SET switchs = 'off' WHERE id = 1101",
                   1, false},
        SwitchCase{"MissingSwitchIsOn", "DELETE FROM SwitchsInfo WHERE id = 1101", 1, true},
        SwitchCase{"MissingPackIsOn", "", 2, true}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST(PayInfoDaoTest, ThePackDrawnForAPayTypeAndTypeStaysForTheRun) {
  const std::string columns =
      "INSERT INTO PayInfo (id, payType, type, payMark, priceMark, giftId, priceRmb, "
      "priceDollar) VALUES ";
  // Three packs share pay type 30 and type 2 and differ in id and mark, so the Dao has a real
  // choice to make.
  runConfig(columns + "(90, 30, 2, 'a', '', 0, 1, 1)");
  runConfig(columns + "(91, 30, 2, 'b', '', 0, 1, 1)");
  runConfig(columns + "(92, 30, 2, 'c', '', 0, 1, 1)");
  GameRandom::seed(3);

  PayInfo* first = dao()->getPayInfoByIdAndWeapon(30, 2);
  ASSERT_NE(first, nullptr);
  // Compares pointers, not contents: every later ask must give the very object drawn first. A new
  // draw among three packs at each ask would hardly hit the same one 20 times in a row.
  for (int ask = 0; ask < 20; ++ask) EXPECT_EQ(dao()->getPayInfoByIdAndWeapon(30, 2), first);
  // No pack has type 3, and the answer is null even though pay type 30 itself exists.
  EXPECT_EQ(dao()->getPayInfoByIdAndWeapon(30, 3), nullptr);
}

TEST(PayInfoDaoTest, TryOutBagsAreFoundByTheirWeapon) {
  TriggerGiftBagInfo* knife = dao()->findTryTriggerGiftBagInfo(211);

  ASSERT_NE(knife, nullptr);
  EXPECT_EQ(knife->getId(), 9001);
  EXPECT_EQ(dao()->findTryTriggerGiftBagInfo(110), nullptr) << "bag 10 is no try-out bag";
}

// The pay lookups run on the typed finder: a rule asks found or missing, while the Dao keeps
// its answers (the design's record with id -1 for a missing pay type, null for a missing id).
TEST(PayInfoDaoTest, APayLookupTellsAFoundRowFromAMissingOne) {
  // One pay type with a row and one without; each check below is written so that the same line
  // covers both.
  const struct {
    int payType;
    bool found;
  } cases[] = {{PayInfoDao::kFirstMonthCard, true}, {77, false}};
  for (const auto& c : cases) {
    const Lookup<PayInfo> lookup = PayInfoFinder::byPayType(c.payType);
    PayInfo* answered = dao()->getPayInfo(c.payType);

    EXPECT_EQ(lookup.found(), c.found) << c.payType;
    EXPECT_EQ(lookup.missing(), !c.found) << c.payType;
    ASSERT_NE(answered, nullptr) << c.payType;
    // For pay type 77 the answer is a record with id -1 and pay type 0, so a caller can't read the
    // asked number back from it.
    EXPECT_EQ(answered->getPayType(), c.found ? c.payType : 0);
    EXPECT_EQ(answered->getId() == -1, !c.found) << c.payType;
    // Asking again by the id just received closes the circle: a real id finds its row, while -1
    // finds none and gives null.
    EXPECT_EQ(dao()->getPayInfoById(answered->getId()) != nullptr, c.found) << c.payType;
  }
}

TEST(PayInfoDaoTest, APayLookupWhoseReadFailsIsNeitherFoundNorMissing) {
  testing_support::expectErrorLog("no such table: PayInfo");
  // Dropping the table makes the query itself fail, which is different from a query that runs and
  // finds no row.
  runConfig("DROP TABLE PayInfo");

  const Lookup<PayInfo> lookup = PayInfoFinder::byPayType(PayInfoDao::kFirstMonthCard);

  EXPECT_TRUE(lookup.failed());
  // A failed read gives null here, not the record with id -1 that a missing pay type gets, so
  // callers have to be ready for both answers.
  EXPECT_EQ(dao()->getPayInfo(PayInfoDao::kFirstMonthCard), nullptr);
  EXPECT_EQ(dao()->getPayInfoById(1), nullptr);
}

}  // namespace
