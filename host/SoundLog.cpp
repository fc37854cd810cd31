/*
 * Turns audio events into log lines through a listener installed by the constructor and removed by
 * the destructor.
 */
#include "SoundLog.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

SoundLog::SoundLog(const FrameLog& log) : log_(log) {
  // The lambda captures `this`, so it must not outlive the object.
  engine::AudioEngine::getInstance()->setListener([this](const engine::AudioEvent& event) {
    const std::string line = describe(event);
    if (!line.empty())
      log_.write(line);
  });
}

SoundLog::~SoundLog() {
  // Without this, the next sound event would call into a destroyed object.
  engine::AudioEngine::getInstance()->setListener(nullptr);
}

std::string SoundLog::describe(const engine::AudioEvent& event) {
  switch (event.kind) {
    case engine::AudioEventKind::Started:
    case engine::AudioEventKind::Stopped:
    case engine::AudioEventKind::Finished:
      // `%g` drops trailing zeros: a volume of 0.50 prints as 0.5.
      return engine::formatText("host: sound %s %s (id %d, volume %g%s)",
                                engine::audioEventKindName(event.kind), event.path.c_str(),
                                event.id, static_cast<double>(event.volume),
                                event.loop ? ", loop" : "");
    default:
      return "";
  }
}
