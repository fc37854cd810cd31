// The channel build's purchases ("code_type" 4): whatever the store answers (the payment, the
// delivered order, both in either order, either twice, a restart between), the purchase grants
// and books once; a delivery of no purchase of this install is granted as any order.
#include "Service/Game/ChannelPurchases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/PayInfoDao.h"
#include "Model/Config/PayInfo.h"
#include "Model/Config/ShopInfo.h"
#include "Service/Game/JniService.h"
#include "Service/Game/OrderRetryTimer.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The sample's diamond pack of pay type 6, delivered as the order "300".
constexpr int kPackPayType = 6;
// The same id goes to toPay as a number and to reorder as the text "300", which is what ties the
// payment and the delivery to one order.
constexpr int kPackReorderId = 300;
constexpr int kPackShop = 6;

enum class Answer { kPayment, kDelivery, kRestart };

// One run of the parameterized test: the answers are played in order after a single toPay. The
// name becomes the test's suffix, so it has to be unique and made of letters and digits.
struct AnswerCase {
  const char* name;
  std::vector<Answer> answers;
};

// gtest finds this by argument lookup and prints the case's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.name;
}

// Reads the expected grant from the shop row, bonus plus base amount, so the checks follow the
// sample data and hold no number of their own.
int packDiamonds() {
  ShopInfo* shop = PayInfoDao::getInstance()->getShopInfoById(kPackShop);
  return shop->getMoreAdd() + shop->getUsenum();
}

class ChannelPurchasesTest : public ::testing::TestWithParam<AnswerCase> {
 protected:
  // These fields are static and outlive a test, so each case begins with no payment in flight and
  // no retry timer running.
  void SetUp() override {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    JniService::payType = -1;
    JniService::showed = false;
    JniService::channelReorderId = JniService::kNoChannelPurchase;
    OrderRetryTimer::stop();
  }
  // The success callback given to toPay refers to the test's local counter, so both callbacks are
  // dropped before a later test could call them.
  void TearDown() override {
    JniService::successFc = JniService::failFc = nullptr;
    OrderRetryTimer::stop();
    engine::AutoreleasePool::getInstance()->clear();
  }

  static void answer(Answer kind) {
    switch (kind) {
      case Answer::kPayment:
        JniService::callSuccessFc();
        break;
      case Answer::kDelivery:
        static_cast<void>(PlayerService::getInstance()->reorder(std::to_string(kPackReorderId)));
        break;
      // Just the static fields are reset. What toPay stored through the dictionary stays, and a
      // later answer has to be matched with that.
      case Answer::kRestart:  // the process ends: what was in flight is forgotten
        JniService::payType = -1;
        JniService::showed = false;
        JniService::channelReorderId = JniService::kNoChannelPurchase;
        JniService::successFc = JniService::failFc = nullptr;
        break;
    }
  }
};

TEST_P(ChannelPurchasesTest, ThePurchaseIsFulfilledOnce) {
  PlayerService* player = PlayerService::getInstance();
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  // The services are singletons whose balances carry over from case to case, so the test compares
  // differences with these starting values.
  const int diamonds = player->getDiamond();
  const int counted = PayInfoDao::getInstance()->getPayNum(kPackPayType);
  const float spent = dictionary->findFloatValue("today_cost_rmb");
  int shown = 0;
  ASSERT_TRUE(JniService::toPay(
      5, kPackPayType, kPackReorderId, [&shown] { ++shown; }, nullptr));
  for (const Answer kind : GetParam().answers) answer(kind);

  EXPECT_EQ(player->getDiamond() - diamonds, packDiamonds());
  // A count below zero is taken as zero: starting from -1, the count after one purchase must be 1,
  // not 0.
  EXPECT_EQ(PayInfoDao::getInstance()->getPayNum(kPackPayType) - std::max(counted, 0), 1);
  EXPECT_NEAR(dictionary->findFloatValue("today_cost_rmb") - spent,
              PayInfoDao::getInstance()->getPayInfo(kPackPayType)->getPrice(), 0.001f);
  // At most one, not exactly one: after a restart the callback is gone, so the purchase may be
  // granted without it.
  EXPECT_LE(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChannelPurchasesTest,
    ::testing::Values(AnswerCase{"PaymentOnly", {Answer::kPayment}},
                      AnswerCase{"DeliveryOnly", {Answer::kDelivery}},
                      AnswerCase{"PaymentThenDelivery", {Answer::kPayment, Answer::kDelivery}},
                      AnswerCase{"DeliveryThenPayment", {Answer::kDelivery, Answer::kPayment}},
                      AnswerCase{"PaymentTwice", {Answer::kPayment, Answer::kPayment}},
                      AnswerCase{"DeliveryTwice", {Answer::kDelivery, Answer::kDelivery}},
                      AnswerCase{"PaymentRestartDelivery",
                                 {Answer::kPayment, Answer::kRestart, Answer::kDelivery}},
                      AnswerCase{"DeliveryRestartPayment",
                                 {Answer::kDelivery, Answer::kRestart, Answer::kPayment}},
                      AnswerCase{"BothTwiceInTurn",
                                 {Answer::kDelivery, Answer::kPayment, Answer::kPayment}}),
    [](const auto& info) { return std::string(info.param.name); });

// No toPay comes first, so reorder finds no purchase to join and must grant the pack itself, which
// it reports with 1. Without a fixture the test stops the retry timer by hand.
TEST(ChannelDeliveryTest, ADeliveryOfNoPurchaseOfThisInstallIsGrantedAsEver) {
  engine::Director::getInstance()->runWithScene(engine::Scene::create());
  PlayerService* player = PlayerService::getInstance();
  const int diamonds = player->getDiamond();
  EXPECT_EQ(player->reorder(std::to_string(kPackReorderId)), 1);
  EXPECT_EQ(player->getDiamond() - diamonds, packDiamonds());
  OrderRetryTimer::stop();
}

TEST(ChannelDeliveryTest, AFailedPaymentLeavesNothingKept) {
  engine::Director::getInstance()->runWithScene(engine::Scene::create());
  ASSERT_TRUE(JniService::toPay(
      5, kPackPayType, kPackReorderId, [] {}, nullptr));
  // A started payment leaves an entry under this key, and the failure must empty it. An entry left
  // behind would describe a purchase that is no longer open.
  EXPECT_FALSE(DictionaryDao::getInstance()->findStringValue(ChannelPurchases::kKey).empty());
  JniService::callfailFc();
  EXPECT_TRUE(DictionaryDao::getInstance()->findStringValue(ChannelPurchases::kKey).empty());
}

}  // namespace
