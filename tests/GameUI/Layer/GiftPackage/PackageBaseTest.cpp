// Buying a gift-pack page: for real money (success in a later frame, failure, refusal, two
// presses), for diamonds (enough, short with and without the mall) and what the grant shows:
// the reveal of a weapon or wingman, the goods dialog, nothing during a gun trial, the online
// rewards of pack 19; and a purchase that outlives its carousel.
#include "GameUI/Layer/GiftPackage/PackageBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/GiftPackage/GiftPackFixture.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/Finders/PlayerWeaponsFinder.h"
#include "Service/Game/GameService.h"
#include "engine/events/NotificationCenter.h"
#include "support/JavaCalls.h"

namespace {

using gift_test::kUp;
using testing_support::javaHost;

constexpr int kKnifePack = 4;          // the knife 211, bag 6401 (knife and blood bags)
constexpr int kDiamondTimedPack = 13;  // bag 9201 for 120 diamonds: gold, grenades, blood bags

// Counts the calls that reached the Java side. 0 means no payment was started, not that one
// failed.
int pays() {
  return javaHost()->countCalls("toPay");
}

// Reads the weapon past the cache, so a grant counts only once it is in the save. A missing record
// and a record with another status both mean not owned.
bool owned(int weaponId) {
  PlayerWeapons* weapon = PlayerWeaponsFinder::byId(weaponId, Cache::kSkip).record();
  return weapon && weapon->getStatus() == 1;
}

class PackageBaseTest : public gift_test::GiftPackFixture {
 protected:
  GetWeaponsDialog* reveal() const { return overlay<GetWeaponsDialog>(); }
};

// Follows one purchase through its steps: the press starts the payment and guards the page, the
// success arrives, and the next frame grants the knife, reveals it and closes the carousel.
TEST_F(PackageBaseTest, AMoneyPurchaseGrantsInTheFrameAfterItsSuccessAndCloses) {
  ASSERT_NE(openOne(kKnifePack, 1), nullptr);
  PackageBase* knife = page(0);
  knife->onBuy();
  knife->onBuy();  // a second press in the same frame
  // The guard set by the first press swallows the second, so the player is charged once.
  EXPECT_EQ(pays(), 1);
  EXPECT_TRUE(knife->isClickGuarded());
  // Nothing may be granted on the press alone, as the payment can still fail.
  EXPECT_FALSE(owned(211));
  JniService::callSuccessFc();
  frame();
  EXPECT_TRUE(owned(211));
  ASSERT_NE(reveal(), nullptr) << "the knife is revealed";
  EXPECT_EQ(reportsOf(100001, 6401), 1);
  EXPECT_FALSE(carouselShown()) << "a one-offer carousel closes after the purchase";
}

TEST_F(PackageBaseTest, AFailedOrRefusedPaymentGrantsNothingAndFreesTheButton) {
  const struct {
    const char* name;
    bool refused;
  } cases[] = {{"failed", false}, {"refused", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(openOne(kKnifePack, 1), nullptr);
    // Taking the method away makes the payment call itself impossible, so this round gets no
    // answer and the button must be freed without one.
    if (c.refused)
      javaHost()->removeMethod({engine::jni::kJniServiceClass, "toPay", "(I)V"});
    page(0)->onBuy();
    if (!c.refused)
      JniService::callfailFc();
    frame();
    EXPECT_FALSE(page(0)->isClickGuarded());
    EXPECT_FALSE(owned(211));
    EXPECT_TRUE(carouselShown());
    // Restores the method for later purchases. It runs in both rounds, though just one removed it.
    javaHost()->addMethod({engine::jni::kJniServiceClass, "toPay", "(I)V"});
    carousel_->removeFromParent();
    frame();
  }
}

TEST_F(PackageBaseTest, ADiamondPackTakesItsPriceAndGrantsAtOnce) {
  // Starts from no gold and 500 diamonds, so the results can be read directly: 500 - 120 = 380
  // diamonds, and the 20000 gold come from the bag alone.
  setBalances(0, 500);
  ASSERT_NE(openOne(kDiamondTimedPack, 1), nullptr);
  page(0)->onBuy();
  // A diamond price never goes through the payment service. The balances are checked before any
  // frame runs, because the grant happens within the press.
  EXPECT_EQ(pays(), 0);
  EXPECT_EQ(savedDiamonds(), 380);
  EXPECT_EQ(savedGold(), 20000);
  // Each entry is a goods number and its amount: gold is 1, grenades 3 and blood bags 4.
  EXPECT_EQ(goodsShown(), std::vector<std::string>{"1 x 20000, 3 x 5, 4 x 5"});
  EXPECT_TRUE(economy_test::analyticsReceived("onEvent 809201 \"120\" 3"));
  frame();
  EXPECT_FALSE(carouselShown());
}

// The code type is kept as text because it is pasted into the properties line. The flag tells
// whether the mall is expected to open.
struct ShortCase {
  const char* codeType;
  bool mall;
};

// GoogleTest finds this function by its argument type and uses it to show the parameter. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const ShortCase& c, std::ostream* out) {
  *out << "code_type " << c.codeType;
}

class DiamondsShortTest : public PackageBaseTest,
                          public ::testing::WithParamInterface<ShortCase> {};

TEST_P(DiamondsShortTest, NothingIsTakenAndTheMallOpensUnlessTheBuildSaysOtherwise) {
  withProperties(std::string("code_type=") + GetParam().codeType + "\n");
  // 10 diamonds are too few for the price of 120, and the balance must still be 10 after the
  // press.
  setBalances(0, 10);
  ASSERT_NE(openOne(kDiamondTimedPack, 1), nullptr);
  page(0)->onBuy();
  frame();
  EXPECT_EQ(savedDiamonds(), 10);
  // Serves as a probe for the mall, and gives null for the code types that do not open it.
  MallDialog* mall = MallDialog::openMall(nullptr);
  EXPECT_EQ(mall != nullptr, GetParam().mall);
  EXPECT_EQ(page(0)->isClickGuarded(), GetParam().mall) << "the guard waits for the mall's close";
  if (mall) {
    // The page stays guarded as long as the mall is up, so its close has to reach the page and
    // release the guard.
    mall->onClose(nullptr, kUp);
    frames(2);
    EXPECT_FALSE(page(0)->isClickGuarded());
  }
}

INSTANTIATE_TEST_SUITE_P(CodeTypes, DiamondsShortTest,
                         ::testing::Values(ShortCase{"0", true}, ShortCase{"3", false},
                                           ShortCase{"6", false}));

TEST_F(PackageBaseTest, AWingmanBoughtIsRevealedAndEquipped) {
  ASSERT_NE(openAll(), nullptr);
  PackageBase* wingman = page(1);
  // Makes sure that the second page really is the wingman's, so a change in the page order fails
  // here and not in the checks after the purchase.
  ASSERT_EQ(wingman->getPackageType(), 2);
  wingman->onBuy();
  JniService::callSuccessFc();
  frame();
  EXPECT_EQ(PlayerService::getInstance()->getEquipmentWingmanId(), 301);
  EXPECT_NE(reveal(), nullptr);
}

// The weapon pages form a chain. After the rifle 11 is bought the same page object stays in place
// and takes the next offer, weapon 110 with bag 6004.
TEST_F(PackageBaseTest, ABoughtWeaponChainShowsItsNextWeapon) {
  ASSERT_NE(openAll(), nullptr);
  PackageBase* weapon = page(0);
  ASSERT_EQ(weapon->getTriggerGiftBagInfo()->getWeaponId(), 11);
  weapon->onBuy();
  JniService::callSuccessFc();
  frame();
  EXPECT_TRUE(owned(11));
  EXPECT_EQ(page(0), weapon) << "the page stays";
  EXPECT_EQ(weapon->getTriggerGiftBagInfo()->getWeaponId(), 110);
  EXPECT_EQ(carousel_->getGiftIds().front(), 6004);
  // The new offer counts as a page shown and gets its own report, although the player did not turn
  // a page.
  EXPECT_EQ(reportsOf(100101, 6004), 1);
}

// A pack without a weapon or wingman has nothing to reveal, so its contents are listed by goods
// number: 1 is gold, 2 diamonds and 3 grenades.
TEST_F(PackageBaseTest, OtherGoodsAreListedInTheGoodsDialog) {
  ASSERT_NE(openOne(10, 1), nullptr);  // the single pack: gold, diamonds and grenades
  page(0)->onBuy();
  JniService::callSuccessFc();
  frame();
  EXPECT_EQ(goodsShown(), std::vector<std::string>{"1 x 20000, 2 x 100, 3 x 5"});
  EXPECT_EQ(reveal(), nullptr);
}

TEST_F(PackageBaseTest, DuringAGunTrialTheWeaponIsOnlyGranted) {
  setSwitch(2, 2);
  // The gun on trial, 10, is not the one sold, 11, so the ownership check below cannot be met by
  // the trial.
  GameService::getInstance()->setTryGunId(10);
  ASSERT_NE(openOne(1, 1), nullptr);
  page(0)->onBuy();
  JniService::callSuccessFc();
  frame();
  EXPECT_TRUE(owned(11));
  EXPECT_EQ(reveal(), nullptr) << "no reveal in a trial";
  EXPECT_TRUE(UiService::getInstance()->IsShowGift()) << "no day's purchase recorded";
  // Buying ends the trial by negating the id, 10 to -10, whereas closing the carousel sets it to
  // -1.
  EXPECT_EQ(GameService::getInstance()->getTryGunId(), -10) << "the trial is over";
}

TEST_F(PackageBaseTest, TheOnlinePackAlsoTakesEveryOnlineReward) {
  // The pack does not need the rewards' own dialog: it asks for them through this notice, which
  // must be sent exactly once.
  economy_test::NoticeRecorder notices({"receive_all_rewords"});
  ASSERT_NE(openOne(19, 1), nullptr);
  page(0)->onBuy();
  JniService::callSuccessFc();
  frame();
  EXPECT_EQ(notices.seen(), std::vector<std::string>{"receive_all_rewords"});
}

class OutlivingTest : public PackageBaseTest, public ::testing::WithParamInterface<bool> {};

// "reorder_update" (true) or the countdown's end (false) closes the carousel mid-purchase.
TEST_P(OutlivingTest, APurchaseThatOutlivesItsCarouselGrantsOnce) {
  ASSERT_NE(openOne(12, 1), nullptr);  // the timed pack of the assault rifle 110
  // The payment is started and left unanswered, so it is still pending when the carousel goes.
  page(0)->onBuy();
  // 61 * 60 frames are 61 seconds, one more than the countdown of 60, so the offer surely ends
  // while the purchase is open.
  if (GetParam())
    engine::NotificationCenter::getInstance()->postNotification("reorder_update");
  else
    frames(61 * 60);
  frame();
  EXPECT_FALSE(carouselShown());
  // Drops the test's own reference too, so nothing here keeps the carousel alive and the pending
  // purchase has to stand by itself.
  carousel_.reset();
  frame();
  // Read just before the first answer, so the difference covers both answers. A second grant would
  // make it 40000.
  const int goldBefore = savedGold();
  JniService::callSuccessFc();
  frame();
  EXPECT_TRUE(owned(110));
  JniService::callSuccessFc();  // a second answer has no purchase pending
  frame();
  EXPECT_EQ(savedGold() - goldBefore, 20000) << "the bag's gold once";
}

// Runs the test for both values, and so for both ways of closing.
INSTANTIATE_TEST_SUITE_P(Closers, OutlivingTest, ::testing::Bool());

}  // namespace
