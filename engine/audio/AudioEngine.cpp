/*
 * Keeps a table of sounds by id and tells one listener about every start, refusal, change and end.
 * `play` asks `refusalFor` before it makes an entry, and the limits there rest on the entries
 * still in the table and on the last start time per profile and path. Time moves only in `update`,
 * called by the scheduler: a sound that does not loop ends after a fixed nominal length, whatever
 * its file holds.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// A volume outside 0..1 is taken as the nearest end; one that is not a number as silence.
float clampedVolume(float volume) {
  // The test for not-a-number comes first because every comparison in clamp is false for it, so it
  // would pass through unchanged.
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  static AudioEngine* instance = new AudioEngine();
  return instance;
}

AudioEngine::AudioEngine() {
  Director::getInstance()->getScheduler()->scheduleUpdate(this, Scheduler::PRIORITY_SYSTEM, false,
                                                          [this](float dt) { update(dt); });
}

bool AudioEngine::preload(const std::string& path) {
  if (!FileUtils::getInstance()->isFileExist(path))
    return false;
  preloaded_.insert(path);
  return true;
}

int AudioEngine::play(const std::string& path, bool loop, float volume,
                      const AudioProfile* profile) {
  // Clamped before the refusal check so that a refused event also carries a volume within range.
  volume = clampedVolume(volume);
  const AudioRefusal refusal = refusalFor(path, profile);
  if (refusal != AudioRefusal::None) {
    notifyRefused(path, loop, volume, refusal);
    return kInvalidId;
  }
  // Counting up instead of reusing free ids keeps an old id from reaching a newer sound.
  const int id = nextId_++;
  Instance& instance = instances_[id];
  instance.path = path;
  instance.loop = loop;
  instance.volume = volume;
  if (profile) {
    instance.profileName = profile->name;
    // Only accepted starts are recorded, so repeated refused attempts do not prolong the delay.
    lastStarts_[{profile->name, path}] = now_;
  }
  notify(AudioEventKind::Started, id, instance);
  return id;
}

AudioRefusal AudioEngine::refusalFor(const std::string& path, const AudioProfile* profile) const {
  if (!FileUtils::getInstance()->isFileExist(path))
    return AudioRefusal::NoFile;
  if (!profile)
    return AudioRefusal::None;
  // A limit of 0 means none. With a limit of 2, the third start is refused while two entries share
  // both path and profile name; paused ones count too.
  if (profile->maxInstances > 0) {
    const auto sameSound = [&](const std::pair<const int, Instance>& entry) {
      return entry.second.path == path && entry.second.profileName == profile->name;
    };
    const auto playing = std::count_if(instances_.begin(), instances_.end(), sameSound);
    if (static_cast<unsigned long>(playing) >= profile->maxInstances)
      return AudioRefusal::TooManyInstances;
  }
  auto last = lastStarts_.find({profile->name, path});
  // With a delay of 0.5 and a last start at 10.0, a start at 10.25 is refused and one at 10.5
  // passes. The clock stands still between updates, so a second start within one frame is 0
  // seconds after the first.
  if (profile->minDelaySeconds > 0 && last != lastStarts_.end() &&
      now_ - last->second < profile->minDelaySeconds) {
    return AudioRefusal::TooSoon;
  }
  return AudioRefusal::None;
}

void AudioEngine::stop(int id) {
  auto found = instances_.find(id);
  if (found == instances_.end())
    return;
  // Moved out and erased before the event, so the listener finds the id already gone and the data
  // it is handed outlives the entry. The finish callback is not run for a stopped sound.
  const Instance stopped = std::move(found->second);
  instances_.erase(found);
  notify(AudioEventKind::Stopped, id, stopped);
}

void AudioEngine::stopAll() {
  std::map<int, Instance> stopped;
  // Swapping empties the table first, so a sound the listener starts in response lands in the new
  // table and is not stopped by this loop.
  stopped.swap(instances_);
  for (const auto& [id, instance] : stopped) notify(AudioEventKind::Stopped, id, instance);
}

void AudioEngine::pauseAll() {
  for (auto& [id, instance] : instances_) {
    // Sounds already paused are skipped, so the listener gets one event per real change.
    if (instance.paused)
      continue;
    instance.paused = true;
    notify(AudioEventKind::Paused, id, instance);
  }
}

void AudioEngine::resumeAll() {
  for (auto& [id, instance] : instances_) {
    if (!instance.paused)
      continue;
    instance.paused = false;
    notify(AudioEventKind::Resumed, id, instance);
  }
}

void AudioEngine::setVolume(int id, float volume) {
  auto found = instances_.find(id);
  if (found == instances_.end())
    return;
  found->second.volume = clampedVolume(volume);
  notify(AudioEventKind::VolumeChanged, id, found->second);
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
  auto found = instances_.find(id);
  if (found != instances_.end())
    found->second.onFinish = std::move(callback);
}

bool AudioEngine::isPaused(int id) const {
  auto found = instances_.find(id);
  return found != instances_.end() && found->second.paused;
}

float AudioEngine::getVolume(int id) const {
  auto found = instances_.find(id);
  // -1 lies outside the clamped range, so it cannot be mistaken for a real volume.
  return found == instances_.end() ? -1.0f : found->second.volume;
}

std::size_t AudioEngine::getPlayingCount(const std::string& path) const {
  return static_cast<std::size_t>(
      std::count_if(instances_.begin(), instances_.end(),
                    [&](const auto& entry) { return entry.second.path == path; }));
}

void AudioEngine::update(float dt) {
  // This clock runs on while sounds are paused, so the delay between starts keeps passing; only
  // `playedSeconds` halts.
  now_ += dt;
  std::vector<std::pair<int, Instance>> finished;
  for (auto entry = instances_.begin(); entry != instances_.end();) {
    Instance& instance = entry->second;
    if (!instance.paused)
      instance.playedSeconds += dt;
    if (instance.loop || instance.playedSeconds < kNominalLengthSeconds) {
      ++entry;
      continue;
    }
    // Finished sounds are collected first and reported after the loop, since a listener or
    // callback that starts or stops sounds would otherwise change the map while it is being
    // walked.
    finished.emplace_back(entry->first, std::move(instance));
    entry = instances_.erase(entry);
  }
  for (const auto& [id, instance] : finished) {
    // The listener hears of the end before the sound's own callback runs, and by then every sound
    // that finished this frame has left the table.
    notify(AudioEventKind::Finished, id, instance);
    if (instance.onFinish)
      instance.onFinish(id, instance.path);
  }
}

void AudioEngine::notify(AudioEventKind kind, int id, const Instance& instance) const {
  if (listener_)
    listener_({kind, id, instance.path, instance.volume, instance.loop, AudioRefusal::None});
}

void AudioEngine::notifyRefused(const std::string& path, bool loop, float volume,
                                AudioRefusal refusal) const {
  if (listener_)
    listener_({AudioEventKind::Refused, kInvalidId, path, volume, loop, refusal});
}

}  // namespace engine
