/*
 * Checks the host that takes the place of Java: it knows the service methods from the start,
 * records calls with their arguments and replies with the answers a test has set. Most tests go
 * through JniHelper, first looking up a method and then calling it. The call is recorded, the
 * answer runs with the arguments, and its value goes back to the caller as the method's result
 * type. Answers belong to a method name and can be replaced at any time, even while one is
 * running.
 */
#include "engine/jni/RecordingJavaHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"
#include "engine/platform/Application.h"
#include "engine/support/ServiceMethodLookUp.h"
#include "support/TestEnvironment.h"

namespace {

using engine::jni::JavaMethod;
using engine::jni::JniHelper;
using engine::jni::JniMethodInfo;
using engine::jni::JniValue;
using engine::jni::kJniServiceClass;
using engine::jni::RecordingJavaHost;

// A host of its own per test, installed for the helper, so no state is shared.
class RecordingJavaHostTest : public ::testing::Test {
 protected:
  void SetUp() override { JniHelper::setJavaHost(&host_); }
  // gtest calls this before the fixture is destroyed, so the helper lets go of host_ while it
  // still exists.
  void TearDown() override { JniHelper::setJavaHost(nullptr); }

  JniMethodInfo lookUp(const std::string& name, const std::string& signature) {
    return engine_testing::lookUpServiceMethod(name, signature);
  }

  RecordingJavaHost host_;
};

TEST_F(RecordingJavaHostTest, KnowsEveryBridgeMethodUntilToldOtherwise) {
  for (const JavaMethod& method : engine::jni::jniServiceMethods()) {
    EXPECT_TRUE(host_.hasStaticMethod(method)) << method.describe();
  }
  const JavaMethod playVideo{kJniServiceClass, "playVideo", "()V"};
  host_.removeMethod(playVideo);
  JniMethodInfo info;
  // The host is asked again at each lookup, so a removed or added method shows at once.
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kJniServiceClass, "playVideo", "()V"));
  host_.addMethod({"com/example/Extra", "ping", "(J)V"});
  EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, "com/example/Extra", "ping", "(J)V"));
  host_.removeAllMethods();
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kJniServiceClass, "exitGame", "()V"));
}

TEST_F(RecordingJavaHostTest, RecordsAndLogsEveryCallInOrder) {
  testing_support::LogCapture log;
  JniMethodInfo onEventNew = lookUp("onEventNew", "(ILjava/lang/String;)V");
  JniHelper::callStaticVoidMethod(onEventNew, 200000, "teach_step,12,,");
  JniHelper::callStaticVoidMethod(lookUp("toPay", "(II)V"), 3, 14);
  // The same info serves two calls; a lookup is not used up by calling.
  JniHelper::callStaticVoidMethod(onEventNew, 100000, "payId,5,,");

  ASSERT_EQ(host_.getCalls().size(), 3u);
  // Index 1 is the toPay call, between the two onEventNew calls.
  EXPECT_EQ(host_.getCalls()[1].arguments, (std::vector<JniValue>{3, 14}));
  EXPECT_EQ(host_.countCalls("onEventNew"), 2);
  EXPECT_EQ(host_.countCalls("toPay"), 1);
  // A recorded call reads as class, dot, method and signature, then the arguments after spaces,
  // with strings in quotes. The log has the same text behind a prefix.
  const std::string first =
      "com/varnok/service/JniService.onEventNew(ILjava/lang/String;)V 200000 \"teach_step,12,,\"";
  EXPECT_EQ(host_.getCallTexts().front(), first);
  EXPECT_TRUE(log.contains("host call: " + first));

  host_.clearCalls();
  EXPECT_TRUE(host_.getCalls().empty());
}

TEST_F(RecordingJavaHostTest, AnAnswerSeesTheArgumentsAndServesEverySignatureOfItsName) {
  std::vector<std::vector<JniValue>> seen;
  host_.setAnswer("toPay", [&seen](const std::vector<JniValue>& arguments) {
    seen.push_back(arguments);
    return JniValue();
  });
  // Both overloads reach the one answer set for toPay, which can tell them apart by the number of
  // arguments: {9} and then {9, 2}.
  JniHelper::callStaticVoidMethod(lookUp("toPay", "(I)V"), 9);
  JniHelper::callStaticVoidMethod(lookUp("toPay", "(II)V"), 9, 2);
  EXPECT_EQ(seen, (std::vector<std::vector<JniValue>>{{9}, {9, 2}}));

  host_.setAnswer("toPay", nullptr);
  JniHelper::callStaticVoidMethod(lookUp("toPay", "(I)V"), 1);
  EXPECT_EQ(seen.size(), 2u) << "an empty answer removes the answer";
}

