/*
 * Checks how the sound service starts, refuses, stops and resumes sounds, comparing its answers
 * with what the audio engine reports as playing. Most tests write small sound files of their own,
 * start them through the service and let time pass with the fixture's after, since repeat gaps and
 * the ends of sounds depend on it. The switches read backwards from their names: true in mute or
 * effectMute means that kind of sound is on. The last test does without the fixture because it
 * needs the switches as the save sets them.
 */
#include "Service/Game/SoundService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Util/GameClock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/TestEnvironment.h"

namespace {

using engine::AudioEngine;

// Sound files of the test's own in a folder searched before the package, a fixed clock, both
// switches on and nothing playing. `after` moves the game's clock and the frame clock together.
class SoundServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder_));
    ASSERT_TRUE(files->createDirectory(folder_ + "soundeffect"));
    files->setSearchPaths({folder_, "Resources/"});
    GameClock::setFixedMillis(1517428800000);
    // The service is obtained before the switches are set, because its creation loads them from
    // the save and would overwrite values set earlier.
    sound();
    SoundService::mute = true;
    SoundService::effectMute = true;
  }

  static SoundService* sound() { return SoundService::getInstance(); }
  static AudioEngine* audio() { return AudioEngine::getInstance(); }

  // The name is turned into a path by the service's own getSoundName, so the file lies exactly
  // where playEffect will look for it.
  void addSoundFile(const std::string& name) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "OggS", folder_ + SoundService::getSoundName(name)));
  }
  // Runs whole frames of at most 1/60 s until the milliseconds have passed on both clocks.
  static void after(int millis) {
    // The game clock jumps the whole span at once and the frames follow. For 20 ms the loop runs
    // one frame of 1/60 s and one of the remaining 3.3 ms or so.
    GameClock::advanceMillis(millis);
    for (float left = millis / 1000.0f; left > 0; left -= 1.0f / 60) {
      engine::Director::getInstance()->mainLoop(std::min(left, 1.0f / 60));
    }
  }

  const std::string folder_ = testing_support::writableDir() + "sounds/";
};

