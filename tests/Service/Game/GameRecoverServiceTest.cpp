// The restored-purchase callback slot keeps the first callback until it is emptied.
#include "Service/Game/GameRecoverService.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A second initCallBack is ignored while the slot is full. The service is a singleton and the
// callbacks refer to the local string, so the test has to leave the slot empty at its end.
TEST(GameRecoverServiceTest, KeepsTheFirstCallbackUntilRemoved) {
  GameRecoverService* recover = GameRecoverService::getInstance();
  std::string ran;
  recover->initCallBack([&ran] { ran += "first "; });
  recover->initCallBack([&ran] { ran += "second "; });
  ASSERT_TRUE(recover->getCallBack());
  recover->getCallBack()();
  EXPECT_EQ(ran, "first ");

  recover->removeCallBack();
  EXPECT_FALSE(recover->getCallBack());
  EXPECT_EQ(ran, "first ") << "removing does not run the callback";

  recover->initCallBack([&ran] { ran += "third "; });
  recover->getCallBack()();
  EXPECT_EQ(ran, "first third ");
  recover->removeCallBack();
}

}  // namespace
