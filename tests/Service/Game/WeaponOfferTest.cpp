// The lock states of the armory's cards and panel, one table for weapons and one for wingmen,
// the price as the cards write it, and the share of the pieces bar.
#include "Service/Game/WeaponOffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the offer rules on values alone: no save, player or scene is set up. Two tables feed the
// weapon and wingman lock functions, which answer a state and write a number through a pointer.
// The other tests fill a WeaponOffer by hand or call the price and piece helpers directly.
struct WeaponLockCase {
  const char* what;
  int openCondition;
  bool owned;
  int furthestChapter;
  int state;
  int number;
};

// The number is the condition less the base of its range: 150 gives day 50 and 1003 gives VIP 3,
// while a chapter or a negative value comes back as it is. A chapter lock holds until the chapter
// is passed, so condition 3 is locked at furthest chapter 3 and open at 4. Owning lifts the
// chapter and sign-in locks but not the VIP state.
TEST(WeaponOfferTest, AWeaponsLockStateFollowsItsOpenCondition) {
  const WeaponLockCase cases[] = {
      {"open from the start", 0, false, 1, WeaponOffer::kOpen, 0},
      {"its chapter is the furthest reached", 3, false, 3, WeaponOffer::kChapter, 3},
      {"its chapter is ahead", 3, false, 2, WeaponOffer::kChapter, 3},
      {"its chapter is behind", 3, false, 4, WeaponOffer::kOpen, 3},
      {"owned at the furthest chapter", 3, true, 3, WeaponOffer::kOpen, 3},
      {"the last chapter value", 99, false, 99, WeaponOffer::kChapter, 99},
      {"a sign-in day", 150, false, 1, WeaponOffer::kSignIn, 50},
      {"the last sign-in value", 999, false, 1, WeaponOffer::kSignIn, 99},
      {"VIP 3", 1003, false, 1, WeaponOffer::kVip, 3},
      {"VIP 3 owned keeps its badge", 1003, true, 1, WeaponOffer::kVip, 3},
      {"an event reward", -1, false, 1, WeaponOffer::kEvent, -1},
      {"another reward", -2, false, 1, WeaponOffer::kOther, -2},
      {"another negative value", -7, false, 1, WeaponOffer::kOpen, -7},
      {"a sign-in weapon owned", 150, true, 1, WeaponOffer::kOpen, 150},
  };
  for (const WeaponLockCase& c : cases) {
    SCOPED_TRACE(c.what);
    int number = 0;
    EXPECT_EQ(WeaponOffer::lockOfWeapon(c.openCondition, c.owned, c.furthestChapter, &number),
              c.state);
    // The number is compared only for locked states, so the numbers in the open rows are not a
    // promise.
    if (c.state != WeaponOffer::kOpen) {
      EXPECT_EQ(number, c.number);
    }
  }
}

struct WingmanLockCase {
  int price;
  bool owned;
  int state;
  int number;
  bool sold;  // for sale when not owned
};

// A negative price is a code, not an amount: -105 means sign-in with number 5.
TEST(WeaponOfferTest, AWingmansLockStateFollowsItsPriceAndNoNegativePriceIsSold) {
  const WingmanLockCase cases[] = {
      {300, false, WeaponOffer::kOpen, 0, true},   {0, false, WeaponOffer::kOpen, 0, true},
      {-1, false, WeaponOffer::kEvent, 0, false},  {-2, false, WeaponOffer::kOther, 0, false},
      {-3, false, WeaponOffer::kOpen, 0, false},   {-50, false, WeaponOffer::kOpen, 0, false},
      {-100, false, WeaponOffer::kOpen, 0, false}, {-105, false, WeaponOffer::kSignIn, 5, false},
      {-150, true, WeaponOffer::kOpen, 0, false},
  };
  for (const WingmanLockCase& c : cases) {
    SCOPED_TRACE("price " + std::to_string(c.price));
    WeaponOffer offer;
    offer.wingman = true;
    offer.owned = c.owned;
    offer.price = c.price;
    offer.lockState = WeaponOffer::lockOfWingman(c.price, c.owned, &offer.lockNumber);
    EXPECT_EQ(offer.lockState, c.state);
    EXPECT_EQ(offer.lockNumber, c.number);
    // The lock state alone does not decide a sale: -50 is kOpen and still not for sale.
    EXPECT_EQ(offer.isForSale(), c.sold);
    EXPECT_TRUE(offer.chargesDiamonds());
  }
}

TEST(WeaponOfferTest, TheChapterLockChargesTheUnlockPriceInDiamonds) {
  WeaponOffer offer;
  offer.price = 99999;
  offer.openPrice = 1500;
  offer.currencyType = WeaponOffer::kGoldCurrency;
  offer.lockState = WeaponOffer::kChapter;
  EXPECT_EQ(offer.charge(), 1500);
  EXPECT_TRUE(offer.chargesDiamonds());
  // Only the state changes here, so the same offer moves from 1500 diamonds to 99999 gold.
  offer.lockState = WeaponOffer::kOpen;
  EXPECT_EQ(offer.charge(), 99999);
  EXPECT_FALSE(offer.chargesDiamonds());
}

// 99999 is still written in full; 125000 / 10000 gives 12.5W, and a whole result has no decimals.
TEST(WeaponOfferTest, PricesFromOneHundredThousandAreWrittenInTenThousands) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {99999, "99999"}, {100000, "10W"}, {125000, "12.5W"}, {3000000, "300W"}};
  for (const auto& [price, text] : cases) EXPECT_EQ(weaponPriceAmount(price), text) << price;
}

// Zero needed must not divide: it counts as full even with zero pieces held. The share is not
// capped, so 50 of 40 gives 125.
TEST(WeaponOfferTest, ThePiecesBarIsFullWhenNoPiecesAreNeeded) {
  EXPECT_FLOAT_EQ(weaponPieceShare(0, 0), 100.0f);
  EXPECT_FLOAT_EQ(weaponPieceShare(7, 0), 100.0f);
  EXPECT_FLOAT_EQ(weaponPieceShare(10, 40), 25.0f);
  EXPECT_FLOAT_EQ(weaponPieceShare(50, 40), 125.0f);
}

}  // namespace
