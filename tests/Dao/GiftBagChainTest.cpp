// Which gift bag each chain of the sample package offers for what the player holds: weapons by
// their row's status, wingmen by kind (any quality step), skins by the first row of the family
// (tested again from the first row at every bag), and chains that end, break or loop.
#include "Dao/GiftBagChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/PayInfoDao.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;

struct ChainCase {
  const char* name;
  int payType;
  std::vector<std::string> save;
  int offered;  // the bag's id, 0 for none
};

void ownWingman(int id) {
  runSave("INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (" + std::to_string(id) + ", 0)");
}

int offeredBag(int payType) {
  TriggerGiftBagInfo* bag = PayInfoDao::getInstance()->isShowGiftByWeapon(payType);
  return bag ? bag->getId() : 0;
}

class GiftBagChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(GiftBagChainTest, OffersTheFirstBagWhoseObjectIsNotHeld) {
  for (const std::string& statement : GetParam().save) runSave(statement);
  EXPECT_EQ(offeredBag(GetParam().payType), GetParam().offered);
}

const char* const kOwn11 = "UPDATE PlayerWeapons SET status = 1 WHERE id = 11";
const char* const kOwn110 = "UPDATE PlayerWeapons SET status = 1 WHERE id = 110";
const char* const kOwn211 = "UPDATE PlayerWeapons SET status = 1 WHERE id = 211";
const char* const kOwnSkin1120 = "UPDATE UserSkin SET state = 1 WHERE userSkinId = 1120";
const char* const kLoseSkin1110 = "UPDATE UserSkin SET state = 0 WHERE userSkinId = 1110";

INSTANTIATE_TEST_SUITE_P(
    SampleChains, GiftBagChainTest,
    testing::Values(
        // The new player owns the pistol 10, the first weapon of the chain.
        ChainCase{"WeaponChainOfANewPlayer", PayInfoDao::kWeaponChain, {}, 1102},
        ChainCase{"WeaponChainWithTheFirstTwoOwned", PayInfoDao::kWeaponChain, {kOwn11}, 1103},
        ChainCase{"WeaponLockedAfterATryOutCountsAsHeld",
                  PayInfoDao::kWeaponChain,
                  {"UPDATE PlayerWeapons SET status = 2 WHERE id = 11"},
                  1103},
        ChainCase{"WeaponChainAllOwned", PayInfoDao::kWeaponChain, {kOwn11, kOwn110}, 0},
        ChainCase{"SingleWeaponNotOwned", PayInfoDao::kSingleWeapon, {}, 1401},
        ChainCase{"SingleWeaponOwned", PayInfoDao::kSingleWeapon, {kOwn211}, 0},
        ChainCase{"WingmanChainWithoutWingmen", PayInfoDao::kWingmanChain, {}, 1201},
        // 302 is the second quality step of kind 30, the kind of the first bag's 301.
        ChainCase{"WingmanKindOwnedAtAHigherQuality",
                  PayInfoDao::kWingmanChain,
                  {"INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (302, 0)"},
                  1202},
        ChainCase{"WingmanChainEveryKindOwned",
                  PayInfoDao::kWingmanChain,
                  {"INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (302, 0)",
                   "INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (331, 0)"},
                  0},
        // The new player owns the skin 1110 of the first bag, not the 1120 of the second.
        ChainCase{"SkinChainOfANewPlayer", PayInfoDao::kSkinChain, {}, 1302},
        ChainCase{"SkinChainFirstSkinNotOwned", PayInfoDao::kSkinChain, {kLoseSkin1110}, 1301},
        ChainCase{"SkinChainAllOwned", PayInfoDao::kSkinChain, {kOwnSkin1120}, 0},
        ChainCase{"SkinFamilyWithoutARowEndsTheChain",
                  PayInfoDao::kSkinChain,
                  {"DELETE FROM UserSkin WHERE userSkinId = 1110"},
                  0},
        // A diamond pack has no bag, and no purchase kind 99 exists.
        ChainCase{"PayTypeWithoutChain", 5, {}, 0}, ChainCase{"PayTypeWithoutPayInfo", 99, {}, 0}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST(GiftBagChainRestartTest, EachSkinBagIsTestedFromTheFirstSkinRow) {
  // The chain runs from the family of the second skin row back to that of the first: a walk
  // that went on from where it matched would miss the first row.
  runConfig("UPDATE TriggerGiftBagInfo SET weaponid = 1120 WHERE id = 1301");
  runConfig("UPDATE TriggerGiftBagInfo SET weaponid = 1110 WHERE id = 1302");
  runSave(kOwnSkin1120);
  runSave(kLoseSkin1110);

  EXPECT_EQ(offeredBag(PayInfoDao::kSkinChain), 1302);
}

TEST(GiftBagChainRestartTest, EachWingmanBagIsTestedAgainstEveryOwnedWingman) {
  // Owned in id order 302, 331: the second bag's kind is found behind the first bag's.
  ownWingman(302);
  ownWingman(331);
  runConfig("UPDATE TriggerGiftBagInfo SET weaponid = 330 WHERE id = 1201");
  runConfig("UPDATE TriggerGiftBagInfo SET weaponid = 301 WHERE id = 1202");

  EXPECT_EQ(offeredBag(PayInfoDao::kWingmanChain), 0);
}

struct BrokenChainCase {
  const char* name;
  std::vector<std::string> config;
  bool warns;
};

class GiftBagBrokenChainTest : public testing::TestWithParam<BrokenChainCase> {};

TEST_P(GiftBagBrokenChainTest, StopsWithoutAnOffer) {
  // Every weapon of the chain is owned, so the walk follows every link.
  runSave(kOwn11);
  runSave(kOwn110);
  for (const std::string& statement : GetParam().config) runConfig(statement);
  testing_support::LogCapture log;

  EXPECT_EQ(offeredBag(PayInfoDao::kWeaponChain), 0);
  EXPECT_EQ(log.contains("leads back to the bag"), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(
    Links, GiftBagBrokenChainTest,
    testing::Values(
        BrokenChainCase{"LoopBackToTheFirstBag",
                        {"UPDATE TriggerGiftBagInfo SET check_next = 1101 WHERE id = 1103"},
                        true},
        BrokenChainCase{"BagThatNamesItself",
                        {"UPDATE TriggerGiftBagInfo SET check_next = 1102 WHERE id = 1102"},
                        true},
        BrokenChainCase{"NextBagMissing",
                        {"UPDATE TriggerGiftBagInfo SET check_next = 1199 WHERE id = 1102"},
                        false},
        BrokenChainCase{
            "FirstBagMissing", {"DELETE FROM TriggerGiftBagInfo WHERE id = 1101"}, false}),
    [](const testing::TestParamInfo<BrokenChainCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
