// Writes the starts, stops and ends of sounds into the host's frame log, one line each:
// "host: sound start soundeffect/zy_app.ogg (id 2, volume 1)", with ", loop" for a looping
// sound; "stop" and "end" lines name the sound the same way. Installed for its lifetime as the
// audio engine's listener. Main thread only.
#pragma once

#include <string>

#include "FrameLog.h"
#include "engine/audio/AudioEvent.h"

class SoundLog {
 public:
  explicit SoundLog(const FrameLog& log);
  ~SoundLog();
  SoundLog(const SoundLog&) = delete;
  SoundLog& operator=(const SoundLog&) = delete;

  // The log line of an event; "" for the kinds that are not logged (pauses, resumes, volume
  // changes and refused starts).
  static std::string describe(const engine::AudioEvent& event);

 private:
  const FrameLog& log_;
};
