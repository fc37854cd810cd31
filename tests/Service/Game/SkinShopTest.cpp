// The purchase of a hero skin on the sample skins: skin 1110 (owned at the start), skin 1120
// (600 diamonds, not owned).
#include "Service/Game/SkinShop.h"

#include <gtest/gtest.h>

#include "Dao/EconomyTestSupport.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::analyticsReceived;
using economy_test::saveInt;
using testing_support::setDiamonds;
using Outcome = SkinShop::Outcome;

class SkinShopTest : public ::testing::Test {
 protected:
  // Analytics calls left by an earlier test would otherwise satisfy, or break, the checks on what
  // was reported.
  void SetUp() override { economy_test::clearHostCalls(); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static int diamonds() { return PlayerService::getInstance()->getDiamond(); }
  // Reads the state from the database row, so a purchase that changed only the object in memory
  // would show up.
  static int storedState(int skinId) {
    return saveInt("SELECT state FROM UserSkin WHERE userSkinId = " + std::to_string(skinId));
  }

  economy_test::HostAnalytics reported;
};

struct BuyCase {
  const char* what;
  int skinId;
  int price;  // the buy price of skin 1120 for the case (600 in the sample)
  int diamonds;
  Outcome outcome;
  int diamondsAfter;
};

// The cases run in order on one save: the fifth buys skin 1120, which is why the sixth, with the
// same price and plenty of diamonds, is refused.
TEST_F(SkinShopTest, ASkinIsSoldOnlyUnownedAndNeverForAPriceBelowZero) {
  const BuyCase cases[] = {
      {"owned", 1110, 600, 5000, Outcome::kNotSold, 5000},
      {"no such skin", 1990, 600, 5000, Outcome::kNotSold, 5000},
      {"priced below 0", 1120, -3, 5000, Outcome::kNotSold, 5000},
      {"a diamond short", 1120, 600, 599, Outcome::kShortOfDiamonds, 599},
      {"bought", 1120, 600, 650, Outcome::kBought, 50},
      {"bought already", 1120, 600, 5000, Outcome::kNotSold, 5000},
  };
  UserSkinInfo* info = UserSkinService::getInstance()->getSkinInfo(1120);
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The price always goes to skin 1120, whichever skin the case buys; the last case leaves it at
    // 600.
    info->setBuyPrice(c.price);
    setDiamonds(c.diamonds);
    EXPECT_EQ(SkinShop::buySkin(c.skinId), c.outcome);
    // Only the bought case may change the balance: 650 - 600 = 50.
    EXPECT_EQ(diamonds(), c.diamondsAfter);
  }
  EXPECT_EQ(storedState(1120), 1);
  EXPECT_TRUE(analyticsReceived("onEvent 611120 \"600\" 3"));
  EXPECT_TRUE(analyticsReceived("onEventNew 160000 \"skin_buy,1120,,\""));
}

TEST_F(SkinShopTest, AGrantThatIsNotSavedTakesNoDiamonds) {
  setDiamonds(600);
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("not saved");
  // Exactly the price is in hand, so the refused write to UserSkin is the only thing that can stop
  // this purchase.
  write_fixtures::refuseWrites("UserSkin");
  EXPECT_EQ(SkinShop::buySkin(1120), Outcome::kNotSaved);
  write_fixtures::allowWrites("UserSkin");
  EXPECT_EQ(diamonds(), 600);
  EXPECT_EQ(storedState(1120), 0);
  // The record in memory must fall back to unowned as well, or the skin would look bought until
  // the next load.
  EXPECT_EQ(UserSkinService::getInstance()->getUserSkinState(1120)->getState(), 0);
  EXPECT_FALSE(analyticsReceived("onEventNew 160000 \"skin_buy,1120,,\""));
}

}  // namespace
