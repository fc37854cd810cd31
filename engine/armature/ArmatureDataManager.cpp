/*
 * Loads armature files into maps keyed by armature name, either at once or one queued file per
 * scheduler update. Both ways end in `load`, which finds, reads and parses the file before it
 * touches the maps, then stores the armatures and the sheets they need. The two batch counters
 * turn the queue into a progress share and have to be reset together with it.
 */
#include "engine/armature/ArmatureDataManager.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/armature/ArmatureFileReader.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {

namespace {

// Keeps the final slash so that names can be appended directly: "a/b/hero.json" gives "a/b/", and
// "hero.json" gives an empty folder.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
  // Never deleted, so the `this` captured by the scheduled update stays valid.
  static ArmatureDataManager* instance = new ArmatureDataManager();
  return instance;
}

ArmatureDataManager::ArmatureDataManager() {
  Director::getInstance()->getScheduler()->scheduleUpdate(this, Scheduler::PRIORITY_SYSTEM, false,
                                                          [this](float dt) { update(dt); });
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
  return load(path);
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& path,
                                                   ProgressCallback callback) {
  queue_.push_back(QueuedLoad{path, std::move(callback)});
  ++queuedInBatch_;
}

void ArmatureDataManager::update(float /*dt*/) {
  if (queue_.empty())
    return;
  // Taken out of the queue before anything runs, so the callback may queue files or call `clear`
  // without touching the entry in use.
  QueuedLoad next = std::move(queue_.front());
  queue_.pop_front();
  (void)load(next.path);
  ++doneInBatch_;
  // Three queued files report 1/3, 2/3 and 1. Files queued in between raise the divisor, so the
  // share can also fall.
  const float progress = static_cast<float>(doneInBatch_) / static_cast<float>(queuedInBatch_);
  // Reset before the callback, so files it queues start a new batch with its own count.
  if (queue_.empty())
    queuedInBatch_ = doneInBatch_ = 0;
  if (next.callback)
    next.callback(progress);
}

bool ArmatureDataManager::load(const std::string& path) {
  // Keyed by the path as passed, not the resolved one, so another spelling of the same file is
  // read again.
  if (loadedFiles_.count(path))
    return true;
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) {
    LOG_ERROR("armature file %s not found", path.c_str());
    return false;
  }
  std::error_code sizeError;
  const auto bytes = std::filesystem::file_size(fullPath, sizeError);
  // A failed size query is not an error here; the reader checks the length of the text again.
  if (!sizeError && bytes > ArmatureFileReader::kMaxFileBytes) {
    LOG_ERROR("armature file %s is larger than %zu bytes", path.c_str(),
              ArmatureFileReader::kMaxFileBytes);
    return false;
  }
  std::string text;
  std::string readError;
  if (!FileUtils::readFile(fullPath, text, readError)) {
    LOG_ERROR("armature file %s cannot be read: %s", path.c_str(), readError.c_str());
    return false;
  }
  ArmatureFile file;
  std::string error;
  if (!ArmatureFileReader::read(text, folderOf(path), file, error)) {
    LOG_ERROR("armature file %s is not loaded: %s", path.c_str(), error.c_str());
    return false;
  }
  // The steps that can reject the file are behind this point, so the store changes only for a file
  // that parsed whole.
  addSheets(file.sheets);
  for (std::shared_ptr<const ArmatureData>& data : file.armatures) {
    if (armatures_.count(data->name))
      LOG_NOTE("armature %s from %s replaces the one loaded before", data->name.c_str(),
               path.c_str());
    sheetsOf_[data->name] = file.sheets;
    armatures_[data->name] = std::move(data);
  }
  // Recorded last, so a file that failed is tried again on the next request.
  loadedFiles_.insert(path);
  return true;
}

void ArmatureDataManager::addSheets(const std::vector<std::string>& sheets) {
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  for (const std::string& sheet : sheets) {
    if (!frames->isSpriteFramesWithFileLoaded(sheet))
      (void)frames->addSpriteFramesWithFile(sheet);
  }
}

void ArmatureDataManager::restoreSheets(const std::string& name) {
  auto sheets = sheetsOf_.find(name);
  if (sheets != sheetsOf_.end())
    addSheets(sheets->second);
}

// The raw pointer lasts only while the store or another holder shares the description; replacing
// the armature or calling `clear` may end it.
const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
  std::shared_ptr<const ArmatureData> data = findData(name);
  if (!data)
    LOG_ERROR("no armature named %s is loaded", name.c_str());
  return data.get();
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::findData(const std::string& name) const {
  auto found = armatures_.find(name);
  return found == armatures_.end() ? nullptr : found->second;
}

// Callbacks of queued loads are dropped without being called.
void ArmatureDataManager::clear() {
  armatures_.clear();
  sheetsOf_.clear();
  loadedFiles_.clear();
  queue_.clear();
  queuedInBatch_ = doneInBatch_ = 0;
}

}  // namespace engine
