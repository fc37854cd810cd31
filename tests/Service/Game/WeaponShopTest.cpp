// The armory's purchases on the sample weapons and wingmen: what each costs by its lock state,
// which items are never sold, that a refused write takes nothing, and the synthesis from pieces.
//
// Sample items: gun 20 (chapter 3, 99999 gold, early for 1500 diamonds), gun 21 (sign-in), gun 22
// (VIP 3, 3000 diamonds), guns 23 and 24 (rewards), knife 254 (class 2: pieces 702, 40 pieces
// and 5000 gold), knife 255 (100000 diamonds); wingman 301 (300 diamonds), 401 (-50), 411
// (-100), 421 (-105), 330 (-1).
#include "Service/Game/WeaponShop.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::analyticsReceived;
using economy_test::saveInt;
using Outcome = WeaponShop::Outcome;

// Runs real purchases against the sample save and checks the outcome, the balances, the stored
// rows and the analytics after them. The player service and the DAOs are shared singletons, so
// balances are set explicitly before a purchase. Within a table the rows run in order on one save:
// the weapon table undoes its purchases, while the wingman and synthesis tables rely on what
// earlier rows bought. This constant is the equipment slot in which a bought wingman is expected.
constexpr int kWingmanSlot = 5;

class WeaponShopTest : public ::testing::Test {
 protected:
  void SetUp() override { economy_test::clearHostCalls(); }
  // Objects autoreleased by a test are let go here, since these tests run no frames.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The service takes changes, not totals, so the difference to the wanted balance is added: going
  // from 2000 to 500 adds -1500. A failed ASSERT leaves only this helper, and the test itself goes
  // on.
  static void setCurrencies(int gold, int diamonds) {
    PlayerService* player = PlayerService::getInstance();
    ASSERT_TRUE(player->addMoney(gold - player->getMoney(), true));
    ASSERT_TRUE(player->addDiamond(diamonds - player->getDiamond(), true));
  }
  // Adds a crossed stage of the chapter and removes nothing, so going back to a lower chapter
  // needs the table emptied first.
  static void reachChapter(int chapter) {
    economy_test::runSave(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
        std::to_string(chapter) + ", 1, 1, 0, 0)");
  }
  // Reads the row by SQL instead of asking the DAO, so it shows what was really written.
  static int storedStatus(int weaponId) {
    return saveInt("SELECT status FROM PlayerWeapons WHERE id = " + std::to_string(weaponId));
  }
  static int gold() { return PlayerService::getInstance()->getMoney(); }
  static int diamonds() { return PlayerService::getInstance()->getDiamond(); }

  economy_test::HostAnalytics reported;
};

// Both balances are given before and after, so a row also proves that the currency not charged
// stays as it was.
struct WeaponCase {
  const char* what;
  int weaponId;
  int chapter;
  int gold, diamonds;
  Outcome outcome;
  int goldAfter, diamondsAfter;
  const char* diamondEvent;  // the spending event, or null for none
};

