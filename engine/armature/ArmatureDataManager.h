// The process-wide store of loaded armature descriptions, by armature name, and the loader of
// armature files (".ExportJson", see FORMAT.md) with the sprite sheets they name.
//
// Loading is all or nothing: a file that is missing or malformed is logged as an error and
// leaves the store as it was. A file already loaded is not read again. An armature name that a
// later file loads again is replaced (noted); armatures made from the old description keep it.
// The sprite sheets of a file stay known with its armatures: when the sprite-frame cache was
// emptied since (a battle empties it while it loads), making an armature of that file adds them
// again (`restoreSheets`), so its displays show their frames rather than placeholders.
//
// Asynchronous loads are queued and read on the frame thread, one file per frame from the
// frame after the call, so that every run replays the same way. After each file the progress
// callback of that file gets the share of the files queued since the queue was last empty that
// are done: the last one reports 1. A file that fails still counts as done (its error is
// logged), so a loading screen waiting for 1 never waits forever. Callbacks run inside the
// director's frame; whatever a callback touches must be kept alive by what it captures.
//
// Thread: GL thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureDataManager {
 public:
  using ProgressCallback = std::function<void(float progress)>;

  static ArmatureDataManager* getInstance();

  // Reads the file now; false (logged as an error) when it is missing or malformed.
  [[nodiscard]] bool addArmatureFileInfo(const std::string& path);
  // Queues the file; the callback (may be empty) gets the progress after it was read.
  void addArmatureFileInfoAsync(const std::string& path, ProgressCallback callback);
  std::size_t getPendingLoadCount() const { return queue_.size(); }

  bool isFileLoaded(const std::string& path) const { return loadedFiles_.count(path) > 0; }
  bool hasArmatureData(const std::string& name) const { return armatures_.count(name) > 0; }
  // The description of that name, or null (logged as an error) when none was loaded.
  const ArmatureData* getArmatureData(const std::string& name) const;
  // The same, shared, without a log line when it is missing.
  std::shared_ptr<const ArmatureData> findData(const std::string& name) const;

  // Adds again the sheets of the armature's file that the sprite-frame cache no longer holds.
  void restoreSheets(const std::string& name);

  // Forgets every description and file (armatures made keep theirs) and the queued loads.
  void clear();

  // One frame of asynchronous loading. Called by the scheduler.
  void update(float dt);

 private:
  struct QueuedLoad {
    std::string path;
    ProgressCallback callback;
  };

  ArmatureDataManager();
  bool load(const std::string& path);
  static void addSheets(const std::vector<std::string>& sheets);

  std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
  std::set<std::string> loadedFiles_;
  // The sprite sheets of the file each armature came from.
  std::unordered_map<std::string, std::vector<std::string>> sheetsOf_;
  std::deque<QueuedLoad> queue_;
  std::size_t queuedInBatch_ = 0;
  std::size_t doneInBatch_ = 0;
};

}  // namespace engine
