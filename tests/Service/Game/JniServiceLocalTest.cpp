// The bridge's own answers: the switch flags, the player's name, the sound switch, the advert
// checks, the network-error toast and the language request that the properties gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "engine/jni/JniHelper.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using engine::jni::JniHelper;

// The key is searched for known names, with case respected, and the first match ends the search.
// The order of the search decides, not the order in the key: "VideoAd_All+TarrinSDK_Bex" changes
// only the um flag, and "UmengAnalyticsEvent VideoAd_All" only the video flag. A key without a
// known name, or an empty one, changes nothing.
TEST(JniServiceSwitchTest, AKeySetsTheFirstFlagItNames) {
  struct SwitchCase {
    const char* key;
    bool um, kt, video, statistics;  // the flags after the key switched off
  };
  const SwitchCase cases[] = {
      {"TarrinSDK_Bex", false, false, true, true},
      {"x_TarrinSDK_KTPLAY_y", true, false, true, true},
      {"VideoAd_All", true, false, false, true},
      {"UmengAnalyticsEvent", true, false, true, false},
      {"VideoAd_All+TarrinSDK_Bex", false, false, true, true},
      {"UmengAnalyticsEvent VideoAd_All", true, false, false, true},
      {"tarrinsdk_bex", true, false, true, true},
      {"", true, false, true, true},
  };
  for (const SwitchCase& c : cases) {
    // The flags are static and keep their values between cases, so each case starts again from the
    // same four.
    JniService::isUMOn = JniService::isVidioOn = JniService::isStatisticsOn = true;
    JniService::isKTOn = false;
    JniService::umengOnlineConfig(c.key, false);
    EXPECT_EQ(JniService::getIsUMOn(), c.um) << c.key;
    EXPECT_EQ(JniService::getIsKTOn(), c.kt) << c.key;
    EXPECT_EQ(JniService::getIsVidioOn(), c.video) << c.key;
    EXPECT_EQ(JniService::getIsStatisticsOn(), c.statistics) << c.key;
  }
  // In the table the KT flag starts off and is switched off, which shows no change, so switching
  // it on is checked here.
  JniService::umengOnlineConfig("TarrinSDK_KTPLAY", true);
  EXPECT_TRUE(JniService::getIsKTOn());
  // Back to its value at load, as other tests rely on it being off.
  JniService::isKTOn = false;
}

// An empty name counts as none, so setting "" brings "guest" back.
TEST(JniServiceLocalTest, TheNameIsGuestUntilOneIsSet) {
  EXPECT_EQ(JniService::getMyName(), "guest");
  JniService::setMyName("Rook");
  EXPECT_EQ(JniService::getMyName(), "Rook");
  JniService::setMyName("");
  EXPECT_EQ(JniService::getMyName(), "guest");
}

// Switching off sets the effect volume to 0 and silences the music but does not forget the track:
// after switching on, the same one plays without a new playBackgroundMusic call.
TEST(JniServiceLocalTest, TheSoundSwitchSetsTheVolumeAndPausesOrResumes) {
  SoundService* sound = SoundService::getInstance();
  sound->playBackgroundMusic("bj_youxijiemian", true);
  JniService::setSound(false, true);
  EXPECT_EQ(sound->getEffectVolume(), 0.0f);
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());
  JniService::setSound(true, false);
  EXPECT_EQ(sound->getEffectVolume(), 1.0f);
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
  EXPECT_EQ(sound->getBackgroundMusicName(), "bj_youxijiemian");
}

// True means that adverts were removed, not that one may be shown. The purchase is the value 1
// under DELETE_ADVERT, written before the player service is initialised again and the answers are
// read.
TEST(JniServiceLocalTest, AdvertChecksAnswerWhetherTheRemovalWasBought) {
  EXPECT_FALSE(JniService::showBanner());
  EXPECT_FALSE(JniService::showInterstitialAd());
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "DELETE_ADVERT", true));
  PlayerService::getInstance()->init();
  EXPECT_TRUE(JniService::showBanner());
  EXPECT_TRUE(JniService::showInterstitialAd());
}

// Takes the place of the on-screen message and keeps the texts in order, so a second toast would
// be noticed.
class RecordingMessages : public MessagePresenter {
 public:
  void presentMessage(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

TEST(JniServiceLocalTest, ANetworkErrorShowsItsText) {
  RecordingMessages messages;
  MessagePresenter::registerPresenter(&messages);
  JniService::netError();
  // The presenter is a local registered by address, so it is taken out before the assertion below
  // can leave the test and destroy it.
  MessagePresenter::registerPresenter(nullptr);
  const std::string text = DictionaryDao::getInstance()->findInfoStringValue("NETERROR");
  // An empty text here would let the comparison pass without a real message.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(messages.texts, std::vector<std::string>{text});
}

// The language request, gated by the property "open_language".

TEST(JniServiceLanguageRequestTest, NoCallWhileTheLanguagePropertyIsOff) {
  // The property has to be in place before getLanguage reads it. This test and the next differ
  // only in its value, so the property alone decides whether the Java side is asked.
  ASSERT_TRUE(testing_support::useProperties("open_language=0\n"));
  JniService::getLanguage();
  EXPECT_EQ(JniHelper::getRecordingHost()->countCalls("getLocalLanguage"), 0);
}

TEST(JniServiceLanguageRequestTest, OneCallWhileItIsOn) {
  ASSERT_TRUE(testing_support::useProperties("open_language=1\n"));
  JniService::getLanguage();
  // The record is not cleared first, so the count of 1 also requires that no such call was made
  // earlier.
  EXPECT_EQ(JniHelper::getRecordingHost()->countCalls("getLocalLanguage"), 1);
}

}  // namespace
