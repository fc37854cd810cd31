// The bridge's requests and the natives that answer them: purchases, shares, rewarded videos,
// leaderboard names and score reports, delivered as the Java side delivers them (any thread,
// applied in the next frame).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "engine/jni/JniServiceMethods.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/scene/Director.h"
#include "support/JavaCalls.h"

namespace {

using engine::jni::JniValue;
using testing_support::javaHost;

using economy_test::saveInt;

constexpr int kDiamondPack = 5;  // pay type of the sample's PayInfo row 1

// Reads the purchase counter kept under a key per pay type, such as payInfoNum_5 for type 5. The
// tests take -1 to mean that no counter was saved.
int savedPurchases(int payType) {
  return saveInt("SELECT value FROM NavicatDictionary WHERE key = 'payInfoNum_" +
                 std::to_string(payType) + "'");
}

// JniService keeps the pending purchase and its callbacks in static members, so each test starts
// by putting them back to idle. Tests then follow one pattern: make a request, deliver the answer
// as a native, run a frame and look at the counters.
class JniRequestResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JniService::registerNatives();
    // A payType of -1 with showed false is the idle state. A purchase left pending by an earlier
    // test would make toPay refuse the next one.
    JniService::payType = -1;
    JniService::showed = false;
    JniService::todayVideoOver = false;
    clearCallbacks();
    // Call counts are totals since this point, so a test with two purchases expects 2 at its end.
    javaHost()->clearCalls();
  }
  // The tests' callbacks hold their locals: none may outlive its test.
  void TearDown() override { clearCallbacks(); }
  // Drops every callback the tests can store. Most of them capture a counter or a local by
  // reference, so a callback added to JniService and used here belongs in this list too.
  static void clearCallbacks() {
    JniService::successFc = JniService::failFc = nullptr;
    JniService::successShare = JniService::failShare = nullptr;
    JniService::successVideo = JniService::failVideo = nullptr;
    JniService::successShowKT = JniService::failShowKT = nullptr;
    JniService::deepLinkFunc = nullptr;
    JniService::revcRankList = nullptr;
    JniService::reportCallBack = JniService::showKTTipFunc = nullptr;
  }

  // Checks only that the registry accepted the name and arguments. The effect waits for nextFrame,
  // which lets the tests look at the state between delivery and application.
  static void deliver(const std::string& name, std::vector<JniValue> arguments = {}) {
    ASSERT_TRUE(engine::jni::NativeRegistry::getInstance()->deliverNative(name, arguments));
  }
  // One turn of the main loop applies what the natives have queued so far.
  static void nextFrame() { engine::Director::getInstance()->mainLoop(1.0f / 60.0f); }

  // The returned callback refers to the counter and does not copy it, so the counter must outlive
  // the stored callback.
  JniService::Callback counting(int& count) {
    return [&count] { ++count; };
  }

  // Returns whether the purchase started. Callers must look at the result, because a refusal
  // reaches them only through it and not through the fail callback.
  [[nodiscard]] bool startPurchase(int type) {
    return JniService::toPay(3, type, counting(successes_), counting(failures_));
  }

  // GoogleTest builds a new fixture object for each test, so both counters begin at zero.
  int successes_ = 0;
  int failures_ = 0;
};

// Which form each of two quick taps on a buy button uses: the second never starts a purchase.
struct TapCase {
  const char* name;
  bool firstWithReorderId;
  bool secondWithReorderId;
};

void PrintTo(const TapCase& c, std::ostream* out) {
  *out << c.name;
}

class JniTwoTapsTest : public JniRequestResultsTest, public ::testing::WithParamInterface<TapCase> {
 protected:
  // Both forms count into the same two counters, so the test need not know which form started the
  // purchase.
  [[nodiscard]] bool tap(bool withReorderId) {
    if (withReorderId)
      return JniService::toPay(3, kDiamondPack, 210, counting(successes_), counting(failures_));
    return startPurchase(kDiamondPack);
  }
};

