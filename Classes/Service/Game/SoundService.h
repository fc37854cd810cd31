// The game's sound: its effects and its one background track, played through the engine's
// audio. Every sound is named by a short name whose file is "soundeffect/" + name + ".ogg". A
// name that would leave that folder (a ".." piece, a leading "/" or a backslash) is refused
// with a warning and plays nothing.
//
// Two switches, static so that the settings screen and the Java side's natives can set them:
// `mute` true means music on and `effectMute` true means effects on (the names read the other
// way). Both are read when the service is made, from the save keys "SoundMute" and
// "EffectMute" negated (0 or missing: on).
//
// Effects: `playEffect` refuses a second start of one name within 99 ms of the first (so a
// burst of hits does not stack) and starts the rest at the effect volume under the profile
// "AudioProfile" (at most 20 instances of one file at once, 0.000001 s apart). A file missing
// from the package plays nothing and answers -1, as a refused start does. The table of playing
// effects keeps one record per file, the first start's, until that file's sound ends by itself
// or is stopped (`stopEffect`, `stopAllEffect`); the next start of the file is recorded then.
// A second start of a file while its first still plays has no record, so `stopAllEffect` does
// not reach it: its caller stops it by its id. The background track plays at volume 1 without a
// profile; its name survives `pauseSound`, so that `resumeSound` brings the same track back.
//
// `checkAndPlayEffect` is a second throttle: a name plays only when no `SoundObject` of that
// name is alive (each lives 0.2 s).
//
// A singleton created on first use and never destroyed. GL thread only; the audio engine's
// finish callbacks arrive on the same thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "Service/Game/SoundData.h"
#include "Service/Game/SoundObject.h"
#include "engine/audio/AudioProfile.h"
#include "engine/base/RefPtr.h"

class SoundService {
 public:
  // How many preloaded names there are, and the answer of a start that did not happen.
  static constexpr std::size_t kPreloadCount = 139;
  static constexpr int kNoSound = -1;
  // A second start of one effect at most this many milliseconds after the first is refused.
  static constexpr int64_t kRepeatMillis = 99;

  // Music on (true) or off.
  static bool mute;
  // Effects on (true) or off.
  static bool effectMute;

  [[nodiscard]] static SoundService* getInstance();

  // The file of a sound: "soundeffect/" + name + ".ogg".
  static std::string getSoundName(const std::string& name);
  // The preloaded names, in preload order.
  static const std::array<const char*, kPreloadCount>& preloadNames();

  // Preloads the effects; a name whose file is missing is counted in the log line and skipped.
  void loadSound();

  // The new audio id, or -1 when nothing started (empty or refused name, effects off, the same
  // name within 99 ms, a missing file or a full profile).
  int playEffect(const std::string& name, bool loop);
  // Remembers the track as the current one and, when music is on, plays it in place of the
  // one before.
  void playBackgroundMusic(const std::string& name, bool loop);
  // Stops the background track; its name is kept.
  void pauseBackGroundMuisc();
  // Stops the background track, then every sound; the track's name is kept.
  void pauseSound();
  // Plays the remembered track again, looping; nothing when no track was set.
  void resumeSound();
  // Stops that sound unless it is the background track.
  void stopEffect(int audioId);
  // Stops every effect of the playing table except the background track.
  void stopAllEffect();
  // Clamps v to 0..1 (not-a-number as 0), keeps it for effects and sets it on the background.
  void setVolume(float v);
  // Plays a path at the effect volume under the effect profile, without any other check.
  int play2d(const std::string& path, bool loop);

  // True when no `SoundObject` of that name is alive.
  [[nodiscard]] bool isPlayEffect(const std::string& name) const;
  // 0 while a `SoundObject` of the name is alive; otherwise plays the effect once, marks the
  // name with a new `SoundObject` and answers what `playEffect` answered.
  int checkAndPlayEffect(const std::string& name);
  void addEffectObject(const std::string& name);
  // Stops the object's timer and forgets it; null is ignored.
  void removeEffectObject(SoundObject* object);

  const std::string& getBackgroundMusicName() const { return backgroundName_; }
  int getBackgroundAudioId() const { return backgroundId_; }
  [[nodiscard]] bool isBackgroundMusicPlaying() const;
  float getEffectVolume() const { return effectVolume_; }
  const std::map<std::string, SoundData>& getPlayingEffects() const { return playingEffects_; }

 private:
  SoundService();
  // The file of a name, or "" (logged) when the name is empty or would leave the sound folder.
  static std::string safeSoundPath(const std::string& name);
  // `safeSoundPath` of a name, worked out once per name: the battle asks for the same few
  // sounds every frame, and a repeat refused must cost no text building.
  const std::string& soundPathOf(const std::string& name);

  std::unordered_map<std::string, std::string> soundPaths_;
  std::map<std::string, SoundData> playingEffects_;
  int backgroundId_ = kNoSound;
  std::string backgroundName_;
  float effectVolume_ = 1.0f;
  engine::AudioProfile effectProfile_;
  std::map<std::string, engine::RefPtr<SoundObject>> effectObjects_;
};
