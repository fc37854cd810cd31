/*
 * Checks what the bridge does around its calls to the Java side: saving on exit, keeping a score
 * callback, its state at load and choosing a language. For outgoing calls the recording host's
 * methods are given answers or removed, and an answer can look at the game's state at the very
 * moment it is asked. For incoming calls the properties are written first, then the natives are
 * registered, and a value is delivered through the registry and takes effect in the next frame.
 * The checks of the state at load read static members, so they hold only while nothing has changed
 * these earlier in the process.
 */
#include "Service/Game/JniService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/RankList.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/scene/Director.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using engine::jni::JniHelper;

// Starts a play session at a fixed noon and moves the clock on by 5 * 60000 ms, so five minutes
// are waiting to be saved when a test calls exitGame.
class JniServiceExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-05 12:00:00"));
    // The clock is fixed before the session starts and moved only afterwards; in another order the
    // session would not measure exactly five minutes.
    RankList::getInstance()->inGame();
    GameClock::advanceMillis(5 * 60000);
  }

  static int todayMinutes() {
    return RankList::getInstance()->getGameMinutes(RankList::todayGameTimeKey());
  }
};

TEST_F(JniServiceExitTest, SavesThePlayTimeThenAsksTheJavaSideToExit) {
  // No real play time is -1, so the check below also fails if the answer never runs.
  int minutesWhenAsked = -1;
  // The answer runs inside exitGame, at the moment the Java side is asked. Reading the minutes
  // there, not after the return, proves that the saving came first.
  JniHelper::getRecordingHost()->setAnswer("exitGame", [&](const auto&) {
    minutesWhenAsked = todayMinutes();
    return engine::jni::JniValue();
  });
  JniService::exitGame();
  EXPECT_EQ(JniHelper::getRecordingHost()->countCalls("exitGame"), 1);
  EXPECT_EQ(minutesWhenAsked, 5);
  EXPECT_FALSE(RankList::getInstance()->isInGame());
}

// The Java side ends the process: the save file is closed before it is asked, so the next
// start finds it closed cleanly.
TEST_F(JniServiceExitTest, ClosesTheSaveFileBeforeTheJavaSideEndsTheApp) {
  // This file exists while the save is open and is gone once it is closed. The two assertions
  // below make sure it is there at the start, or its absence later would prove nothing.
  const std::string marker = testing_support::writableDir() + "Grimwarden.db.open";
  ASSERT_TRUE(DataBaseService::getInstance()->isUsable());
  ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(marker));
  // Starts as true, so an answer that never runs fails the test.
  bool markedOpenWhenAsked = true;
  JniHelper::getRecordingHost()->setAnswer("exitGame", [&](const auto&) {
    markedOpenWhenAsked = engine::FileUtils::getInstance()->isFileExist(marker);
    return engine::jni::JniValue();
  });
  JniService::exitGame();
  EXPECT_EQ(JniHelper::getRecordingHost()->countCalls("exitGame"), 1);
  EXPECT_FALSE(markedOpenWhenAsked);
}

// The saving must not depend on finding the Java method: the host records no call, yet the five
// minutes are stored.
TEST_F(JniServiceExitTest, WithoutTheJavaMethodThePlayTimeIsStillSaved) {
  JniHelper::getRecordingHost()->removeMethod({engine::jni::kJniServiceClass, "exitGame", "()V"});
  JniService::exitGame();
  EXPECT_EQ(JniHelper::getRecordingHost()->countCalls("exitGame"), 0);
  EXPECT_EQ(todayMinutes(), 5);
}

// The bridge stores the callback in a static slot and does not run it itself. The test calls the
// slot by hand, as a later answer would.
TEST(JniServiceReportTest, KeepsTheCallbackAndAsksTheJavaSide) {
  bool answered = false;
  JniService::reportDScore(1250, "4", "1", [&answered](bool) { answered = true; });
  const auto& calls = JniHelper::getRecordingHost()->getCalls();
  ASSERT_EQ(JniHelper::getRecordingHost()->countCalls("reportDScore"), 1);
  EXPECT_NE(calls.back().text().find(" 1250 \"4\" \"1\""), std::string::npos)
      << calls.back().text();
  // Asserted before the call on the next line, since an empty slot cannot be called.
  ASSERT_TRUE(JniService::reportCallBack);
  JniService::reportCallBack(true);
  EXPECT_TRUE(answered);
}

// The callback is kept only when the Java method is found. Otherwise the slot stays as it was,
// here empty from load.
TEST(JniServiceReportTest, WithoutTheJavaMethodNothingHappens) {
  JniHelper::getRecordingHost()->removeMethod(
      {engine::jni::kJniServiceClass, "reportDScore", "(ILjava/lang/String;Ljava/lang/String;)V"});
  JniService::reportDScore(10, "0", "1", [](bool) {});
  EXPECT_EQ(JniHelper::getRecordingHost()->countCalls("reportDScore"), 0);
  EXPECT_FALSE(JniService::reportCallBack) << "the kept callback is not replaced";
}