// Every case plays a file of its own, so a start in one case cannot hold back the next. A gap of
// 99 ms still refuses the second start, 100 ms allows it, and a clock set back by 30 ms refuses it
// too.
TEST_F(SoundServiceTest, TheSameEffectPlaysAgainOnlyAfter99Ms) {
  struct Case {
    const char* name;
    int gapMillis;
    int starts;
  };
  const Case cases[] = {{"same_frame", 0, 1}, {"half_way", 50, 1}, {"at_99", 99, 1},
                        {"at_100", 100, 2},   {"later", 400, 2},   {"clock_back", -30, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    addSoundFile(c.name);
    int starts = sound()->playEffect(c.name, false) != SoundService::kNoSound ? 1 : 0;
    // With a negative span after would run no frame at all, so the clock is set back and one frame
    // is run by hand.
    if (c.gapMillis < 0) {
      GameClock::advanceMillis(c.gapMillis);
      engine::Director::getInstance()->mainLoop(1.0f / 60);
    } else {
      after(c.gapMillis);
    }
    starts += sound()->playEffect(c.name, false) != SoundService::kNoSound ? 1 : 0;
    EXPECT_EQ(starts, c.starts);
    // Both instances still sound after the longest gap of 400 ms, so the engine's count equals the
    // number of accepted starts.
    EXPECT_EQ(audio()->getPlayingCount(SoundService::getSoundName(c.name)),
              static_cast<std::size_t>(c.starts));
  }
}

TEST_F(SoundServiceTest, EffectsOffRefuseEveryEffectButNotTheMusic) {
  addSoundFile("shot");
  SoundService::effectMute = false;
  EXPECT_EQ(sound()->playEffect("shot", false), SoundService::kNoSound);
  EXPECT_EQ(sound()->playEffect("zy_button", true), SoundService::kNoSound);
  sound()->playBackgroundMusic("bj_BOSS", true);
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(audio()->getPlayingCount(), 1u);
  SoundService::effectMute = true;
  EXPECT_NE(sound()->playEffect("shot", false), SoundService::kNoSound);
}

// With music off the call starts nothing but keeps the track's name, which is what resumeSound
// later plays from.
TEST_F(SoundServiceTest, MusicOffRemembersTheTrackThatResumeThenPlays) {
  SoundService::mute = false;
  sound()->playBackgroundMusic("bj_BOSS", false);
  EXPECT_FALSE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(audio()->getPlayingCount(), 0u);
  EXPECT_EQ(sound()->getBackgroundMusicName(), "bj_BOSS");
  SoundService::mute = true;
  sound()->resumeSound();
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  // Resumed, the track loops: it still plays long after a sound's length.
  after(3000);
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
}

TEST_F(SoundServiceTest, ANewTrackReplacesTheOldOne) {
  sound()->playBackgroundMusic("bj_youxijiemian", true);
  const int first = sound()->getBackgroundAudioId();
  sound()->playBackgroundMusic("bj_BOSS", true);
  EXPECT_FALSE(audio()->isPlaying(first));
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(audio()->getPlayingCount(), 1u);
}

TEST_F(SoundServiceTest, PauseStopsEverythingAndResumeBringsOnlyTheTrackBack) {
  // With no track remembered, resuming must start nothing and leave the name empty.
  sound()->resumeSound();
  EXPECT_EQ(audio()->getPlayingCount(), 0u);
  EXPECT_EQ(sound()->getBackgroundMusicName(), "");

  addSoundFile("engine_loop");
  sound()->playBackgroundMusic("bj_youxijiemian", false);
  const int effect = sound()->playEffect("engine_loop", true);
  sound()->pauseSound();
  // A second pause, with nothing playing any more, must not lose the track remembered by the
  // first.
  sound()->pauseSound();
  EXPECT_EQ(audio()->getPlayingCount(), 0u);
  EXPECT_EQ(sound()->getBackgroundMusicName(), "bj_youxijiemian");
  sound()->resumeSound();
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  // The effect was looping, so it is gone because of the pause and not because it ran out.
  EXPECT_FALSE(audio()->isPlaying(effect));
  EXPECT_EQ(audio()->getPlayingCount(), 1u);
}

TEST_F(SoundServiceTest, StoppingEffectsSparesTheBackgroundTrack) {
  addSoundFile("alarm");
  addSoundFile("siren");
  sound()->playBackgroundMusic("bj_BOSS", true);
  const int alarm = sound()->playEffect("alarm", true);
  const int siren = sound()->playEffect("siren", true);
  // The track's id is a valid engine id, yet stopEffect must ignore it, as it stops effects only.
  sound()->stopEffect(sound()->getBackgroundAudioId());
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  sound()->stopEffect(alarm);
  EXPECT_FALSE(audio()->isPlaying(alarm));
  EXPECT_TRUE(audio()->isPlaying(siren));
  sound()->stopAllEffect();
  EXPECT_FALSE(audio()->isPlaying(siren));
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
}

// A stop must not leave the file in a state where its next start goes untracked: stopAllEffect has
// to find the second instance, whichever way the first was stopped.
TEST_F(SoundServiceTest, AFileStartedAgainAfterAStopIsStoppedWithTheOthers) {
  struct Case {
    const char* name;
    bool stopAll;  // the first start stopped by stopAllEffect, else by its id
  };
  for (const Case& c : {Case{"by_id", false}, Case{"all", true}}) {
    SCOPED_TRACE(c.name);
    addSoundFile(c.name);
    const int first = sound()->playEffect(c.name, true);
    ASSERT_NE(first, SoundService::kNoSound);
    if (c.stopAll)
      sound()->stopAllEffect();
    else
      sound()->stopEffect(first);
    // Moves past the 99 ms repeat gap, which would otherwise refuse the second start.
    after(100);
    const int second = sound()->playEffect(c.name, true);
    ASSERT_NE(second, SoundService::kNoSound);
    sound()->stopAllEffect();
    EXPECT_FALSE(audio()->isPlaying(second));
  }
}

TEST_F(SoundServiceTest, TheVolumeIsClampedAndReachesTrackAndEffects) {
  struct Case {
    float given;
    float kept;
  };
  // Values outside 0 to 1 go to the nearer limit, and NaN, which compares false with both limits,
  // must end as 0.
  const Case cases[] = {
      {1.5f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}, {std::nanf(""), 0.0f}, {0.0f, 0.0f}};
  addSoundFile("chime");
  sound()->playBackgroundMusic("bj_BOSS", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    sound()->setVolume(c.given);
    EXPECT_FLOAT_EQ(sound()->getEffectVolume(), c.kept);
    // The track is already playing, so the new volume has to reach a running sound; the chime
    // below shows that a later start takes it as well.
    EXPECT_FLOAT_EQ(audio()->getVolume(sound()->getBackgroundAudioId()), c.kept);
    after(100);
    EXPECT_FLOAT_EQ(audio()->getVolume(sound()->playEffect("chime", false)), c.kept);
  }
}

// The effect profile holds at most 20 instances of one file; the 21st start is refused.
TEST_F(SoundServiceTest, TwentyInstancesOfOneFileAtMost) {
  addSoundFile("rapid");
  const std::string path = SoundService::getSoundName("rapid");
  for (int i = 0; i < 20; ++i) {
    // The starts are looped, so none ends during the run, and play2d accepts them 16 ms apart,
    // closer than playEffect would allow. It takes the full path instead of the bare name.
    EXPECT_NE(sound()->play2d(path, true), SoundService::kNoSound) << i;
    after(16);
  }
  EXPECT_EQ(sound()->play2d(path, true), SoundService::kNoSound);
  EXPECT_EQ(audio()->getPlayingCount(path), 20u);
}

TEST_F(SoundServiceTest, AnEndedEffectLeavesThePlayingTable) {
  addSoundFile("pop");
  ASSERT_NE(sound()->playEffect("pop", false), SoundService::kNoSound);
  EXPECT_EQ(sound()->getPlayingEffects().count(SoundService::getSoundName("pop")), 1u);
  // The extra 20 ms is more than one frame, so the frames run clearly past the sound's end before
  // the table is checked.
  after(static_cast<int>(AudioEngine::kNominalLengthSeconds * 1000) + 20);
  EXPECT_EQ(sound()->getPlayingEffects().count(SoundService::getSoundName("pop")), 0u);
}

TEST_F(SoundServiceTest, ASoundObjectHoldsItsNameBackFor200Ms) {
  addSoundFile("coin");
  EXPECT_NE(sound()->checkAndPlayEffect("coin"), 0);
  // False means the name is held back; a name that was never played is free.
  EXPECT_FALSE(sound()->isPlayEffect("coin"));
  EXPECT_TRUE(sound()->isPlayEffect("other"));
  after(150);
  EXPECT_EQ(sound()->checkAndPlayEffect("coin"), 0);
  EXPECT_EQ(audio()->getPlayingCount(SoundService::getSoundName("coin")), 1u);
  // This makes 217 ms since the first start but only 67 ms since the refused try, so a refusal
  // does not renew the hold.
  after(67);
  EXPECT_TRUE(sound()->isPlayEffect("coin"));
  EXPECT_NE(sound()->checkAndPlayEffect("coin"), 0);
  EXPECT_EQ(audio()->getPlayingCount(SoundService::getSoundName("coin")), 2u);
  sound()->removeEffectObject(nullptr);
}

// A missing file plays nothing and is no error: the sample package holds few sounds.
TEST_F(SoundServiceTest, AMissingFilePlaysNothing) {
  EXPECT_EQ(sound()->playEffect("qiang_110", false), SoundService::kNoSound);
  EXPECT_TRUE(sound()->getPlayingEffects().empty());
  sound()->playBackgroundMusic("bj_chengshi", true);
  EXPECT_FALSE(sound()->isBackgroundMusicPlaying());
  // The name is kept even though nothing plays, just as when music is switched off.
  EXPECT_EQ(sound()->getBackgroundMusicName(), "bj_chengshi");
}

TEST_F(SoundServiceTest, LoadSoundPreloadsTheNamesWhoseFilesThePackageHolds) {
  const auto& names = SoundService::preloadNames();
  // A set drops duplicates, so equal sizes prove that no name is listed twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  testing_support::LogCapture log;
  sound()->loadSound();
  // The counts add up, 7 + 132 = 139, and the seven names below are the ones found.
  EXPECT_TRUE(log.contains("sound: 7 of 139 effects preloaded; 132 files missing"));
  for (const char* name : {"zy_app", "zy_button", "bj_youxijiemian", "bj_BOSS", "gq_lun",
                           "gq_zhongjiang", "gq_rewards"})
    EXPECT_TRUE(audio()->isPreloaded(SoundService::getSoundName(name))) << name;
  EXPECT_FALSE(audio()->isPreloaded(SoundService::getSoundName("chopper")));
}

// A name from configuration that would reach a file outside the sound folder is refused, even
// when that file exists.
TEST_F(SoundServiceTest, ANameThatLeavesTheSoundFolderIsRefused) {
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("OggS", folder_ + "escape.ogg"));
  // Shows that the path really resolves to the file, so the refusals below cannot be put down to a
  // missing file.
  ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist("soundeffect/../escape.ogg"));
  // The names climb directly, climb after first going down a folder, start at a root, or use a
  // backslash as separator.
  for (const char* name : {"../escape", "a/../../escape", "/escape", "..\\escape"}) {
    SCOPED_TRACE(name);
    testing_support::LogCapture log;
    EXPECT_EQ(sound()->playEffect(name, false), SoundService::kNoSound);
    sound()->playBackgroundMusic(name, true);
    EXPECT_FALSE(sound()->isBackgroundMusicPlaying());
    EXPECT_TRUE(log.contains("leaves the sound folder"));
  }
  EXPECT_EQ(audio()->getPlayingCount(), 0u);
}

// The switches come from the save keys, negated: 1 is off, 0 or missing is on; a missing key is
// not written.
TEST(SoundServiceSwitchTest, TheSwitchesAreReadFromTheSaveNegated) {
  // Saved before the service is obtained, so the 1 is there when the switches are read: mute
  // becomes false, while effectMute, whose key is missing, becomes true.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "SoundMute", true));
  ASSERT_NE(SoundService::getInstance(), nullptr);
  EXPECT_FALSE(SoundService::mute);
  EXPECT_TRUE(SoundService::effectMute);
  EXPECT_FALSE(DictionaryDao::getInstance()->hasKey("EffectMute"));
}

}  // namespace
