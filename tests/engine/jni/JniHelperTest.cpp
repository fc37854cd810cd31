/*
 * Checks the way of a call from C++ to a static Java method. getStaticMethodInfo() fills a
 * JniMethodInfo from class, name and signature; the typed call functions then compare arguments
 * and result type with it and pass the call to the installed host. Unless a test installs another,
 * that is the shared recording host, whose call list shows what got through and whose answers
 * supply the results. Refused calls are logged and give a zero result.
 */
#include "engine/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/jni/JniServiceMethods.h"
#include "engine/support/ServiceMethodLookUp.h"
#include "support/TestEnvironment.h"

namespace {

using engine::jni::JavaMethod;
using engine::jni::JniHelper;
using engine::jni::JniMethodInfo;
using engine::jni::JniValue;
using engine::jni::kJniServiceClass;
using engine::jni::RecordingJavaHost;

class JniHelperTest : public ::testing::Test {
 protected:
  // Several tests expect an empty call list or compare the whole of it, so calls recorded by an
  // earlier test must go first.
  void SetUp() override { host_->clearCalls(); }

  JniMethodInfo lookUp(const std::string& name, const std::string& signature) {
    return engine_testing::lookUpServiceMethod(name, signature);
  }

  RecordingJavaHost* host_ = JniHelper::getRecordingHost();
};

TEST_F(JniHelperTest, LookupFindsAMethodOnlyByClassNameAndSignature) {
  struct Case {
    std::string className;
    std::string name;
    std::string signature;
    bool found;
  };
  // toPay exists with two signatures, so a name alone does not identify a method. A known name
  // with a signature it lacks fails just like an unknown name or class.
  const std::vector<Case> cases = {
      {kJniServiceClass, "toPay", "(I)V", true},
      {kJniServiceClass, "toPay", "(II)V", true},
      {kJniServiceClass, "reportDScore", "(ILjava/lang/String;Ljava/lang/String;)V", true},
      {kJniServiceClass, "toPay", "(III)V", false},
      {kJniServiceClass, "reportDScore", "(I)V", false},
      {kJniServiceClass, "noSuchMethod", "()V", false},
      {"com/varnok/service/Other", "toPay", "(I)V", false},
      {kJniServiceClass, "getKey", "(Ljava/lang/Object;)V", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + c.signature);
    // A fresh capture per row keeps the log line of one failed lookup from counting for the next
    // row.
    testing_support::LogCapture log;
    JniMethodInfo info;
    EXPECT_EQ(JniHelper::getStaticMethodInfo(info, c.className, c.name, c.signature), c.found);
    EXPECT_EQ(info.found, c.found);
    EXPECT_EQ(log.lines().empty(), c.found) << "a failed lookup is logged";
  }
}

TEST_F(JniHelperTest, CallsReachTheHostWithTheirTypedArguments) {
  JniHelper::callStaticVoidMethod(
      lookUp("reportDScore", "(ILjava/lang/String;Ljava/lang/String;)V"), 1200, "endless",
      std::string("week 3"));
  // The f suffix matters: the signature asks for F, and a plain 1003 or 1003.0 would be refused.
  // The whole float is recorded as 1003, without a fraction.
  JniHelper::callStaticVoidMethod(lookUp("onEvent", "(FLjava/lang/String;I)V"), 1003.0f, "101", 0);
  JniHelper::callStaticVoidMethod(lookUp("onUMPage", "(ZLjava/lang/String;)V"), true,
                                  "MainLayerPage");
  EXPECT_EQ(host_->getCallTexts(),
            (std::vector<std::string>{
                "com/varnok/service/JniService.reportDScore(ILjava/lang/String;Ljava/lang/"
                "String;)V 1200 \"endless\" \"week 3\"",
                "com/varnok/service/JniService.onEvent(FLjava/lang/String;I)V 1003 \"101\" 0",
                "com/varnok/service/JniService.onUMPage(ZLjava/lang/String;)V true "
                "\"MainLayerPage\""}));
}

TEST_F(JniHelperTest, ResultsComeFromTheAnswersOrAreZero) {
  JniMethodInfo version = lookUp("getChannelVersion", "()I");
  JniMethodInfo showKT = lookUp("isShowKT", "()Z");
  JniMethodInfo deviceId = lookUp("getMyDeviceId", "()Ljava/lang/String;");
  // With no answer set, a call still succeeds and yields the zero of its result type: 0, false or
  // an empty string.
  EXPECT_EQ(JniHelper::callStaticIntMethod(version), 0);
  EXPECT_FALSE(JniHelper::callStaticBooleanMethod(showKT));
  EXPECT_EQ(JniHelper::callStaticStringMethod(deviceId), "");

  // The infos looked up above stay in use, since an answer is found by method name when the call
  // is made. The C++ type the lambda returns becomes the type of the JniValue, so 7 is an INT.
  host_->setAnswer("getChannelVersion", [](const std::vector<JniValue>&) { return 7; });
  host_->setAnswer("isShowKT", [](const std::vector<JniValue>&) { return true; });
  host_->setAnswer("getMyDeviceId", [](const std::vector<JniValue>&) { return "device-1"; });
  EXPECT_EQ(JniHelper::callStaticIntMethod(version), 7);
  EXPECT_TRUE(JniHelper::callStaticBooleanMethod(showKT));
  EXPECT_EQ(JniHelper::callStaticStringMethod(deviceId), "device-1");
}

TEST_F(JniHelperTest, AnAnswerOfTheWrongTypeIsLoggedAndReadsAsZero) {
  // The answer is a String although the signature promises I. Its text is not parsed, so the call
  // gives 0 and not 7.
  host_->setAnswer("getChannelVersion", [](const std::vector<JniValue>&) { return "7"; });
  testing_support::LogCapture log;
  EXPECT_EQ(JniHelper::callStaticIntMethod(lookUp("getChannelVersion", "()I")), 0);
  EXPECT_TRUE(log.contains("answered String, not int"));
}

TEST_F(JniHelperTest, MismatchedCallsAreRefusedBeforeTheHost) {
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  JniMethodInfo onEvent = lookUp("onEvent", "(FLjava/lang/String;I)V");
  JniMethodInfo version = lookUp("getChannelVersion", "()I");
  JniMethodInfo exitGame = lookUp("exitGame", "()V");
  // The calls are wrapped in functions so that they run inside the loop, under the trace and log
  // capture of their own row. Numbers are not converted to fit: 1003 is an int and 1003.0 a
  // double, and neither passes as F. The result type has to match as well, in both directions.
  const std::vector<Case> cases = {
      {"int for a float", [&] { JniHelper::callStaticVoidMethod(onEvent, 1003, "101", 0); }},
      {"double for a float", [&] { JniHelper::callStaticVoidMethod(onEvent, 1003.0, "101", 0); }},
      {"missing argument", [&] { JniHelper::callStaticVoidMethod(onEvent, 1.0f, "101"); }},
      {"extra argument", [&] { JniHelper::callStaticVoidMethod(exitGame, 1); }},
      {"void call of an int method", [&] { JniHelper::callStaticVoidMethod(version); }},
      {"int call of a void method",
       [&] { EXPECT_EQ(JniHelper::callStaticIntMethod(exitGame), 0); }},
      {"info that was never found", [&] { JniHelper::callStaticVoidMethod(JniMethodInfo()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    c.call();
    // The list is not cleared between rows, so a call that slipped through would fail this row and
    // those after it.
    EXPECT_TRUE(host_->getCalls().empty());
    EXPECT_TRUE(log.contains("refused"));
  }
}

TEST_F(JniHelperTest, AFailedLookupLeavesAnEarlierInfoUnusable) {
  JniMethodInfo info = lookUp("exitGame", "()V");
  // The failed lookup resets info, which until then described exitGame; otherwise the call below
  // would still reach that method.
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kJniServiceClass, "gone", "()V"));
  JniHelper::callStaticVoidMethod(info);
  EXPECT_TRUE(host_->getCalls().empty());
}

// Claims to have any method asked for and answers 5, so a made-up class and name pass the lookup
// and the result shows which host replied.
class CountingHost : public engine::jni::JavaHost {
 public:
  bool hasStaticMethod(const JavaMethod&) const override { return true; }
  JniValue callStaticMethod(const JniMethodInfo&, const std::vector<JniValue>&) override {
    ++calls;
    return 5;
  }
  int calls = 0;
};

TEST_F(JniHelperTest, AnInstalledHostTakesTheCallsUntilItIsRemoved) {
  CountingHost other;
  JniHelper::setJavaHost(&other);
  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "any/Class", "anything", "()I"));
  EXPECT_EQ(JniHelper::callStaticIntMethod(info), 5);
  // Null brings the recording host back, as the last expectation shows. The helper was given the
  // address of a local object, so the switch comes before that object goes out of scope.
  JniHelper::setJavaHost(nullptr);
  EXPECT_EQ(other.calls, 1);
  EXPECT_TRUE(host_->getCalls().empty());
  EXPECT_EQ(JniHelper::getJavaHost(), host_);
}

}  // namespace