// Gun 20 shows both prices: at chapter 3 it takes 1500 of 2000 diamonds and leaves the gold alone,
// at chapter 4 it takes 99999 of 100000 gold and leaves 1. The "one short" rows pin the exact
// limits.
TEST_F(WeaponShopTest, AWeaponCostsWhatItsLockStateAsksOrIsNotSold) {
  const WeaponCase cases[] = {
      {"chapter lock: the unlock price in diamonds", 20, 3, 100000, 2000, Outcome::kBought, 100000,
       500, "onEvent 410020 \"1500\" 3"},
      {"chapter passed: its own price and currency", 20, 4, 100000, 2000, Outcome::kBought, 1, 2000,
       nullptr},
      {"gold one short", 20, 4, 99998, 2000, Outcome::kShortOfGold, 99998, 2000, nullptr},
      {"diamonds one short of the unlock", 20, 3, 100000, 1499, Outcome::kShortOfDiamonds, 100000,
       1499, nullptr},
      {"priced 100000 diamonds", 255, 1, 0, 100000, Outcome::kBought, 0, 0,
       "onEvent 420255 \"100000\" 3"},
      {"VIP 3 refused at VIP 0", 22, 1, 0, 5000, Outcome::kVipRefused, 0, 5000, nullptr},
      {"sign-in reward", 21, 1, 200000, 5000, Outcome::kNotSold, 200000, 5000, nullptr},
      {"event reward", 23, 1, 200000, 5000, Outcome::kNotSold, 200000, 5000, nullptr},
      {"other reward", 24, 1, 200000, 5000, Outcome::kNotSold, 200000, 5000, nullptr},
      {"owned", 10, 1, 200000, 5000, Outcome::kNotSold, 200000, 5000, nullptr},
      {"no such weapon", 9999, 1, 200000, 5000, Outcome::kNotSold, 200000, 5000, nullptr},
  };
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows move from chapter 4 back to 3, which the rows left by earlier cases would prevent.
    economy_test::runSave("DELETE FROM PlayerCross");
    reachChapter(c.chapter);
    setCurrencies(c.gold, c.diamonds);
    // Cleared after the balances are set, so that the events checked below come from the purchase
    // alone.
    economy_test::clearHostCalls();
    // Gun 10 is the one weapon in the table that is owned beforehand; its status must stay 1
    // although the purchase is refused.
    const bool ownedBefore = c.weaponId == 10;
    EXPECT_EQ(WeaponShop::buyWeapon(c.weaponId), c.outcome);
    EXPECT_EQ(gold(), c.goldAfter);
    EXPECT_EQ(diamonds(), c.diamondsAfter);
    // Id 9999 has no row whose status could be read.
    if (c.weaponId != 9999) {
      EXPECT_EQ(storedStatus(c.weaponId), c.outcome == Outcome::kBought || ownedBefore ? 1 : 0);
    }
    if (c.diamondEvent) {
      EXPECT_TRUE(analyticsReceived(c.diamondEvent)) << c.diamondEvent;
    }
    // Checked in both directions: a purchase reports the event, and a refusal must not.
    EXPECT_EQ(analyticsReceived("onEventNew 140000 \"weapon_buy_id," + std::to_string(c.weaponId) +
                                ",,\""),
              c.outcome == Outcome::kBought);
    if (c.outcome == Outcome::kBought) {
      // The weapon is made unowned again and saved, because gun 20 comes up in several rows; left
      // owned, it would answer kNotSold in the next one.
      PlayerWeapons* bought = WeaponsDao::getInstance()->findPlayerWeaponsById(c.weaponId);
      bought->setStatus(0);
      ASSERT_TRUE(WeaponsDao::getInstance()->saveOrUpdate(bought, true));
    }
  }
}

TEST_F(WeaponShopTest, ASecondBuyOfTheSameWeaponTakesNothing) {
  reachChapter(4);
  // Enough gold for two purchases (2 x 99999 = 199998), so the second refusal can only come from
  // ownership, not from a lack of gold.
  setCurrencies(250000, 0);
  ASSERT_EQ(WeaponShop::buyWeapon(20), Outcome::kBought);
  EXPECT_EQ(WeaponShop::buyWeapon(20), Outcome::kNotSold);
  EXPECT_EQ(gold(), 250000 - 99999);
}

TEST_F(WeaponShopTest, ARefusedWriteTakesNothingAndLeavesTheWeaponUnowned) {
  reachChapter(4);
  setCurrencies(100000, 0);
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("is not saved");
  // Only this table refuses writes. The money could still be stored, so the checks below show that
  // a failed weapon write also keeps the gold from being taken.
  write_fixtures::refuseWrites("PlayerWeapons");
  EXPECT_EQ(WeaponShop::buyWeapon(20), Outcome::kNotSaved);
  write_fixtures::allowWrites("PlayerWeapons");
  EXPECT_EQ(gold(), 100000);
  // The balance is checked both in the service and in its stored row, since the two could drift
  // apart.
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'money'"), 100000);
  EXPECT_EQ(storedStatus(20), 0);
  // The DAO's object must be unowned as well as the row; otherwise the weapon would count as owned
  // without having been paid for.
  EXPECT_EQ(WeaponsDao::getInstance()->findPlayerWeaponsById(20)->getStatus(), 0);
  EXPECT_FALSE(analyticsReceived("onEventNew 140000 \"weapon_buy_id,20,,\""));
}

struct WingmanCase {
  const char* what;
  int wingmanId;
  int diamonds;
  Outcome outcome;
  int diamondsAfter;
};

