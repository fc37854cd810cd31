#include "Service/DataBase/SaveFileMigration.h"

#include "Model/Base/ModelBase.h"
#include "Service/DataBase/DataBaseFiles.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/RecordRows.h"
#include "Service/DataBase/SaveTransaction.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

const char* const kVersionClass = "DataBase";
const char* const kVersionProperty = "version";
constexpr int kVersionRowId = 1;

[[nodiscard]] bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

int versionOf(ModelBase* row) {
  return row->getPropertyValue<IntEnc>(kVersionProperty).getValue();
}

}  // namespace

std::vector<std::string> SaveFileMigration::splitStatements(const std::string& script) {
  std::vector<std::string> statements;
  size_t start = 0;
  while (start <= script.size()) {
    size_t end = script.find(';', start);
    if (end == std::string::npos)
      end = script.size();
    std::string piece = script.substr(start, end - start);
    if (!isBlank(piece))
      statements.push_back(piece);
    start = end + 1;
  }
  return statements;
}

ModelBase* SaveFileMigration::readVersionRow() {
  return service_.findUniqueByProperty(kVersionClass, "id", kVersionRowId, nullptr, true);
}

bool SaveFileMigration::isPending() {
  ModelBase* row = readVersionRow();
  return row && versionOf(row) < kTargetVersion;
}

void SaveFileMigration::run() {
  for (int step = 0; step < kMaxSteps; ++step) {
    if (!runStep())
      return;
  }
  LOG_WARNING("migration stopped after %d steps; the save file's version is still below %d",
              kMaxSteps, kTargetVersion);
}

bool SaveFileMigration::runStep() {
  // Kept alive across the re-opens below.
  const engine::RefPtr<ModelBase> row = readVersionRow();
  if (!row || versionOf(row.get()) >= kTargetVersion)
    return false;
  const int version = versionOf(row.get());
  if (!backUpSaveFile()) {
    LOG_ERROR("backupFile %s shibai", DataBaseService::kSaveFile);
  }
  service_.installFreshInfoDataBase();
  SaveTransaction step(&service_);
  runScript(version);
  const bool written = commitWithVersion(row.get(), version + 1, step);
  // A backup that cannot be deleted is logged as an error; the migration is saved either way.
  if (written)
    static_cast<void>(service_.deleteBackupFile(DataBaseService::kSaveFile));
  return written;
}

void SaveFileMigration::runScript(int version) {
  const std::string name = engine::formatText("updateDB/version%d.sql", version);
  const std::string script = engine::FileUtils::getInstance()->getStringFromFile(name);
  int skipped = 0;
  for (const std::string& statement : splitStatements(script)) {
    if (!service_.execSql(statement, false, false, false))
      ++skipped;
  }
  if (skipped > 0)
    LOG_WARNING("%s: %d statements failed and were skipped", name.c_str(), skipped);
}

bool SaveFileMigration::backUpSaveFile() {
  if (service_.saveHoldsPackagedFile()) {
    LOG_NOTE("%s holds the packaged file, which is its backup", DataBaseService::kSaveFile);
    return true;
  }
  return service_.backupFile(DataBaseService::kSaveFile);
}

bool SaveFileMigration::commitWithVersion(ModelBase* row, int version, SaveTransaction& step) {
  row->setPropertyValue(kVersionProperty, version);
  if (RecordRows::idOf(row) == RecordRows::kNoRowId)
    RecordRows::setId(row, kVersionRowId);
  // Queued, the version row is written in the step's transaction of the save file.
  const bool queued = service_.saveOrUpdate(row, false, true);
  const bool everythingWritten = service_.commit();
  if (queued && (everythingWritten || !service_.writer_.isQueued(row)) && step.commit())
    return true;
  LOG_ERROR("the save file's version %d could not be written; migration stopped", version);
  return false;
}

bool SaveFileMigration::rebuild(const std::vector<std::string>& statements) {
  const std::string saveFile = DataBaseService::kSaveFile;
  const std::string path = DataBaseFiles::writablePathOf(saveFile);
  if (!service_.backupFile(saveFile))
    return failRebuild("backupFile " + saveFile + " shibai");
  // A connection that stays open must not have its file removed under it.
  if (!service_.closeData())
    return failRebuild("close " + saveFile + " shibai");
  if (!DataBaseFiles::removeDataBaseFile(path))
    return failRebuild("remove " + path + " shibai");
  if (!service_.initDataBase())
    return failRebuild("initDataBase shibai");
  for (const std::string& statement : statements) {
    if (!service_.execSql(statement, false, false, false)) {
      return failRebuild("execSql " + statement + " shibai");
    }
  }
  // What the queue cannot write stays queued (and logged); putting the backup back for it
  // would also undo the rebuild and the queued writes that did reach the new file.
  if (!service_.commit())
    LOG_ERROR("rebuild: %zu queued records stay queued", service_.getQueuedCount());
  // A backup that cannot be deleted is logged as an error; the rebuild is done either way.
  static_cast<void>(service_.deleteBackupFile(saveFile));
  return true;
}

bool SaveFileMigration::failRebuild(const std::string& message) {
  LOG_ERROR("%s", message.c_str());
  // Each failure is logged, and the restore refuses a file whose connection stays open; the
  // open below takes whatever file is there.
  static_cast<void>(service_.closeData());
  static_cast<void>(service_.recoverFile(DataBaseService::kSaveFile));
  service_.initDataBase();
  return false;
}
