// What the audio engine tells its listener: one event per start, stop, natural end, pause,
// resume, volume change and refused start of an instance.
#pragma once

#include <string>

namespace engine {

enum class AudioEventKind { Started, Stopped, Finished, Paused, Resumed, VolumeChanged, Refused };

// Why a start was refused.
enum class AudioRefusal { None, NoFile, TooManyInstances, TooSoon };

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Started;
  int id = -1;  // -1 for a refused start
  std::string path;
  float volume = 0.0f;
  bool loop = false;
  AudioRefusal refusal = AudioRefusal::None;
};

// "start", "stop", "end", "pause", "resume", "volume", "refused".
const char* audioEventKindName(AudioEventKind kind);
// "no file", "too many instances", "too soon"; "" for none.
const char* audioRefusalName(AudioRefusal refusal);

}  // namespace engine