TEST_P(JniTwoTapsTest, StartOnePurchase) {
  EXPECT_TRUE(tap(GetParam().firstWithReorderId));
  // The first purchase is still unanswered here, and that alone makes the second tap fail,
  // whichever form it uses.
  EXPECT_FALSE(tap(GetParam().secondWithReorderId)) << "the caller is told of the refusal";
  EXPECT_EQ(javaHost()->countCalls("toPay"), 1);
  deliver("paySuccess");
  nextFrame();
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(savedPurchases(kDiamondPack), 1);
}

// The two forms in both positions give four pairs, so a guard present in only one form would be
// caught.
INSTANTIATE_TEST_SUITE_P(Forms, JniTwoTapsTest,
                         ::testing::Values(TapCase{"OneIntTwice", false, false},
                                           TapCase{"TwoIntTwice", true, true},
                                           TapCase{"OneIntThenTwoInt", false, true},
                                           TapCase{"TwoIntThenOneInt", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JniRequestResultsTest, PaySuccessBooksThePurchaseThenRunsTheSuccessCallback) {
  ASSERT_TRUE(startPurchase(kDiamondPack));
  deliver("paySuccess");
  EXPECT_EQ(successes_, 0) << "nothing happens before the next frame";
  nextFrame();
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(failures_, 0);
  EXPECT_EQ(savedPurchases(kDiamondPack), 1);
  // Both members must return to idle after the result, or the purchase started below would be
  // refused.
  EXPECT_FALSE(JniService::showed);
  EXPECT_EQ(JniService::payType, -1);

  ASSERT_TRUE(startPurchase(kDiamondPack));
  EXPECT_EQ(javaHost()->countCalls("toPay"), 2) << "the next purchase may start";
}

TEST_F(JniRequestResultsTest, PayFailRunsTheFailCallbackAndNeverGrants) {
  ASSERT_TRUE(startPurchase(kDiamondPack));
  deliver("payFail");
  nextFrame();
  // The failure has already ended the purchase, so this success finds nothing pending and must
  // neither book a sale nor run a callback.
  deliver("paySuccess");  // a late answer for the purchase that already failed
  nextFrame();
  EXPECT_EQ(failures_, 1);
  EXPECT_EQ(successes_, 0);
  EXPECT_EQ(savedPurchases(kDiamondPack), -1) << "no purchase was counted";
}

TEST_F(JniRequestResultsTest, AResultWithNothingPendingChangesNothing) {
  for (const char* result : {"paySuccess", "payFail"}) {
    deliver(result);
    nextFrame();
  }
  // -1 is the idle pay type. A result booked without a pending purchase would show up under the
  // key payInfoNum_-1.
  EXPECT_EQ(savedPurchases(-1), -1);
  EXPECT_EQ(JniService::payType, -1);
  EXPECT_FALSE(JniService::showed);
}

TEST_F(JniRequestResultsTest, APayTypeWithoutItsRowEndsAsAFailureNotASale) {
  // The start is accepted although type 77 has no PayInfo row. The missing row counts only when
  // the result is applied, and then the fail callback runs and the service is idle again.
  ASSERT_TRUE(startPurchase(77));
  deliver("paySuccess");
  nextFrame();
  EXPECT_EQ(successes_, 0);
  EXPECT_EQ(failures_, 1);
  EXPECT_EQ(savedPurchases(77), -1);
  EXPECT_FALSE(JniService::showed);
}

TEST_F(JniRequestResultsTest, ASuccessDeliveredTwiceBeforeTheFrameGrantsOnce) {
  ASSERT_TRUE(startPurchase(kDiamondPack));
  // Both successes wait in the same frame. Applying the first ends the purchase, so the second
  // finds none, and the extra frame shows that nothing was put off.
  deliver("paySuccess");
  deliver("paySuccess");
  nextFrame();
  nextFrame();
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(savedPurchases(kDiamondPack), 1);
}

TEST_F(JniRequestResultsTest, WithoutTheJavaMethodNoPurchaseIsLeftInFlight) {
  javaHost()->removeMethod({engine::jni::kJniServiceClass, "toPay", "(I)V"});
  // The checks up to addMethod are EXPECT and not ASSERT, so a failure cannot leave the shared
  // host without its method for later tests.
  EXPECT_FALSE(startPurchase(kDiamondPack));
  EXPECT_FALSE(JniService::showed);
  // A refused start must not keep its callbacks, or a later result could run them.
  EXPECT_FALSE(JniService::successFc);
  javaHost()->addMethod({engine::jni::kJniServiceClass, "toPay", "(I)V"});
  ASSERT_TRUE(startPurchase(kDiamondPack));
  // The refused attempt never reached the Java side, so only the second start is counted.
  EXPECT_EQ(javaHost()->countCalls("toPay"), 1);
}

TEST_F(JniRequestResultsTest, ANativeFromAnotherThreadIsAppliedOnTheNextFrame) {
  ASSERT_TRUE(startPurchase(kDiamondPack));
  // The thread is joined before the checks, so both natives are certainly delivered. The counters
  // still read zero and showed is still true, because only the main loop applies results.
  std::thread java([] {
    engine::jni::NativeRegistry::getInstance()->deliverNative("paySuccess", {});
    engine::jni::NativeRegistry::getInstance()->deliverNative("shareFail", {});
  });
  java.join();
  EXPECT_EQ(successes_, 0);
  EXPECT_TRUE(JniService::showed);
  nextFrame();
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(savedPurchases(kDiamondPack), 1);
}

TEST_F(JniRequestResultsTest, ShareFailResumesTheSoundAndShareSuccessLeavesIt) {
  SoundService* sound = SoundService::getInstance();
  // Music is started and then paused, so that a resume can be seen. The successful share comes
  // first because it leaves the pause in place for the failing one to lift.
  sound->playBackgroundMusic("bj_youxijiemian", true);
  sound->pauseSound();

  JniService::share(0, "", "text", "", counting(successes_), counting(failures_));
  ASSERT_EQ(javaHost()->countCalls("share"), 1);
  deliver("shareSuccess");
  nextFrame();
  EXPECT_EQ(successes_, 1);
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());

  JniService::share(0, "", "text", "", counting(successes_), counting(failures_));
  deliver("shareFail");
  EXPECT_EQ(failures_, 0) << "not on the delivering thread";
  nextFrame();
  EXPECT_EQ(failures_, 1);
  EXPECT_EQ(successes_, 1);
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
}

TEST_F(JniRequestResultsTest, AnUnwatchedVideoKeepsTheSuccessForALaterWatchedOne) {
  ASSERT_TRUE(JniService::playVideo(counting(successes_), counting(failures_)));
  // The false argument means the video was not watched to its end. The fail callback runs, but the
  // success callback stays stored.
  deliver("videoPlayOver", {false});
  nextFrame();
  EXPECT_EQ(failures_, 1);
  EXPECT_EQ(successes_, 0);
  EXPECT_TRUE(JniService::successVideo);

  // No new playVideo call comes before this, so the success that runs is the one kept from the
  // first request. The counter reads 1 because only the watched video is counted.
  deliver("videoPlayOver", {true});
  nextFrame();
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("playVideoNum"), 1);
}

