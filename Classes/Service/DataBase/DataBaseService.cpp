#include "Service/DataBase/DataBaseService.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Service/DataBase/DataBaseFiles.h"
#include "Service/DataBase/RecordRows.h"
#include "Service/DataBase/SaveFileMigration.h"
#include "Service/DataBase/SaveReopenListener.h"
#include "Service/DataBase/WriteAheadLog.h"
#include "engine/base/Log.h"

namespace {

// Nested records read through "<property>_id" columns are loaded by this layer, through the
// cache, into the record their owner holds.
void loadNestedRecord(ModelBase* record, int id) {
  // The row is read into the owner's record itself, so the answer (that record, or null for a
  // missing row, which leaves it blank) adds nothing.
  static_cast<void>(DataBaseService::getInstance()->findUniqueByProperty(record->getClassName(),
                                                                         "id", id, record, true));
}

const bool kNestedLoaderInstalled = [] {
  ModelBase::setNestedRecordLoader(&loadNestedRecord);
  return true;
}();

// The open connection of the file of that name, or null.
[[nodiscard]] sqlite3* connectionOfFile(const DataBaseConnections& connections,
                                        const std::string& fileName) {
  for (DataBaseKind kind : {DataBaseKind::SAVE, DataBaseKind::CONFIG, DataBaseKind::RANK}) {
    if (fileName == DataBaseConnections::fileName(kind))
      return connections.get(kind);
  }
  return nullptr;
}

// The singleton, null until the first `getInstance`.
DataBaseService* theInstance = nullptr;

}  // namespace

DataBaseService* DataBaseService::getInstance() {
  if (!theInstance)
    theInstance = new DataBaseService();
  if (!theInstance->isUsable())
    theInstance->init();
  return theInstance;
}

DataBaseService* DataBaseService::getIfOpen() {
  return theInstance && theInstance->isUsable() ? theInstance : nullptr;
}

void DataBaseService::closeAtExit() {
  // A failed close is logged; the app ends either way.
  if (theInstance)
    static_cast<void>(theInstance->connections_.closeAll());
}

DataBaseService::DataBaseService() {
  (void)kNestedLoaderInstalled;
}

DataBaseService::~DataBaseService() = default;

bool DataBaseService::init() {
  // A backup is restored only before the save file is opened: once it is open, the backup
  // belongs to a migration or rebuild in progress.
  // False also when there is no backup; a failed restore is logged, and the open below checks
  // whatever file is there.
  if (!getConnet(false))
    static_cast<void>(recoverFile(kSaveFile));
  // On a first start all three files are missing: installed together, they cost one flush.
  connections_.installMissing({DataBaseKind::SAVE, DataBaseKind::CONFIG, DataBaseKind::RANK});
  // A file that is open already stays open: a retry after a failed start may come from inside
  // a read whose statement is still running on that connection.
  return openUnlessOpen(DataBaseKind::SAVE, &DataBaseService::initDataBase) &&
         openUnlessOpen(DataBaseKind::CONFIG, &DataBaseService::initInfoDataBase) &&
         openUnlessOpen(DataBaseKind::RANK, &DataBaseService::initDataBaseRank);
}

bool DataBaseService::openUnlessOpen(DataBaseKind kind, bool (DataBaseService::*open)()) {
  return connections_.get(kind) != nullptr || (this->*open)();
}

bool DataBaseService::initDataBase() {
  return connections_.open(DataBaseKind::SAVE);
}

bool DataBaseService::initInfoDataBase() {
  return connections_.open(DataBaseKind::CONFIG);
}

bool DataBaseService::initDataBaseRank() {
  return connections_.open(DataBaseKind::RANK);
}

bool DataBaseService::isUsable() const {
  return connections_.allOpen();
}

const std::string& DataBaseService::getOpenFailure() const {
  return connections_.getFailure();
}

bool DataBaseService::copyInfoDataBase() {
  const bool wasOpen = getConnet(true) != nullptr;
  // A connection that stays open must not have its file replaced under it.
  if (!connections_.close(DataBaseKind::CONFIG))
    return false;
  const std::string path = DataBaseFiles::writablePathOf(kInfoFile);
  DataBaseFiles::removeSideFiles(path);
  std::string problem;
  const long written =
      DataBaseFiles::installPackaged(kInfoFile, path, DataBaseFiles::FolderSync::AT_ONCE, problem);
  LOG_NOTE("copyInfoDataBase: %ld", written);
  if (written < 0)
    LOG_ERROR("%s", problem.c_str());
  const bool reopened = !wasOpen || initInfoDataBase();
  return written >= 0 && reopened;
}

