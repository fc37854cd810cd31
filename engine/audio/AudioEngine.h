// The engine's headless audio: it decodes and mixes nothing, but keeps every playing instance
// with its file, loop flag, volume and pause state, tells a listener about each change, and
// enforces the limits of the profile a sound starts under. Time is the frame clock: `update`
// (a per-frame update on the director's scheduler at `Scheduler::PRIORITY_SYSTEM`) advances
// every unpaused instance, and a sound that does not loop ends `kNominalLengthSeconds` after
// its start, since no file is decoded to learn its real length. Looping sounds play until
// they are stopped.
//
// A file is looked up through the search paths of `FileUtils`; a start whose file is missing is
// refused (the id is `kInvalidId`), as is a start that would break its profile: more than
// `maxInstances` of that file under that profile at once, or a start sooner than
// `minDelaySeconds` after the last start of that file under that profile (two starts in one
// frame are 0 s apart). Ids start at 1, grow with each start and are never given out twice.
//
// A stopped sound runs no finish callback; one that ends by itself runs its callback after it
// has left the playing set. Finish callbacks may start and stop sounds; the listener only
// observes and must not.
//
// Process-wide singleton; GL thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioProfile.h"

namespace engine {

class AudioEngine {
 public:
  static constexpr int kInvalidId = -1;
  static constexpr float kNominalLengthSeconds = 1.0f;

  using FinishCallback = std::function<void(int id, const std::string& path)>;
  using Listener = std::function<void(const AudioEvent& event)>;

  static AudioEngine* getInstance();

  // Whether the file exists; an existing one is marked as preloaded.
  bool preload(const std::string& path);
  bool isPreloaded(const std::string& path) const { return preloaded_.count(path) > 0; }

  // Starts the file at the volume (clamped to 0..1); the new id, or `kInvalidId` when refused.
  int play(const std::string& path, bool loop, float volume, const AudioProfile* profile = nullptr);
  void stop(int id);
  void stopAll();
  void pauseAll();
  void resumeAll();
  // Clamped to 0..1; nothing for an id that is not playing.
  void setVolume(int id, float volume);
  // Replaces the callback of a playing id; nothing for one that is not playing.
  void setFinishCallback(int id, FinishCallback callback);

  bool isPlaying(int id) const { return instances_.count(id) > 0; }
  bool isPaused(int id) const;
  // The volume of a playing id; -1 when it is not playing.
  float getVolume(int id) const;
  std::size_t getPlayingCount() const { return instances_.size(); }
  std::size_t getPlayingCount(const std::string& path) const;

  // The one receiver of every event; an empty listener removes it.
  void setListener(Listener listener) { listener_ = std::move(listener); }

  // One frame: advances the unpaused instances by dt seconds and ends the finished ones.
  void update(float dt);

 private:
  struct Instance {
    std::string path;
    bool loop = false;
    float volume = 1.0f;
    bool paused = false;
    double playedSeconds = 0.0;
    std::string profileName;
    FinishCallback onFinish;
  };

  AudioEngine();
  AudioRefusal refusalFor(const std::string& path, const AudioProfile* profile) const;
  void notify(AudioEventKind kind, int id, const Instance& instance) const;
  void notifyRefused(const std::string& path, bool loop, float volume, AudioRefusal refusal) const;

  std::map<int, Instance> instances_;
  std::set<std::string> preloaded_;
  // The frame-clock time of the last start of a file under a profile: (profile, path).
  std::map<std::pair<std::string, std::string>, double> lastStarts_;
  double now_ = 0.0;
  int nextId_ = 1;
  Listener listener_;
};

}  // namespace engine