TEST(JniServiceSlotsTest, AreEmptyAtLoad) {
  // One joined condition for all the slots, so a failure does not say which of them was filled.
  EXPECT_FALSE(JniService::successFc || JniService::failFc || JniService::successShare ||
               JniService::failShare || JniService::successVideo || JniService::failVideo ||
               JniService::successShowKT || JniService::failShowKT || JniService::revcRankList ||
               JniService::deepLinkFunc || JniService::showKTTipFunc || JniService::reportCallBack);
  EXPECT_TRUE(JniService::myName.empty());
}

TEST(JniServiceStateTest, StartsWithNothingPendingAndTheDefaultSwitches) {
  EXPECT_EQ(JniService::payType, -1);
  EXPECT_FALSE(JniService::showed);
  EXPECT_FALSE(JniService::todayVideoOver);
  EXPECT_TRUE(JniService::isLoadPriceInfo);
  EXPECT_TRUE(JniService::isUMOn);
  EXPECT_FALSE(JniService::isKTOn);
  EXPECT_TRUE(JniService::isVidioOn);
  EXPECT_TRUE(JniService::isStatisticsOn);
}

// The natives arrive through the bridge's registry and run in the next frame, as the Java
// side's calls do.
class JniServiceNativeTest : public ::testing::Test {
 protected:
  static constexpr const char* kNoValue = "<none>";

  // The properties of the test (read on their first use) and the registration of the launch.
  static void start(const std::string& properties) {
    // The properties come before the registration. A failed assertion leaves only this helper, not
    // the test that called it.
    ASSERT_TRUE(testing_support::useProperties(properties));
    JniService::registerNatives();
  }

  static void deliver(const std::string& name, std::vector<engine::jni::JniValue> arguments) {
    ASSERT_TRUE(engine::jni::NativeRegistry::getInstance()->deliverNative(name, arguments));
    // deliverNative only hands the call over; this frame runs it, so a check made without the
    // frame would see the old state.
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
  }

  // The saved language, without creating the key.
  static std::string savedLanguage() {
    DictionaryDao* dictionary = DictionaryDao::getInstance();
    // The key is looked up first, as the cases also check that the game did not create it.
    return dictionary->hasKey("language") ? dictionary->findStringValue("language") : kNoValue;
  }
};

// Which language the game takes from the device's answer, by the distribution variant and
// what the save holds.
struct LanguageCase {
  // Becomes part of the test's name, where GoogleTest takes no spaces, hence the joined words.
  const char* name;
  int codeType;
  const char* saved;  // null: no key
  int device;
  int expected;
  const char* savedAfter;
};

// GoogleTest finds this function by its argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const LanguageCase& languageCase, std::ostream* out) {
  *out << languageCase.name;
}

class JniServiceLanguageTest : public JniServiceNativeTest,
                               public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(JniServiceLanguageTest, ChoosesAndSavesTheLanguage) {
  const LanguageCase& c = GetParam();
  start("code_type=" + std::to_string(c.codeType) + "\n");
  // Null leaves the key out altogether, which is a different start from a saved "-1". The value is
  // stored as text, and before the device's answer arrives.
  if (c.saved) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(std::string(c.saved), "language", true));
  }
  deliver("sendLocalLanguage", {c.device});
  EXPECT_EQ(LanguageService::getInstance()->getLanguage(), c.expected);
  EXPECT_EQ(savedLanguage(), c.savedAfter);
}

// Variants 0 and 4 follow the device and leave the save alone: with "9" saved and 2 from the
// device, the game uses 2 and "9" stays. Variants 5 and 3 put the saved language first: with "2"
// saved and 1 from the device it remains 2. A saved "0" is a real language and is kept, while "-1"
// means none, so the device's 9 is used and saved.
INSTANTIATE_TEST_SUITE_P(
    Variants, JniServiceLanguageTest,
    ::testing::Values(LanguageCase{"OrdinaryTakesTheDevicesAndSavesNothing", 0, nullptr, 2, 2,
                                   "<none>"},
                      LanguageCase{"OrdinaryIgnoresASavedLanguage", 4, "9", 2, 2, "9"},
                      LanguageCase{"Variant5SavesTheFirstAnswer", 5, nullptr, 2, 2, "2"},
                      LanguageCase{"Variant5KeepsTheSavedLanguage", 5, "2", 1, 2, "2"},
                      LanguageCase{"Variant3KeepsASavedZero", 3, "0", 1, 0, "0"},
                      LanguageCase{"Variant3TakesTheDevicesOverTheMarkOfNone", 3, "-1", 9, 9, "9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The country arrives as a locale text, and "en_US" gives nation 1.
TEST_F(JniServiceNativeTest, TheCountrySetsTheNation) {
  start("code_type=0\n");
  deliver("sendLocalCountry", {std::string("en_US")});
  EXPECT_EQ(LanguageService::getInstance()->getNation(), 1);
}

TEST_F(JniServiceNativeTest, RegisteringAgainChangesNothing) {
  start("code_type=0\n");
  // Created after start, so it sees only the messages of the second registration. That one must
  // log no duplicate and leave both natives in place.
  testing_support::LogCapture log;
  JniService::registerNatives();
  EXPECT_FALSE(log.contains("registered twice"));
  EXPECT_TRUE(engine::jni::NativeRegistry::getInstance()->hasNative("sendLocalLanguage"));
  EXPECT_TRUE(engine::jni::NativeRegistry::getInstance()->hasNative("sendLocalCountry"));
}

}  // namespace
