// Page analytics and the interstitial advert preload as the Java side receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Service/Game/JniService.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"

namespace {

using engine::jni::JniHelper;
using engine::jni::kJniServiceClass;

// Unlike a full call text this stops at the signature; each check adds a space and the arguments.
const char kPageCall[] = "com/varnok/service/JniService.onUMPage(ZLjava/lang/String;)V";
const char kAdvertCall[] = "com/varnok/service/JniService.requestInterstitial(Ljava/lang/String;)V";

class JniServicePageAndAdvertTest : public ::testing::Test {
 protected:
  void SetUp() override { JniHelper::getRecordingHost()->clearCalls(); }
  // One test switches this static flag on. Resetting it here works even if that test stops at a
  // failed assertion, and the next one asserts that it is off.
  void TearDown() override { JniService::isKTOn = false; }

  static std::vector<std::string> calls() { return JniHelper::getRecordingHost()->getCallTexts(); }
};

// The flag is true on entering and false on leaving. Comparing the whole list fixes the order and
// rules out extra calls.
TEST_F(JniServicePageAndAdvertTest, PagesAreReportedAsEnteredAndLeft) {
  JniService::onUMPage(true, "FirstBgLayerPage");
  JniService::onUMPage(false, "FirstBgLayerPage");
  EXPECT_EQ(calls(),
            (std::vector<std::string>{std::string(kPageCall) + " true \"FirstBgLayerPage\"",
                                      std::string(kPageCall) + " false \"FirstBgLayerPage\""}));
}

TEST_F(JniServicePageAndAdvertTest, ALongPageNameIsCutTo255Bytes) {
  JniService::onUMPage(true, std::string(300, 'p'));
  const auto& recorded = JniHelper::getRecordingHost()->getCalls();
  // An assertion, because the next line indexes the first call. Argument 0 is the entered flag and
  // argument 1 the page name.
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].arguments[1].asString(), std::string(255, 'p'));
}

TEST_F(JniServicePageAndAdvertTest, WithoutTheJavaMethodNoPageIsReported) {
  // The host finds a method by class, name and signature together, so all three must match for the
  // removal to work.
  JniHelper::getRecordingHost()->removeMethod(
      {kJniServiceClass, "onUMPage", "(ZLjava/lang/String;)V"});
  JniService::onUMPage(true, "MainLayerPage");
  EXPECT_TRUE(calls().empty());
}

// One request covers three places, in the order main, weapon, map. With the flag off not even the
// first is sent.
TEST_F(JniServicePageAndAdvertTest, AdvertsArePreloadedOnlyWhileTheSocialServiceIsOn) {
  ASSERT_FALSE(JniService::isKTOn) << "off at load";
  JniService::requestAllInterstitial();
  EXPECT_TRUE(calls().empty());

  JniService::isKTOn = true;
  JniService::requestAllInterstitial();
  EXPECT_EQ(calls(), (std::vector<std::string>{std::string(kAdvertCall) + " \"main\"",
                                               std::string(kAdvertCall) + " \"weapon\"",
                                               std::string(kAdvertCall) + " \"map\""}));
}

// The request returns without any call being recorded, so no answer from the Java side may be
// expected after it.
TEST_F(JniServicePageAndAdvertTest, TheOnlineSwitchRequestAsksTheJavaSideNothing) {
  JniService::requestUmengOnlineConfig();
  EXPECT_TRUE(calls().empty());
}

}  // namespace