bool DataBaseService::copyFile(const std::string& source, const std::string& destination) {
  return DataBaseFiles::copyFile(source, destination);
}

bool DataBaseService::backupFile(const std::string& fileName) {
  if (hasOpenTransaction(fileName)) {
    LOG_ERROR("%s is not backed up: a transaction is open on it", fileName.c_str());
    return false;
  }
  // A copy of the file alone would lack the commits still in its log.
  std::string problem;
  sqlite3* db = connectionOfFile(connections_, fileName);
  if (db && !WriteAheadLog::moveIntoFile(db, problem)) {
    LOG_ERROR("%s is not backed up: its log cannot be moved into it: %s", fileName.c_str(),
              problem.c_str());
    return false;
  }
  const std::string path = DataBaseFiles::writablePathOf(fileName);
  return DataBaseFiles::copyFile(path, DataBaseFiles::backupPathOf(path));
}

bool DataBaseService::hasOpenTransaction(const std::string& fileName) const {
  sqlite3* db = connectionOfFile(connections_, fileName);
  return db && !sqlite3_get_autocommit(db);
}

bool DataBaseService::recoverFile(const std::string& fileName) {
  const std::string path = DataBaseFiles::writablePathOf(fileName);
  const std::string backup = DataBaseFiles::backupPathOf(path);
  if (!DataBaseFiles::exists(backup) || !connections_.isBackupUsable(fileName))
    return false;
  const bool saveWasOpen = fileName == kSaveFile && getConnet(false);
  // A connection that stays open must not have its file replaced under it.
  if (saveWasOpen && !closeData())
    return false;
  DataBaseFiles::removeSideFiles(path);
  const bool restored = DataBaseFiles::copyFile(backup, path);
  // Once the restored file is in place the backup has done its work; kept, it would be
  // restored again at every start and undo everything saved since.
  // A backup that cannot be deleted is logged as an error; the file is restored either way.
  if (restored)
    static_cast<void>(deleteBackupFile(fileName));
  if (saveWasOpen)
    initDataBase();
  return restored;
}

bool DataBaseService::deleteBackupFile(const std::string& fileName) {
  const std::string backup = DataBaseFiles::backupPathOf(DataBaseFiles::writablePathOf(fileName));
  if (std::remove(backup.c_str()) != 0) {
    // Kept, a backup would be restored at the next start over everything saved since.
    if (errno != ENOENT)
      LOG_ERROR("the backup %s cannot be deleted: %s", backup.c_str(), std::strerror(errno));
    return false;
  }
  // A deletion lost to a power cut would bring the backup back, and the next start would
  // restore it over everything saved since.
  DataBaseFiles::syncFolderOf(backup);
  return true;
}

bool DataBaseService::closeData() {
  return connections_.close(DataBaseKind::SAVE);
}

bool DataBaseService::openData() {
  const bool opened = initDataBase();
  if (opened)
    SaveReopenListener::notifyReopened();
  return opened;
}

sqlite3* DataBaseService::getConnet(const std::string& className) const {
  return connections_.get(DataBaseConnections::kindOf(className));
}

sqlite3* DataBaseService::getConnet(bool info) const {
  return connections_.get(info ? DataBaseKind::CONFIG : DataBaseKind::SAVE);
}

bool DataBaseService::isInfo(const std::string& className) {
  return DataBaseConnections::isInfo(className);
}

DataBaseKind DataBaseService::kindFor(bool info, bool rank) {
  if (rank)
    return DataBaseKind::RANK;
  return info ? DataBaseKind::CONFIG : DataBaseKind::SAVE;
}

void DataBaseService::installFreshInfoDataBase() {
  sqlite3* info = getConnet(true);
  if (info && sqlite3_get_autocommit(info) &&
      DataBaseConnections::holdsPackagedFile(DataBaseKind::CONFIG))
    return;
  // A connection that stays open (logged) keeps its file: it must not be removed under it.
  if (!connections_.close(DataBaseKind::CONFIG))
    return;
  const std::string path = DataBaseFiles::writablePathOf(kInfoFile);
  if (!DataBaseFiles::removeDataBaseFile(path))
    LOG_ERROR("remove %s shibai", path.c_str());
  // The old file must not come back after a power cut once the step's version is written.
  if (initInfoDataBase())
    DataBaseFiles::syncFolderOf(path);
}

