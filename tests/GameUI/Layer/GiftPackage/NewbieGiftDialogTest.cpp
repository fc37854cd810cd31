// The newbie gift on the sample rows: its timelines by the number of goods, the free variant of
// the newbie switch, receiving free or paid and what a failed or channel payment does.
#include "GameUI/Layer/GiftPackage/NewbieGiftDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/GiftPackage/GiftPackFixture.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

using gift_test::kUp;

constexpr int kFreeDiamonds = 4001;  // one goods: 100 diamonds, free
constexpr int kPaidPair = 4002;      // two goods for $0.99
constexpr int kValueRow = 4003;      // the bag 6003 for $1.99; free as 6103 under switch 2

// The fixture keeps its own reference to the dialog, so a test can still ask for its parent, its
// guard or its bag after it has left the scene.
class NewbieGiftDialogTest : public gift_test::GiftPackFixture {
 protected:
  // Lets go of the dialog before the base fixture takes down what it set up.
  void TearDown() override {
    gift_.reset();
    GiftPackFixture::TearDown();
  }
  // Fills the dialog with its offer first and only then adds it to the scene. A null check with
  // EXPECT and a return stands in for ASSERT, which cannot be used in a function that returns a
  // value.
  NewbieGiftDialog* open(int offerId) {
    gift_ = NewbieGiftDialog::createInstance();
    EXPECT_NE(gift_, nullptr);
    if (!gift_)
      return nullptr;
    gift_->initWithInfo(offerId);
    SceneManager::getInstance()->addNodeToScene(NewbieGiftDialog::kOverlayName, gift_.get(),
                                                engine::Vec2(0, 0));
    frame();
    return gift_.get();
  }
  // Having a parent is the test for being on the screen, because gift_ stays set after the dialog
  // has closed.
  bool shown() const { return gift_ && gift_->getParent() != nullptr; }
  // Returns an empty text when there is no pop-up, so a comparison fails cleanly instead of
  // reading a null pointer.
  static std::string message() {
    PopUpDialog* popUp = PopUpDialog::getInstance();
    return popUp ? popUp->getText() : "";
  }

  engine::RefPtr<NewbieGiftDialog> gift_;
};

// The dialog is never added to the scene here: initWithInfo alone already picks and starts the
// timeline.
TEST_F(NewbieGiftDialogTest, TheTimelineTellsHowManyGoodsThePackHolds) {
  const struct {
    int offerId;
    const char* timeline;
  } cases[] = {{kFreeDiamonds, "TL1"}, {kPaidPair, "TL2"}, {kValueRow, "TL3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offerId);
    gift_ = NewbieGiftDialog::createInstance();
    ASSERT_NE(gift_, nullptr);
    gift_->initWithInfo(c.offerId);
    EXPECT_EQ(gift_->getCCBAnimationManager()->getRunningSequenceName(), c.timeline);
  }
}

TEST_F(NewbieGiftDialogTest, UnderSwitchTwoARaisedRowIsFreeAtEveryOpeningAndStaysAsConfigured) {
  // The switch is set before the dialog is filled, since it decides whether the row is offered as
  // a paid or a free bag.
  setSwitch(1, 2);
  // Two openings are needed. If the first wrote the free bag into the cached row, the second would
  // start from a changed row.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_NE(open(kValueRow), nullptr);
    EXPECT_TRUE(gift_->isFree());
    EXPECT_EQ(gift_->getShownBagId(), 6103);
    gift_->removeFromParent();
    frame();
  }
  // The dialog showed bag 6103, but the row it was filled from must still name 6003 and its
  // billing id, or later readers would see the free variant as configured.
  TriggerGiftBagInfo* row = PayInfoDao::getInstance()->findTriggerGiftBagInfoById(kValueRow);
  EXPECT_EQ(row->getGiftId(), 6003) << "the cached row is left as configured";
  EXPECT_EQ(row->getBillingId(), 25);
}

TEST_F(NewbieGiftDialogTest, AFreePackIsTakenAtOnce) {
  // The balance is taken before the dialog opens and compared as a difference, so the test does
  // not depend on what a new save starts with.
  const int before = savedDiamonds();
  ASSERT_NE(open(kFreeDiamonds), nullptr);
  gift_->onReceive(nullptr, kUp);
  frame();
  EXPECT_EQ(savedDiamonds() - before, 100);
  EXPECT_EQ(message(), "Reward collected");
  EXPECT_FALSE(shown());
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 100001 \"giftBagId,9203,,\""));
}

TEST_F(NewbieGiftDialogTest, APaidPackIsGrantedAfterItsPayment) {
  ASSERT_NE(open(kPaidPair), nullptr);
  const int before = savedGold();
  // The press only starts the payment. The dialog is checked before any frame runs or answer
  // arrives, and the gold comes with the success that follows.
  gift_->onReceive(nullptr, kUp);
  EXPECT_TRUE(shown()) << "it waits for the payment";
  JniService::callSuccessFc();
  frame();
  EXPECT_EQ(savedGold() - before, 20000);
  EXPECT_EQ(message(), "Purchase complete");
  EXPECT_FALSE(shown());
}

TEST_F(NewbieGiftDialogTest, AFailedOrRefusedPaymentKeepsTheDialog) {
  const struct {
    const char* name;
    bool refused;
  } cases[] = {{"failed", false}, {"refused", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(open(kPaidPair), nullptr);
    auto* host = engine::jni::JniHelper::getRecordingHost();
    // Without this Java method the payment call cannot be made at all. No answer will follow, so
    // the refusal itself has to free the button.
    if (c.refused)
      host->removeMethod({engine::jni::kJniServiceClass, "toPay", "(I)V"});
    gift_->onReceive(nullptr, kUp);
    if (!c.refused)
      JniService::callfailFc();
    frame();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(gift_->isClickGuarded());
    // Puts the method back for whatever runs next. In the "failed" round it was never taken away.
    host->addMethod({engine::jni::kJniServiceClass, "toPay", "(I)V"});
    gift_->removeFromParent();
    frame();
  }
}

TEST_F(NewbieGiftDialogTest, ReorderUpdateClosesIt) {
  ASSERT_NE(open(kPaidPair), nullptr);
  // Closing by this notice needs no press and no answer from a payment.
  engine::NotificationCenter::getInstance()->postNotification("reorder_update");
  frame();
  EXPECT_FALSE(shown());
}

// Adds nothing of its own. It groups the test that runs under another "code_type".
class NewbieChannelTest : public NewbieGiftDialogTest {};

TEST_F(NewbieChannelTest, TheChannelRoadClosesAtOnceAndItsPaymentStillGrants) {
  // The property is written before the dialog opens, so the press below already takes the channel
  // road.
  withProperties("code_type=4\n");
  ASSERT_NE(open(kPaidPair), nullptr);
  const int before = savedGold();
  gift_->onReceive(nullptr, kUp);
  frame();
  // Unlike on the usual road, the dialog leaves before the payment is answered, though toPay has
  // been called once.
  EXPECT_FALSE(shown());
  EXPECT_EQ(engine::jni::JniHelper::getRecordingHost()->countCalls("toPay"), 1);
  // The answer arrives when the dialog is off the scene. The grant must not depend on it still
  // being shown.
  JniService::callSuccessFc();
  frame();
  EXPECT_EQ(savedGold() - before, 20000) << "the payment grants what the dialog offered";
}

}  // namespace
