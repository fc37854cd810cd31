#include "Service/Game/SoundService.h"

#include <algorithm>

#include "engine/base/Log.h"

bool SoundService::mute = true;
bool SoundService::effectMute = true;

SoundService* SoundService::getInstance() {
  static SoundService* instance = new SoundService();
  return instance;
}

void SoundService::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

std::string SoundService::getSoundName(const std::string& name) {
  return "soundeffect/" + name + ".ogg";
}

void SoundService::loadSound() {
  engine::log("sound: preload of the effects asked (no audio engine to hold them yet)");
}

void SoundService::playBackgroundMusic(const std::string& name, bool loop) {
  backgroundName_ = name;
  backgroundPlaying_ = true;
  engine::log("sound: background %s%s", getSoundName(name).c_str(), loop ? " (loop)" : "");
}

void SoundService::pauseBackGroundMuisc() {
  if (backgroundPlaying_)
    engine::log("sound: background stopped");
  backgroundPlaying_ = false;
}

void SoundService::pauseSound() {
  pauseBackGroundMuisc();
}

void SoundService::resumeSound() {
  if (backgroundName_.empty())
    return;
  playBackgroundMusic(backgroundName_, true);
}

void SoundService::stopAllEffect() {
  engine::log("sound: every effect stopped");
}
