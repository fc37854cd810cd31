/*
 * Checks calls that come from Java into C++. registerNative() ties a name and signature to a
 * handler; deliverNative() may be called from another thread, checks the arguments and puts the
 * call in a queue; the handlers run when the Director's main loop handles the next frame. The test
 * thread plays the GL thread by calling nextFrame(). Handlers therefore append to runs_ on that
 * thread alone, and the vector needs no lock.
 */
#include "engine/jni/NativeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Director.h"
#include "support/TestEnvironment.h"

namespace {

using engine::jni::JniValue;
using engine::jni::NativeRegistry;

// Records every run of the natives it registers: name, arguments and thread.
class NativeRegistryTest : public ::testing::Test {
 protected:
  struct Run {
    std::string name;
    std::vector<JniValue> arguments;
    std::thread::id thread;
  };

  // Registration has to succeed, so a name must not be left over from another test: updateNavicat,
  // for one, is added in two of them. A failed ASSERT leaves this helper only, not the test that
  // called it.
  void add(const std::string& name, const std::string& signature,
           NativeRegistry::Delivery delivery = NativeRegistry::Delivery::EACH) {
    ASSERT_TRUE(registry_->registerNative(
        name, signature,
        [this, name](const std::vector<JniValue>& arguments) {
          runs_.push_back({name, arguments, std::this_thread::get_id()});
        },
        delivery));
  }
  // Runs one frame of a sixtieth of a second on the calling thread, which makes the queued
  // handlers run there.
  static void nextFrame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

  NativeRegistry* registry_ = NativeRegistry::getInstance();
  std::vector<Run> runs_;
};

TEST_F(NativeRegistryTest, ANativeFromAnotherThreadRunsOnTheGLThreadAtTheNextFrame) {
  add("sendLocalLanguage", "(I)V");
  bool delivered = false;
  std::thread java([&] { delivered = registry_->deliverNative("sendLocalLanguage", {2}); });
  // Joining before delivered is read keeps the two threads from touching it at the same time.
  java.join();
  EXPECT_TRUE(delivered);
  EXPECT_TRUE(runs_.empty()) << "nothing runs before the frame";

  nextFrame();
  ASSERT_EQ(runs_.size(), 1u);
  // The braces make a list holding one INT with the value 2, not a vector of two elements.
  EXPECT_EQ(runs_[0].arguments, std::vector<JniValue>{2});
  EXPECT_EQ(runs_[0].thread, std::this_thread::get_id());
  nextFrame();
  EXPECT_EQ(runs_.size(), 1u) << "a delivery runs once";
}

TEST_F(NativeRegistryTest, DeliveriesRunInTheirOrderAndNoneIsLostAcrossThreads) {
  add("httpResponseMsg", "(Ljava/lang/String;)V");
  add("sendTodayVieoOver", "(Z)V");
  registry_->deliverNative("httpResponseMsg", {"first"});
  registry_->deliverNative("sendTodayVieoOver", {true});
  registry_->deliverNative("httpResponseMsg", {"second"});
  std::vector<std::thread> threads;
  // The three deliveries above are queued before a thread starts, so their places 0 to 2 are
  // certain. The order among the threads is not, so just the total is checked: 3 + 4 * 50 = 203,
  // all run in a single frame.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([this] {
      for (int i = 0; i < 50; ++i) registry_->deliverNative("sendTodayVieoOver", {false});
    });
  }
  for (std::thread& thread : threads) thread.join();

  nextFrame();
  ASSERT_EQ(runs_.size(), 203u);
  EXPECT_EQ(runs_[0].arguments, std::vector<JniValue>{"first"});
  EXPECT_EQ(runs_[1].name, "sendTodayVieoOver");
  EXPECT_EQ(runs_[2].arguments, std::vector<JniValue>{"second"});
}

TEST_F(NativeRegistryTest, AMergingNativeRunsOnceForDeliveriesBeforeItRan) {
  add("paySuccess", "()V", NativeRegistry::Delivery::MERGE_PENDING);
  EXPECT_TRUE(registry_->deliverNative("paySuccess", {}));
  // A merged delivery still reports true, although it adds no run of its own.
  EXPECT_TRUE(registry_->deliverNative("paySuccess", {}));
  nextFrame();
  EXPECT_EQ(runs_.size(), 1u);
  EXPECT_TRUE(registry_->deliverNative("paySuccess", {}));
  nextFrame();
  EXPECT_EQ(runs_.size(), 2u) << "a delivery after the run queues it again";
}