TEST_F(JniRequestResultsTest, VideosAreRefusedOnceTodaysAreUsedUpAndWatchedAtOnceWithoutTheHost) {
  // The native's name must be spelled exactly as it is registered, which is how the list of names
  // in EveryNativeOfTheJavaClassIsRegisteredOnce has it.
  deliver("sendTodayVieoOver", {true});
  nextFrame();
  EXPECT_FALSE(JniService::playVideo(counting(successes_), counting(failures_)));
  EXPECT_EQ(javaHost()->countCalls("playVideo"), 0);
  // A refused request stores no callback, so a later videoPlayOver has nothing to reward.
  EXPECT_FALSE(JniService::successVideo);

  JniService::todayVideoOver = false;
  // Without the Java method no answer could ever come, so playVideo runs the success and counts
  // the video inside the call. That is why no frame is run before the checks.
  javaHost()->removeMethod({engine::jni::kJniServiceClass, "playVideo", "()V"});
  EXPECT_TRUE(JniService::playVideo(counting(successes_), counting(failures_)));
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("playVideoNum"), 1);
  // The host is shared by all tests, so the method has to be put back.
  javaHost()->addMethod({engine::jni::kJniServiceClass, "playVideo", "()V"});
}

// The 25th counted video grants a wingman of kind 36 (goods 360) only to a player without one.
struct VideoRewardCase {
  const char* name;
  // Ownership goes by kind, the id divided by ten: a player with wingman 361 already has kind 36
  // and is not given 360.
  bool ownsTheKind;
  bool granted;
};