TEST_F(RecordingJavaHostTest, TextAnswersAreReadByTheCalledMethodsResultType) {
  JniMethodInfo version = lookUp("getChannelVersion", "()I");
  JniMethodInfo showKT = lookUp("isShowKT", "()Z");
  JniMethodInfo deviceId = lookUp("getMyDeviceId", "()Ljava/lang/String;");
  host_.setAnswerText("getChannelVersion", "12");
  host_.setAnswerText("isShowKT", "true");
  host_.setAnswerText("getMyDeviceId", "12");
  EXPECT_EQ(JniHelper::callStaticIntMethod(version), 12);
  EXPECT_TRUE(JniHelper::callStaticBooleanMethod(showKT));
  EXPECT_EQ(JniHelper::callStaticStringMethod(deviceId), "12");

  host_.setAnswerText("getChannelVersion", "twelve");
  // Opened after the answer was set, so the line found in it was written by the call, which is
  // where "twelve" fails to read as an int.
  testing_support::LogCapture log;
  EXPECT_EQ(JniHelper::callStaticIntMethod(version), 0);
  EXPECT_TRUE(log.contains("answer \"twelve\" of"));

  host_.setAnswer("getChannelVersion", [](const std::vector<JniValue>&) { return 3; });
  EXPECT_EQ(JniHelper::callStaticIntMethod(version), 3) << "the later answer replaces the text";
}

TEST_F(RecordingJavaHostTest, AnAnswerMayReplaceItselfAndCallTheHostAgain) {
  JniMethodInfo version = lookUp("getChannelVersion", "()I");
  JniMethodInfo exitGame = lookUp("exitGame", "()V");
  std::string captured = "kept alive by the answer";
  // captured is copied into the lambda, so it lives as long as the lambda does. The answer
  // replaces itself and then reads that copy, so the host has to keep the running function alive
  // until it returns. The first call gives the string's length, 24, and the second gives 2 from
  // the replacement.
  host_.setAnswer("getChannelVersion", [&, captured](const std::vector<JniValue>&) {
    host_.setAnswer("getChannelVersion", [](const std::vector<JniValue>&) { return 2; });
    JniHelper::callStaticVoidMethod(exitGame);
    return static_cast<int>(captured.size());  // reads the capture after its replacement
  });
  EXPECT_EQ(JniHelper::callStaticIntMethod(version), static_cast<int>(captured.size()));
  EXPECT_EQ(JniHelper::callStaticIntMethod(version), 2);
  EXPECT_EQ(host_.countCalls("exitGame"), 1);
  // exitGame was called from inside the answer, so it would come first if the outer call were
  // recorded after its answer had run.
  EXPECT_EQ(host_.getCalls()[0].method.methodName, "getChannelVersion")
      << "a call is recorded before its answer runs";
}

// Fills in the required callbacks with nothing to do. The test does not run it; constructing it is
// enough to make it the application that exitGame reaches.
class EndingApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

TEST_F(RecordingJavaHostTest, ExitGameAsksTheApplicationToEndAndOtherCallsDoNot) {
  JniMethodInfo exitGame = lookUp("exitGame", "()V");
  JniMethodInfo version = lookUp("getChannelVersion", "()I");
  JniHelper::callStaticVoidMethod(exitGame);  // no application alive: only recorded
  EndingApp app;
  // An ordinary call first, to show that the exit request below comes from exitGame and not from
  // calling the host at all.
  JniHelper::callStaticIntMethod(version);
  EXPECT_FALSE(app.isExitRequested());
  host_.setAnswer("exitGame", [](const std::vector<JniValue>&) { return JniValue(); });
  JniHelper::callStaticVoidMethod(exitGame);
  EXPECT_TRUE(app.isExitRequested()) << "an answer of its own does not keep the app alive";
  // Both exitGame calls count, including the one made before the application existed.
  EXPECT_EQ(host_.countCalls("exitGame"), 2);
}

TEST_F(RecordingJavaHostTest, AMethodRemovedAfterItsLookupIsNotCalled) {
  JniMethodInfo info = lookUp("getChannelVersion", "()I");
  host_.setAnswer("getChannelVersion", [](const std::vector<JniValue>&) { return 4; });
  // info still says the method was found, so it is the check at call time that stops the call. The
  // answer 4 is set to make the difference visible: a result of 0 means it did not run.
  host_.removeMethod(info.method);
  testing_support::LogCapture log;
  EXPECT_EQ(JniHelper::callStaticIntMethod(info), 0);
  EXPECT_TRUE(host_.getCalls().empty());
  EXPECT_TRUE(log.contains("no host method"));
}

}  // namespace
