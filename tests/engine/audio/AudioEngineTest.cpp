/*
 * Checks the audio engine through the ids it returns, its queries and the events it sends to a
 * listener. The engine is one shared instance, so the fixture stops leftover sounds before
 * recording and detaches its listener afterwards. Time moves only when a test runs the director's
 * main loop with a fixed step, which makes lengths and delays exact numbers of frames. The tests
 * cover refused starts, volume limits, profile limits, natural and forced ends, pausing and the
 * uniqueness of ids.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/TestEnvironment.h"

namespace {

using engine::AudioEngine;
using engine::AudioEvent;
using engine::AudioEventKind;
using engine::AudioProfile;
using engine::AudioRefusal;

// Sixty of these steps make one second of engine time, whatever the real clock does.
constexpr float kFrame = 1.0f / 60.0f;
const char* const kShot = "soundeffect/shot.ogg";
const char* const kTrack = "soundeffect/track.ogg";

// Sound files in a folder of their own, searched before the package; nothing plays at the
// start, and every event is recorded.
class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string folder = testing_support::writableDir() + "sounds/";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder));
    ASSERT_TRUE(files->createDirectory(folder + "soundeffect"));
    // Each file holds just the four bytes "OggS". That is enough for a start, since these tests
    // need the files to be found and not to be heard.
    for (const char* name : {kShot, kTrack})
      ASSERT_TRUE(files->writeStringToFile("OggS", folder + name));
    files->setSearchPaths({folder, "Resources/"});
    // Done before the listener is set, so the stops of sounds left by an earlier test do not end
    // up in events.
    audio->stopAll();
    audio->setListener([this](const AudioEvent& event) { events.push_back(event); });
  }
  // The listener captures this fixture, while the engine lives on after it; left in place, it
  // would write into a destroyed vector.
  void TearDown() override { audio->setListener(nullptr); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrame);
  }
  // Reduces the record to its order of kinds, so a test can compare the whole sequence and notice
  // an extra event as well as a lacking one.
  std::vector<AudioEventKind> kinds() const {
    std::vector<AudioEventKind> list;
    for (const AudioEvent& event : events) list.push_back(event.kind);
    return list;
  }

  AudioEngine* audio = AudioEngine::getInstance();
  std::vector<AudioEvent> events;
};

TEST_F(AudioEngineTest, AMissingFileIsRefusedAndAFoundOneStarts) {
  EXPECT_FALSE(audio->preload("soundeffect/none.ogg"));
  EXPECT_FALSE(audio->isPreloaded("soundeffect/none.ogg"));
  EXPECT_EQ(audio->play("soundeffect/none.ogg", false, 1.0f), AudioEngine::kInvalidId);
  // Exactly one event: the failed preload and the query before it report nothing, only the refused
  // play does.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, AudioEventKind::Refused);
  EXPECT_EQ(events[0].refusal, AudioRefusal::NoFile);
  EXPECT_EQ(events[0].path, "soundeffect/none.ogg");

  EXPECT_TRUE(audio->preload(kShot));
  EXPECT_TRUE(audio->isPreloaded(kShot));
  const int id = audio->play(kShot, false, 0.5f);
  EXPECT_NE(id, AudioEngine::kInvalidId);
  EXPECT_TRUE(audio->isPlaying(id));
  EXPECT_EQ(events.back().kind, AudioEventKind::Started);
  EXPECT_EQ(events.back().id, id);
  EXPECT_FLOAT_EQ(events.back().volume, 0.5f);
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne) {
  struct Case {
    float given;
    float kept;
  };
  // NaN compares false with every number, so it has no natural side to be clamped to; the expected
  // result is silence, 0. Infinity ends at 1 like any other value that is too large.
  const Case cases[] = {{1.5f, 1.0f},
                        {-1.0f, 0.0f},
                        {0.25f, 0.25f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                        {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    const int id = audio->play(kTrack, true, c.given);
    EXPECT_FLOAT_EQ(audio->getVolume(id), c.kept);
    // Moves the volume away from what play left, so the next check can pass only if setVolume
    // clamps by itself.
    audio->setVolume(id, 0.5f);
    audio->setVolume(id, c.given);
    EXPECT_FLOAT_EQ(audio->getVolume(id), c.kept);
    EXPECT_FLOAT_EQ(events.back().volume, c.kept);
  }
}

TEST_F(AudioEngineTest, AProfileHoldsAtMostItsInstancesOfOneFile) {
  // At most 20 sounds at once, with a tiny delay between starts. The loop therefore runs one frame
  // after each start; without it the second start would be refused as too soon.
  const AudioProfile profile{"limited", 20, 0.000001};
  std::vector<int> ids;
  for (int i = 0; i < 20; ++i) {
    ids.push_back(audio->play(kShot, false, 1.0f, &profile));
    frames(1);
  }
  EXPECT_EQ(std::count(ids.begin(), ids.end(), AudioEngine::kInvalidId), 0);
  EXPECT_EQ(audio->getPlayingCount(kShot), 20u);

  // A frame has passed since the last start, so the delay is met and the limit of 20 is the only
  // ground for refusal.
  EXPECT_EQ(audio->play(kShot, false, 1.0f, &profile), AudioEngine::kInvalidId);
  EXPECT_EQ(events.back().refusal, AudioRefusal::TooManyInstances);
  // Another file, or the same file without the profile, is not counted against it.
  EXPECT_NE(audio->play(kTrack, false, 1.0f, &profile), AudioEngine::kInvalidId);
  EXPECT_NE(audio->play(kShot, false, 1.0f), AudioEngine::kInvalidId);

  // At this point 21 sounds of kShot play, 20 of them under the profile. Stopping the first leaves
  // 20 in all but 19 under the profile, so one more fits: the limit counts the profile's own
  // sounds.
  audio->stop(ids.front());
  EXPECT_NE(audio->play(kShot, false, 1.0f, &profile), AudioEngine::kInvalidId);
}

TEST_F(AudioEngineTest, TwoStartsInOneFrameAreTooSoonForAProfileWithADelay) {
  // An instance limit of 0 means no limit here; otherwise the first start would already be
  // refused.
  const AudioProfile profile{"spaced", 0, 0.000001};
  EXPECT_NE(audio->play(kShot, false, 1.0f, &profile), AudioEngine::kInvalidId);
  EXPECT_EQ(audio->play(kShot, false, 1.0f, &profile), AudioEngine::kInvalidId);
  EXPECT_EQ(events.back().refusal, AudioRefusal::TooSoon);
  EXPECT_NE(audio->play(kShot, false, 1.0f), AudioEngine::kInvalidId);
  // One frame is about 0.0167 seconds, well over the delay of 0.000001, so the profile accepts the
  // file again.
  frames(1);
  EXPECT_NE(audio->play(kShot, false, 1.0f, &profile), AudioEngine::kInvalidId);
}

TEST_F(AudioEngineTest, ASoundEndsAfterItsLengthAndOnlyAnEndRunsTheCallback) {
  std::vector<int> finished;
  const auto record = [&finished](int id, const std::string&) { finished.push_back(id); };
  const int ends = audio->play(kShot, false, 1.0f);
  const int stopped = audio->play(kShot, false, 1.0f);
  const int loops = audio->play(kTrack, true, 1.0f);
  for (int id : {ends, stopped, loops}) audio->setFinishCallback(id, record);
  audio->stop(stopped);
  // Rounded up to whole frames: a length of 1 second gives 60, so the sound must still play after
  // 59 frames and be over after the 60th.
  const int lengthInFrames = static_cast<int>(std::ceil(AudioEngine::kNominalLengthSeconds * 60));
  frames(lengthInFrames - 1);
  EXPECT_TRUE(audio->isPlaying(ends));
  frames(1);
  EXPECT_FALSE(audio->isPlaying(ends));
  EXPECT_EQ(finished, std::vector<int>{ends});
  // Ten further lengths give the looping sound ample time to end; it must neither stop nor add a
  // Finished event to the list below.
  frames(10 * lengthInFrames);
  EXPECT_TRUE(audio->isPlaying(loops));
  EXPECT_EQ(kinds(), (std::vector<AudioEventKind>{AudioEventKind::Started, AudioEventKind::Started,
                                                  AudioEventKind::Started, AudioEventKind::Stopped,
                                                  AudioEventKind::Finished}));
}

TEST_F(AudioEngineTest, APausedSoundKeepsItsPlaceUntilResumed) {
  const int id = audio->play(kShot, false, 1.0f);
  audio->pauseAll();
  // The repeated call must change nothing: the expected list holds a single Paused.
  audio->pauseAll();
  EXPECT_TRUE(audio->isPaused(id));
  // Two seconds, longer than the sound lasts when running, so only the pause can keep it alive. A
  // paused sound still counts as playing.
  frames(120);
  EXPECT_TRUE(audio->isPlaying(id));
  audio->resumeAll();
  EXPECT_FALSE(audio->isPaused(id));
  frames(61);
  EXPECT_FALSE(audio->isPlaying(id));
  EXPECT_EQ(kinds(),
            (std::vector<AudioEventKind>{AudioEventKind::Started, AudioEventKind::Paused,
                                         AudioEventKind::Resumed, AudioEventKind::Finished}));
}

TEST_F(AudioEngineTest, StopAllEndsEverySoundAndIdsAreNeverGivenTwice) {
  const int first = audio->play(kShot, false, 1.0f);
  const int second = audio->play(kTrack, true, 1.0f);
  audio->stopAll();
  EXPECT_EQ(audio->getPlayingCount(), 0u);
  const int third = audio->play(kShot, false, 1.0f);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  // Stopping a finished or unknown id changes nothing.
  audio->stop(first);
  audio->stop(12345);
  EXPECT_TRUE(audio->isPlaying(third));
  // A volume of -1 marks an id that no longer plays; it lies outside the range 0 to 1, so it
  // cannot be mistaken for a real volume.
  EXPECT_FLOAT_EQ(audio->getVolume(first), -1.0f);
}

}  // namespace