bool DataBaseService::saveHoldsPackagedFile() const {
  return DataBaseConnections::holdsPackagedFile(DataBaseKind::SAVE);
}

bool DataBaseService::checkVersion() {
  return SaveFileMigration(*this).isPending();
}

void DataBaseService::upDateVersion() {
  SaveFileMigration(*this).run();
}

bool DataBaseService::recoveryDataBase(const std::vector<std::string>& statements) {
  return SaveFileMigration(*this).rebuild(statements);
}

Lookup<ModelBase> DataBaseService::lookUpByProperty(const std::string& className,
                                                    const std::string& property,
                                                    const std::string& value, ModelBase* fill,
                                                    bool useCache) {
  return reader_.lookUp(className, property, value, fill, useCache);
}

Lookup<ModelBase> DataBaseService::lookUpByProperty(const std::string& className,
                                                    const std::string& property, int value,
                                                    ModelBase* fill, bool useCache) {
  return reader_.lookUp(className, property, value, fill, useCache);
}

ModelBase* DataBaseService::findUniqueByProperty(const std::string& className,
                                                 const std::string& property,
                                                 const std::string& value, ModelBase* fill,
                                                 bool useCache) {
  return reader_.findUnique(className, property, value, fill, useCache);
}

ModelBase* DataBaseService::findUniqueByProperty(const std::string& className,
                                                 const std::string& property, int value,
                                                 ModelBase* fill, bool useCache) {
  return reader_.findUnique(className, property, value, fill, useCache);
}

ModelArray DataBaseService::findByPropetry(const std::string& className,
                                           const std::string& property, int value) {
  return reader_.findWhere(className, property, value);
}

ModelArray DataBaseService::findAll(const std::string& className) {
  return reader_.findAll(className);
}

ModelArray DataBaseService::findByPropetries(const std::string& className, const std::string& sql,
                                             bool useCache) {
  return reader_.findBySql(className, sql, useCache);
}

ModelArray DataBaseService::findByPropetries(const std::string& className, const std::string& sql,
                                             const std::vector<SqlValue>& values, bool useCache) {
  return reader_.findBySql(className, sql, values, useCache);
}

ModelArray DataBaseService::findByPageIndex(const std::string& className, int pageSize,
                                            int pageIndex) {
  return reader_.findPage(className, pageSize, pageIndex);
}

int DataBaseService::findByAggregate(const std::string& sql, bool info, bool rank) {
  return reader_.aggregate(sql, kindFor(info, rank));
}

int DataBaseService::findByAggregate(const std::string& sql, const std::vector<SqlValue>& values,
                                     bool info, bool rank) {
  return reader_.aggregate(sql, values, kindFor(info, rank));
}

bool DataBaseService::execSql(const std::string& sql, bool /*unused*/, bool info, bool rank) {
  return writer_.execSql(sql, kindFor(info, rank));
}

bool DataBaseService::execSql(const std::string& sql, const std::vector<SqlValue>& values,
                              bool info, bool rank) {
  return writer_.execSql(sql, values, kindFor(info, rank));
}

bool DataBaseService::saveOrUpdate(ModelBase* record, bool now, bool checkExisting) {
  return writer_.save(record, now, checkExisting);
}

bool DataBaseService::saveByAutoIncrement(ModelBase* record, bool now) {
  if (!record)
    return writer_.save(record, now, true);
  record->setPropertyValue("id", RecordRows::kNoRowId);
  return writer_.save(record, now, true);
}

bool DataBaseService::commit() {
  return writer_.commit();
}

bool DataBaseService::deleteModel(const std::string& className, ModelBase* record) {
  return writer_.deleteRecord(className, record);
}

bool DataBaseService::delAll(const std::string& className, bool /*unused*/) {
  return writer_.deleteAll(className);
}

void DataBaseService::setWritesQueued(WriteHolder holder, bool queued) {
  const unsigned bit = static_cast<unsigned>(holder);
  writeHolders_ = queued ? writeHolders_ | bit : writeHolders_ & ~bit;
}

bool DataBaseService::writesQueuedBy(WriteHolder holder) const {
  return (writeHolders_ & static_cast<unsigned>(holder)) != 0;
}