// Purchases are not undone here: the first row buys 301 and the last row relies on it, being
// refused as owned with 1000 diamonds at hand.
TEST_F(WeaponShopTest, AWingmanIsSoldOnlyForAPriceOfZeroOrMore) {
  const WingmanCase cases[] = {
      {"on sale", 301, 300, Outcome::kBought, 0},
      {"one diamond short", 321, 199, Outcome::kShortOfDiamonds, 199},
      {"-50 carries no lock but pays nothing", 401, 1000, Outcome::kNotSold, 1000},
      {"-100", 411, 1000, Outcome::kNotSold, 1000},
      {"sign-in -105", 421, 1000, Outcome::kNotSold, 1000},
      {"event -1", 330, 1000, Outcome::kNotSold, 1000},
      {"its kind is owned now", 301, 1000, Outcome::kNotSold, 1000},
  };
  for (const WingmanCase& c : cases) {
    SCOPED_TRACE(c.what);
    setCurrencies(0, c.diamonds);
    // Read before the purchase, because a refusal must leave an already owned wingman owned.
    const bool ownedBefore = WingmanDao::getInstance()->findEquieWingman(c.wingmanId) != nullptr;
    EXPECT_EQ(WeaponShop::buyWingman(c.wingmanId), c.outcome);
    EXPECT_EQ(diamonds(), c.diamondsAfter);
    const bool owned = c.outcome == Outcome::kBought || ownedBefore;
    EXPECT_EQ(WingmanDao::getInstance()->findEquieWingman(c.wingmanId) != nullptr, owned);
    // A purchase also equips the wingman. After a refusal the slot must not hold the refused one,
    // except in the last row, where 301 is still in place.
    EXPECT_EQ(PlayerService::getInstance()->getEquipmentWeaponId(kWingmanSlot) == c.wingmanId,
              owned);
  }
  // The host calls are not cleared between rows, so the first row's events can still be found
  // after the loop.
  EXPECT_TRUE(analyticsReceived("onEvent 500301 \"300\" 3"));
  EXPECT_TRUE(analyticsReceived("onEventNew 150000 \"wingman_buy,301,,\""));
}

TEST_F(WeaponShopTest, ARefusedWingmanGrantTakesNoDiamondsAndEquipsNothing) {
  // Exactly the price of wingman 301, so kNotSaved cannot be mistaken for a shortage.
  setCurrencies(0, 300);
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("not saved");
  write_fixtures::refuseWrites("Wingman");
  EXPECT_EQ(WeaponShop::buyWingman(301), Outcome::kNotSaved);
  write_fixtures::allowWrites("Wingman");
  EXPECT_EQ(diamonds(), 300);
  EXPECT_EQ(saveInt("SELECT COUNT(*) FROM Wingman"), 0);
  EXPECT_NE(PlayerService::getInstance()->getEquipmentWeaponId(kWingmanSlot), 301);
}

struct SynthesisCase {
  const char* what;
  int pieces;
  int gold;
  Outcome outcome;
  int piecesAfter, goldAfter;
};

// Each shortage row has enough of the other resource. The third row uses 40 of 45 pieces and 5000
// of 6000 gold, leaving 5 and 1000; the last row depends on the knife it made.
TEST_F(WeaponShopTest, ASynthesisTakesItsPiecesAndGoldOnlyWhenBothSuffice) {
  const SynthesisCase cases[] = {
      {"one piece short", 39, 9000, Outcome::kShortOfPieces, 39, 9000},
      {"gold one short", 40, 4999, Outcome::kShortOfGold, 40, 4999},
      {"made", 45, 6000, Outcome::kBought, 5, 1000},
      {"already owned", 45, 6000, Outcome::kNotSold, 45, 6000},
  };
  GoodsDao* goods = GoodsDao::getInstance();
  for (const SynthesisCase& c : cases) {
    SCOPED_TRACE(c.what);
    setCurrencies(c.gold, 0);
    // The call takes a change, so the held count is subtracted: from 5 to 45 it adds 40. Its
    // result is dropped, as a wrong count would show in the check of the pieces below.
    static_cast<void>(
        goods->setPlayerProps(702, c.pieces - goods->getPlayerPropsNumById(702), true));
    EXPECT_EQ(WeaponShop::makeWeapon(254), c.outcome);
    EXPECT_EQ(goods->getPlayerPropsNumById(702), c.piecesAfter);
    EXPECT_EQ(gold(), c.goldAfter);
  }
  // The refused last row must leave the knife as the synthesis made it: owned, at level 0.
  PlayerWeapons* knife = WeaponsDao::getInstance()->findPlayerWeaponsById(254);
  EXPECT_EQ(knife->getStatus(), 1);
  EXPECT_EQ(knife->getLevel(), 0);
  EXPECT_TRUE(analyticsReceived("onEventNew 141000 \"weapon_synthesis_id,254,,\""));
}

}  // namespace