TEST_F(NativeRegistryTest, AHandlerThatDeliversANativeSeesItRunInTheFollowingFrame) {
  add("payFail", "()V");
  ASSERT_TRUE(registry_->registerNative(
      "getGoods", "(Ljava/lang/String;)V",
      [this](const std::vector<JniValue>&) { registry_->deliverNative("payFail", {}); }));
  // The first frame runs getGoods, whose handler records nothing but queues payFail. That call is
  // left for the second frame even though the first was still working through its deliveries.
  registry_->deliverNative("getGoods", {"order"});
  nextFrame();
  EXPECT_TRUE(runs_.empty());
  nextFrame();
  EXPECT_EQ(runs_.size(), 1u);
}

TEST_F(NativeRegistryTest, DeliveriesThatDoNotFitAreRefusedAndLoggedOnTheGLThread) {
  add("updateNavicat", "(Ljava/lang/String;I)V");
  struct Case {
    const char* name;
    std::string native;
    std::vector<JniValue> arguments;
  };
  const std::vector<Case> cases = {
      {"unknown native", "noSuchNative", {}},
      {"wrong type", "updateNavicat", {"sql", "3"}},
      {"too few", "updateNavicat", {"sql"}},
      {"too many", "updateNavicat", {"sql", 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    EXPECT_FALSE(registry_->deliverNative(c.native, c.arguments));
    // The refusal is returned at once, but its log line is written on the GL thread, so a frame
    // has to pass before the log is checked.
    nextFrame();
    EXPECT_TRUE(log.contains("delivery refused"));
    EXPECT_TRUE(runs_.empty());
  }
}

TEST_F(NativeRegistryTest, TextArgumentsAreReadByTheSignature) {
  add("updateNavicat", "(Ljava/lang/String;I)V");
  // The signature decides how each text is read: the first stays a string and "12" becomes the INT
  // 12, as runs_ shows below.
  EXPECT_TRUE(registry_->deliverNativeText("updateNavicat", {"UPDATE x SET y = 1#", "12"}));
  testing_support::LogCapture log;
  EXPECT_FALSE(registry_->deliverNativeText("updateNavicat", {"sql", "twelve"}));
  EXPECT_FALSE(registry_->deliverNativeText("updateNavicat", {"sql"}));
  EXPECT_FALSE(registry_->deliverNativeText("nope\nforged line", {}));
  nextFrame();
  // Four deliveries were tried, and just the one that fitted the signature has run.
  ASSERT_EQ(runs_.size(), 1u);
  EXPECT_EQ(runs_[0].arguments, (std::vector<JniValue>{"UPDATE x SET y = 1#", 12}));
  EXPECT_TRUE(log.contains("\"twelve\" is not a int"));
  EXPECT_TRUE(log.contains("\"nope\\nforged line\"")) << "outside text is escaped in the log";
}

TEST_F(NativeRegistryTest, RegistrationRefusesDuplicatesBadSignaturesAndEmptyHandlers) {
  add("leader", "(Ljava/lang/String;Ljava/lang/String;)V");
  testing_support::LogCapture log;
  auto ignore = [](const std::vector<JniValue>&) {};
  // A name can be registered once, even with another signature; unlike the Java methods, natives
  // have no overloads here.
  EXPECT_FALSE(registry_->registerNative("leader", "()V", ignore));
  EXPECT_TRUE(log.contains("native leader registered twice"));
  EXPECT_FALSE(registry_->registerNative("deepLink", "([B)V", ignore));
  EXPECT_TRUE(log.contains("native deepLink not registered"));
  EXPECT_FALSE(registry_->registerNative("shareFail", "()V", nullptr));
  EXPECT_TRUE(log.contains("native shareFail not registered"));
  EXPECT_EQ(registry_->getNativeNames(), std::vector<std::string>{"leader"});
  // Two strings fit the first signature but not the ()V of the refused attempt, so this succeeds
  // only if the first registration is still in place.
  EXPECT_TRUE(registry_->deliverNative("leader", {"a,b", "x"})) << "the first stays";
  nextFrame();
  EXPECT_EQ(runs_.size(), 1u);
}

}  // namespace
