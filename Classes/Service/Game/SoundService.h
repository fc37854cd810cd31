// The game's sound: its one background track and its effects.
//
// The service plays no sound; it keeps the state the rest of the game relies on: the name of
// the current background track, which survives a pause so that `resumeSound` brings the same
// track back, and whether that track is playing. A singleton created on first
// use and never destroyed. GL thread only.
#pragma once

#include <string>

class SoundService {
 public:
  static SoundService* getInstance();

  // Preloads the sound effects, once at start-up: logs the request (there is no audio engine
  // to load them into).
  void loadSound();
  // Remembers the track as the current one and plays it.
  void playBackgroundMusic(const std::string& name, bool loop);
  // Stops the background track; its name is kept.
  void pauseBackGroundMuisc();
  // Stops the background track and every effect; the track's name is kept.
  void pauseSound();
  // Plays the remembered track again, looping; nothing when no track was set.
  void resumeSound();
  // Stops every running effect; the background track plays on.
  void stopAllEffect();

  const std::string& getBackgroundMusicName() const { return backgroundName_; }
  bool isBackgroundMusicPlaying() const { return backgroundPlaying_; }

  // Clamps the volume to 0..1 and keeps it as the sound's volume.
  void setVolume(float volume);
  float getEffectVolume() const { return volume_; }

  // The two switches: music on (`mute`) and effects on (`effectMute`); both on at load.
  static bool mute;
  static bool effectMute;

  // The file of a sound: "soundeffect/" + name + ".ogg".
  static std::string getSoundName(const std::string& name);

 private:
  SoundService() = default;

  std::string backgroundName_;
  bool backgroundPlaying_ = false;
  float volume_ = 1.0f;
};
