// Every call to the Java side as the host receives it, and the answer of each when the Java
// side lacks its method.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Model/Data/Guide.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/JniServiceMethods.h"
#include "support/JavaCalls.h"

namespace {

using testing_support::javaHost;

// Ends with the dot, so an expected text starts at the method name.
const std::string kClass = "com/varnok/service/JniService.";

struct HostCallCase {
  const char* name;
  std::function<void()> call;
  std::string expected;  // the recorded call after the class name
};

// Runs each bridge call against the recording host, once with the Java methods present and once
// without them. The tests change shared state, the host's method list and the current guide, which
// TearDown puts back.
class JniServiceHostCallsTest : public ::testing::Test {
 protected:
  void SetUp() override { javaHost()->clearCalls(); }
  void TearDown() override {
    // One test removes every method, so the full list is added again for whatever runs next in
    // this process.
    for (const auto& method : engine::jni::jniServiceMethods()) javaHost()->addMethod(method);
    // Also needed when an assertion ends the guide test early, before it unsets the guide itself.
    GuideService::getInstance()->setGuide(nullptr);
  }

  static std::vector<std::string> calls() { return javaHost()->getCallTexts(); }

  // Both the test with the Java methods and the one without walk this table, so a call added here
  // is checked in both states. The Java name can differ from the bridge's: getNation asks
  // getLocalCountry, downloadRes asks downloadFile and adds the writable path as the target
  // folder, and playAD asks playAd. The showInterstitial row needs no tutorial to be loaded, or no
  // call would be recorded.
  static std::vector<HostCallCase> voidCalls() {
    const auto nothing = [] {};
    return {
        {"getKey", [] { JniService::getKey("k1"); }, "getKey(Ljava/lang/String;)V \"k1\""},
        {"bbs", [] { JniService::bbs(); }, "bbs()V"},
        {"moreGame", [] { JniService::moreGame(); }, "moreGame()V"},
        {"getNation", [] { JniService::getNation(); }, "getLocalCountry()V"},
        {"onActivity", [] { JniService::onActivity(4); }, "onActivity(I)V 4"},
        {"downloadRes", [] { JniService::downloadRes("http://x/p.zip"); },
         "downloadFile(Ljava/lang/String;Ljava/lang/String;)V \"http://x/p.zip\" \"" +
             engine::FileUtils::getInstance()->getWritablePath() + "\""},
        {"customerDial", [] { JniService::customerDial(); }, "customerDial()V"},
        {"setPushTag", [] { JniService::setPushTag("vip"); },
         "setPushTag(Ljava/lang/String;)V \"vip\""},
        {"downGameURL", [] { JniService::downGameURL(); }, "downGameURL()V"},
        {"restoreCompletedTransactions", [] { JniService::restoreCompletedTransactions(); },
         "restoreCompletedTransactions()V"},
        {"playAD", [] { JniService::playAD(); }, "playAd()V"},
        {"queryIsTodayVideoOver", [] { JniService::queryIsTodayVideoOver(); },
         "isTodayVideoOver()V"},
        {"showKT", [nothing] { JniService::showKT(nothing, nothing); }, "showKT()V"},
        {"loginKT", [nothing] { JniService::loginKT(nothing, nothing); }, "loginKT()V"},
        {"closeKT", [] { JniService::closeKT(); }, "closeKT()V"},
        {"showRedemptionView", [] { JniService::showRedemptionView(); }, "showRedemptionView()V"},
        {"requestInterstitial", [] { JniService::requestInterstitial("main"); },
         "requestInterstitial(Ljava/lang/String;)V \"main\""},
        {"showInterstitial", [] { JniService::showInterstitial("map"); },
         "showInterstitial(Ljava/lang/String;)V \"map\""},
        {"onUMPage", [] { JniService::onUMPage(true, "MainLayerPage"); },
         "onUMPage(ZLjava/lang/String;)V true \"MainLayerPage\""},
        {"onEventDiamond", [] { JniService::onEventDiamond(3.5f, 12, 1); },
         "onEvent(FLjava/lang/String;I)V 3.5 \"12\" 1"},
        {"onEventOneByOne", [] { JniService::onEventOneByOne(800000, "share", "1", "", ""); },
         "onEventNew(ILjava/lang/String;)V 800000 \"share,1,,\""},
        {"onEventNum", [] { JniService::onEventNum(900002, 30, "get_goods", "2", "", ""); },
         "onEventNewValue(IILjava/lang/String;)V 900002 30 \"get_goods,2,,\""},
        {"exitGame", [] { JniService::exitGame(); }, "exitGame()V"},
    };
  }
};

TEST_F(JniServiceHostCallsTest, EachCallReachesItsJavaMethodWithItsArguments) {
  for (const HostCallCase& c : voidCalls()) {
    // Each case is compared with the whole record, so an extra call would fail it as well as a
    // missing one.
    javaHost()->clearCalls();
    c.call();
    EXPECT_EQ(calls(), std::vector<std::string>{kClass + c.expected}) << c.name;
  }
}

TEST_F(JniServiceHostCallsTest, WithoutTheJavaClassEveryCallReturnsWithoutEffect) {
  // With the method list empty the bridge finds nothing to call, and each function must return
  // normally instead of recording a call. The record is not cleared inside the loop, so after a
  // stray call the first name reported is the one that made it.
  javaHost()->removeAllMethods();
  for (const HostCallCase& c : voidCalls()) {
    c.call();
    EXPECT_TRUE(calls().empty()) << c.name;
  }
  // Functions that return a value fall back to a default when there is no method to ask: true, -1
  // and the fixed name.
  EXPECT_TRUE(JniService::isShowKT());
  EXPECT_EQ(JniService::getChannelVersion(), -1);
  EXPECT_EQ(JniService::getMyDeviceId(), "Varnok");
  EXPECT_TRUE(calls().empty());
}

TEST_F(JniServiceHostCallsTest, TheAnswersOfTheHostAreTaken) {
  struct AnswerCase {
    const char* method;
    const char* answer;
    // Turns the answer into text, so that int, bool and string results fit one table.
    std::function<std::string()> read;
    std::string expected;
  };
  // A -1 from the host looks the same to the caller as a missing method. An empty device id is not
  // passed on: it gives "Varnok", the same result as when the method is missing. Both values of
  // isShowKT are tried because its fallback is true, so the "false" row is the one that proves the
  // host was heard.
  const AnswerCase cases[] = {
      {"getChannelVersion", "7", [] { return std::to_string(JniService::getChannelVersion()); },
       "7"},
      {"getChannelVersion", "-1", [] { return std::to_string(JniService::getChannelVersion()); },
       "-1"},
      {"isShowKT", "false", [] { return std::string(JniService::isShowKT() ? "yes" : "no"); },
       "no"},
      {"isShowKT", "true", [] { return std::string(JniService::isShowKT() ? "yes" : "no"); },
       "yes"},
      {"getMyDeviceId", "a1-b2", [] { return JniService::getMyDeviceId(); }, "a1-b2"},
      {"getMyDeviceId", "", [] { return JniService::getMyDeviceId(); }, "Varnok"},
  };
  for (const AnswerCase& c : cases) {
    javaHost()->setAnswerText(c.method, c.answer);
    EXPECT_EQ(c.read(), c.expected) << c.method << " answering \"" << c.answer << "\"";
    // Takes the case's answer away again, so it cannot serve a later read of the same method.
    javaHost()->setAnswer(c.method, nullptr);
  }
  // Two rows read the channel version and the host was asked twice, so the bridge does not keep
  // the first answer.
  EXPECT_EQ(javaHost()->countCalls("getChannelVersion"), 2);
}

TEST_F(JniServiceHostCallsTest, NoInterstitialShowsWhileATutorialIsLoaded) {
  // A guide counts as loaded as soon as it is set, even at index 0. The advert request must then
  // stop inside the bridge, which is why the host's count is checked and not a return value.
  engine::RefPtr<Guide> guide = engine::makeRef<Guide>();
  guide->setId(1);
  guide->setGuideindex(0);  // loaded, its first step not shown yet
  GuideService::getInstance()->setGuide(guide.get());
  ASSERT_TRUE(JniService::isGuideService());
  JniService::showInterstitial("main");
  EXPECT_EQ(javaHost()->countCalls("showInterstitial"), 0);

  // The same call with the guide unset reaches the host, which shows that the guide alone held it
  // back.
  GuideService::getInstance()->setGuide(nullptr);
  EXPECT_FALSE(JniService::isGuideService());
  JniService::showInterstitial("main");
  EXPECT_EQ(javaHost()->countCalls("showInterstitial"), 1);
}

}  // namespace
