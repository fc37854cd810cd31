// The other platform's bridge answers fixed values and asks the Java side nothing.
#include "Service/Game/OCJniService.h"

#include <gtest/gtest.h>

#include "engine/jni/JniHelper.h"

namespace {

// The recorder is emptied first, so the closing check counts only calls made by this bridge. The
// void methods return nothing to compare, which leaves that check as their only evidence.
TEST(OCJniServiceTest, AnswersItsFixedValuesWithoutAHostCall) {
  engine::jni::JniHelper::getRecordingHost()->clearCalls();
  OCJniService* bridge = OCJniService::getInstance();
  EXPECT_EQ(bridge->getUUID(), "VarnokIOS");
  EXPECT_EQ(bridge->getConfigParam("1"), "-1");
  // An empty key gets the same answer as a filled one.
  EXPECT_EQ(bridge->getConfigParam(""), "-1");
  EXPECT_FALSE(bridge->isShowKT());
  EXPECT_EQ(bridge->getNickName(), "");
  EXPECT_EQ(bridge->getVersionCode(), "");
  bridge->toPay(3);
  bridge->share(0, "", "share", "");
  bridge->onEventNew(200000, "teach_step", "1", "", "");
  bridge->playVideo(1);
  EXPECT_TRUE(engine::jni::JniHelper::getRecordingHost()->getCalls().empty());
}

}  // namespace