void PrintTo(const VideoRewardCase& c, std::ostream* out) {
  *out << c.name;
}

class JniVideoRewardTest : public JniRequestResultsTest,
                           public ::testing::WithParamInterface<VideoRewardCase> {};

TEST_P(JniVideoRewardTest, The25thVideo) {
  // The sample package has no wingman 360: one like 361.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "DROP TABLE IF EXISTS temp.Copy; "
      "CREATE TEMP TABLE Copy AS SELECT * FROM WingmanInfo WHERE id = 361; "
      "UPDATE Copy SET id = 360; INSERT OR IGNORE INTO WingmanInfo SELECT * FROM Copy",
      false, true, false));
  if (GetParam().ownsTheKind) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (361, 0)", false, false, false));
  }
  // One watched video then makes the count 24 + 1 = 25, the number that brings the reward.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(24, "playVideoNum", true));
  ASSERT_TRUE(JniService::playVideo(counting(successes_), counting(failures_)));
  deliver("videoPlayOver", {true});
  nextFrame();
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("playVideoNum"), 25);
  // The event is what tells the two cases apart, since the number of wingmen below is 1 in both.
  EXPECT_EQ(javaHost()->countCalls("onEventNew"), GetParam().granted ? 1 : 0);
  // Integer division maps 360 and 361 both to 36, so a second wingman of the kind would make this
  // 2.
  const int wingmen = saveInt("SELECT COUNT(*) FROM Wingman WHERE wingmanInfo_id / 10 = 36");
  EXPECT_EQ(wingmen, 1) << "one of the kind, granted or already owned";
}

