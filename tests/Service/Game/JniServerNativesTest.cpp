// The natives of the server layer: a reply text reaches the request layer's dispatch, a pushed
// gift is kept, and the stored SQL update version is answered on the caller's own thread from
// the copy the GL thread publishes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/scene/Director.h"
#include "support/RecordingTransport.h"

namespace {

using engine::jni::JniValue;
using engine::jni::NativeRegistry;

class JniServerNativesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(DataBaseService::getInstance(), nullptr);  // the save is open
    JniService::registerNatives();
    nextFrame();  // the version is published
  }

  static void nextFrame() { engine::Director::getInstance()->mainLoop(1.0f / 60.0f); }
  // The answer of `getUMengVersion` to a caller on another thread.
  static int versionSeenByAJavaThread() {
    std::optional<JniValue> answer;
    std::thread caller(
        [&answer] { answer = NativeRegistry::getInstance()->callNative("getUMengVersion", {}); });
    caller.join();
    EXPECT_TRUE(answer.has_value());
    return answer ? answer->asInt() : -2;
  }

  testing_support::RecordingTransport transport;
};

TEST_F(JniServerNativesTest, AReplyTextIsDispatchedToItsRequest) {
  int answered = 0;
  auto request = engine::makeRef<HttpData>(
      "addAdvice", nullptr, [&answered](ModelBase*) { ++answered; }, nullptr, false, true);
  CommandService::getInstance()->httpCommand(request.get());

  ASSERT_TRUE(NativeRegistry::getInstance()->deliverNative(
      "httpResponseMsg",
      {std::string(R"({"responseMsg":{"command":"addAdvice","data":{"value":1}}})")}));
  EXPECT_EQ(answered, 0) << "delivered on the GL thread, at the next frame";
  nextFrame();
  nextFrame();
  EXPECT_EQ(answered, 1);
}

TEST_F(JniServerNativesTest, APushedGiftIsKept) {
  ASSERT_TRUE(NativeRegistry::getInstance()->deliverNative("setPushGift", {12}));
  nextFrame();
  EXPECT_EQ(UiService::needShowGiftId, 12);
}

TEST_F(JniServerNativesTest, TheStoredVersionIsAnsweredOnTheCallersThread) {
  EXPECT_EQ(versionSeenByAJavaThread(), 0) << "the sample save's row 0";

  ASSERT_TRUE(NativeRegistry::getInstance()->deliverNative(
      "updateNavicat", {std::string("UPDATE Player SET id = id"), 4}));
  nextFrame();  // the update runs
  nextFrame();  // the copy is published again
  EXPECT_EQ(versionSeenByAJavaThread(), 4);
}

TEST_F(JniServerNativesTest, WithoutRowZeroTheVersionIsMinusOne) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("DELETE FROM DataBase WHERE id = 0", false,
                                                      false, false));
  nextFrame();
  EXPECT_EQ(versionSeenByAJavaThread(), -1);
}

TEST_F(JniServerNativesTest, TheVersionIsCalledNotDelivered) {
  EXPECT_FALSE(NativeRegistry::getInstance()->deliverNative("getUMengVersion", {}));
  EXPECT_TRUE(NativeRegistry::getInstance()->answersCaller("getUMengVersion"));
  nextFrame();
}

}  // namespace