INSTANTIATE_TEST_SUITE_P(Owners, JniVideoRewardTest,
                         ::testing::Values(VideoRewardCase{"WithoutTheKind", false, true},
                                           VideoRewardCase{"WithTheKind", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JniRequestResultsTest, LeaderNamesAndScoreReportsReachTheirCallbacks) {
  deliver("leader", {std::string("x@@##y"), std::string("")});
  nextFrame();  // no callback stored: nothing happens

  std::vector<std::string> names;
  std::string extra;
  JniService::globaLeader("world", 0, 10,
                          [&](const std::vector<std::string>& n, const std::string& e) {
                            names = n;
                            extra = e;
                          });
  EXPECT_EQ(javaHost()->countCalls("globaLeader"), 1);
  deliver("leader", {std::string("a@@##b@@##"), std::string("week")});
  nextFrame();
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(extra, "week");
  EXPECT_TRUE(JniService::revcRankList) << "the callback stays for the next names";

  // A callback that asks again replaces itself while it runs.
  int answers = 0;
  // The lambda passes askAgain on by reference, so the variable must stay alive while answers can
  // still arrive. Each call replaces the stored callback during its own run, so the service must
  // not destroy the function it is executing.
  std::function<void(const std::vector<std::string>&, const std::string&)> askAgain =
      [&](const std::vector<std::string>&, const std::string&) {
        ++answers;
        JniService::globaLeader("world", 10, 10, askAgain);
      };
  JniService::globaLeader("world", 0, 10, askAgain);
  deliver("leader", {std::string("c"), std::string("")});
  deliver("leader", {std::string("d"), std::string("")});
  nextFrame();
  // Both answers were queued before the frame. The second one reaches the callback that the first
  // one stored, which gives 2.
  EXPECT_EQ(answers, 2);

  int reports = 0;
  // A true report adds 1 and a false one 100, so a sum of 2 can only come from two true reports.
  // It also shows that the callback stays after the first.
  JniService::reportCallBack = [&reports](bool ok) { reports += ok ? 1 : 100; };
  deliver("callReportDScore", {true});
  deliver("callReportDScore", {true});
  nextFrame();
  EXPECT_EQ(reports, 2);
}

TEST_F(JniRequestResultsTest, TheSoundNativesSetTheVolumeAndTheSwitches) {
  SoundService* sound = SoundService::getInstance();
  sound->playBackgroundMusic("bj_youxijiemian", true);
  // The second argument is true in both deliveries of this test, so the differences come from the
  // first. With it false, the music stops and the effect volume drops to 0.
  deliver("setSound", {false, true});
  nextFrame();
  EXPECT_FALSE(SoundService::mute);
  EXPECT_FALSE(SoundService::effectMute);
  EXPECT_EQ(sound->getEffectVolume(), 0.0f);
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());

  deliver("resumeSound");
  nextFrame();
  EXPECT_FALSE(sound->isBackgroundMusicPlaying()) << "music is off";

  deliver("setSound", {true, true});
  nextFrame();
  // The flag is true while the music plays and was false while it was off, so code that reads it
  // must not take true for silence.
  EXPECT_TRUE(SoundService::mute);
  EXPECT_EQ(sound->getEffectVolume(), 1.0f);
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
}

TEST(JniNativesTest, EveryNativeOfTheJavaClassIsRegisteredOnce) {
  JniService::registerNatives();
  JniService::registerNatives();
  // The comparison depends on order and the registry returns the names sorted, so a new native
  // goes in at its sorted place. Registering twice must give the same list as once.
  const std::vector<std::string> expected = {
      "callReportDScore", "deepLink",          "downloadFinished",  "getGoods",
      "getUMengVersion",  "httpResponseMsg",   "isShowKTTip",       "leader",
      "payFail",          "paySuccess",        "receiveReward",     "resumeSound",
      "sendLocalCountry", "sendLocalLanguage", "sendTodayVieoOver", "setPushGift",
      "setSkuDetails",    "setSound",          "shareFail",         "shareSuccess",
      "updateNavicat",    "videoPlayOver"};
  EXPECT_EQ(engine::jni::NativeRegistry::getInstance()->getNativeNames(), expected);
}

// Arguments that do not fit a native's Java signature are refused at delivery.
TEST(JniNativesTest, ArgumentsOutsideTheSignatureAreRefused) {
  JniService::registerNatives();
  engine::jni::NativeRegistry* registry = engine::jni::NativeRegistry::getInstance();
  // An integer is not accepted where the signature has a boolean, although C++ itself would
  // convert it.
  EXPECT_FALSE(registry->deliverNative("videoPlayOver", {1}));
  EXPECT_FALSE(registry->deliverNative("updateNavicat", {std::string("#")}));
  // setSound takes two values, so a single text is refused.
  EXPECT_FALSE(registry->deliverNativeText("setSound", {"true"}));
  EXPECT_TRUE(registry->deliverNativeText("leader", {"a@@##b", ""}));
  // The accepted leader call is still queued. Running a frame applies it here, so that it does not
  // reach a callback of a later test.
  engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
}

}  // namespace
