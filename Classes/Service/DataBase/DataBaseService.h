// The database layer of the game: the three SQLite files, the mapping of records onto their
// tables, the write queue, and the save file's backup, migration and rebuild.
//
// Files, in the writable folder, each copied from the package on first use (never as a partial
// file): "Grimwarden.db" (the save: every class that is not "Rank" and has no "Info" in its
// name), "Grimwarden_info.db" (configuration: names containing "Info"), "RankList.db" (the
// class named exactly "Rank"). A table is named like its record class; columns like the
// record's properties (a nested record as "<property>_id").
//
// Start-up: `getInstance` never answers null. It opens the files on first use, each checked for
// real (see DataBaseConnections; a save file its last session did not close is checked whole,
// see SaveOpenMarker): a backup left beside the save file is restored first when it is a
// usable database; an empty file without a backup is installed from the package again; a file
// that is damaged, read-only or cannot take a write is not opened and never overwritten or
// deleted. When a file cannot be opened the failure is logged once as an error with the
// file and what is wrong with it, every read answers nothing and every write false, and
// `isUsable` is false with `getOpenFailure` saying why, so the logo screen shows the failure
// instead of going on. Each later `getInstance` tries to open the files again while they are
// not usable.
//
// Every value in a statement is a bound parameter; only table and column names come from class
// and property names. Records made by reads are autoreleased (see RecordReader); list reads
// answer an array of their own, which holds a reference on each record (the cache's stored
// arrays are never handed out to be changed), and an empty one after an SQLite error's log
// line. The write queue holds a reference on each queued record.
//
// Singleton for the life of the process. GL thread only: the host's threads hand their work to
// the GL thread first.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Model/Base/Lookup.h"
#include "Model/Base/ModelBase.h"
#include "Service/DataBase/DataBaseConnections.h"
#include "Service/DataBase/RecordReader.h"
#include "Service/DataBase/RecordWriter.h"
#include "engine/base/Ref.h"

class DataBaseService : public engine::Ref {
 public:
  static constexpr const char* kSaveFile = "Grimwarden.db";
  static constexpr const char* kInfoFile = "Grimwarden_info.db";
  static constexpr const char* kRankFile = "RankList.db";

  [[nodiscard]] static DataBaseService* getInstance();
  // The service when it was made and its files are usable, null otherwise; unlike
  // `getInstance` it never makes the service nor opens a file.
  [[nodiscard]] static DataBaseService* getIfOpen();
  ~DataBaseService() override;

  // Restores an interrupted rebuild or migration from the backup (unless the save file is open
  // already), then opens the save, the configuration and the leaderboard file, stopping at the
  // first that fails. Files that are open already are kept as they are.
  [[nodiscard]] virtual bool init();
  [[nodiscard]] virtual bool initDataBase();
  [[nodiscard]] bool initInfoDataBase();
  [[nodiscard]] virtual bool initDataBaseRank();

  // True when all three files are open: start-up goes on only then.
  [[nodiscard]] bool isUsable() const;
  // Why the files are not usable ("" when they are): the file and SQLite's message.
  const std::string& getOpenFailure() const;

  // Writes the packaged configuration file over the one in the writable folder.
  [[nodiscard]] bool copyInfoDataBase();
  [[nodiscard]] bool copyFile(const std::string& source, const std::string& destination);
  // The writable folder's file copied to its ".backup", after the commits still in its
  // write-ahead log are moved into it; refused (false, logged) while a transaction is open on
  // the file, whose pages may then hold writes not yet committed, or when the log cannot be
  // moved.
  [[nodiscard]] bool backupFile(const std::string& fileName);
  // When the ".backup" exists and is a usable database: copies it over the file (dropping the
  // file's stale journal) and, once that copy is in place, deletes the backup. False when there
  // is no backup, when it is not usable (logged; it is kept) or when the copy failed.
  [[nodiscard]] bool recoverFile(const std::string& fileName);
  [[nodiscard]] bool deleteBackupFile(const std::string& fileName);
  // Closes the save connection; true when there was none or it closed.
  [[nodiscard]] bool closeData();
  // At the end of the app (the quit dialog's exit, the desktop host's end of run): closes every
  // file, so that the next start finds the save file closed cleanly and checks it quickly.
  // Opens nothing: before the first `getInstance` there is nothing to close.
  static void closeAtExit();
  // Opens the save file again and tells the registered `SaveReopenListener` (the player service
  // re-reads the player's state).
  [[nodiscard]] bool openData();

  // The connection of a record class; `getConnet(true)` the configuration connection,
  // `getConnet(false)` the save connection. Null while that file is not open.
  [[nodiscard]] sqlite3* getConnet(const std::string& className) const;
  // A literal class name must not turn into the bool overload.
  [[nodiscard]] sqlite3* getConnet(const char* className) const {
    return getConnet(std::string(className));
  }
  [[nodiscard]] sqlite3* getConnet(bool info) const;
  [[nodiscard]] static bool isInfo(const std::string& className);

  // True when the save file holds the packaged file's bytes: installed, and no transaction
  // committed on it since.
  [[nodiscard]] bool saveHoldsPackagedFile() const;
  // True while row 1 of "DataBase" holds a version below 1 (a missing row reads as 0).
  [[nodiscard]] bool checkVersion();
  // Runs the pending migration steps of "updateDB/version%d.sql".
  void upDateVersion();
  // Rebuilds the save file from the packaged one plus the statements, restoring the backup
  // when a step fails.
  [[nodiscard]] bool recoveryDataBase(const std::vector<std::string>& statements);

  // Reads. The first row whose property equals the value: with `useCache` the cache answers
  // first and the row read is cached; into `fill` when given, else into a new record. The
  // answer says whether the row was found, is missing (the blank record is `fill` unchanged or
  // a new record with id -1) or the read failed (an SQLite error, a class that is not a record
  // class, records nested too deep; logged). The typed finders (RecordFinder) are built on it.
  Lookup<ModelBase> lookUpByProperty(const std::string& className, const std::string& property,
                                     const std::string& value, ModelBase* fill, bool useCache);
  Lookup<ModelBase> lookUpByProperty(const std::string& className, const std::string& property,
                                     int value, ModelBase* fill, bool useCache);
  // The record of that lookup: the row's, the blank one of a missing row, null on a failure.
  [[nodiscard]] ModelBase* findUniqueByProperty(const std::string& className,
                                                const std::string& property,
                                                const std::string& value, ModelBase* fill,
                                                bool useCache);
  [[nodiscard]] ModelBase* findUniqueByProperty(const std::string& className,
                                                const std::string& property, int value,
                                                ModelBase* fill, bool useCache);
  // Every row whose property equals the value; cached.
  ModelArray findByPropetry(const std::string& className, const std::string& property, int value);
  // Every row of the table; the whole table is cached.
  ModelArray findAll(const std::string& className);
  // The rows of a statement written by the caller; configuration classes use the cache's query
  // store when `useCache` is set.
  ModelArray findByPropetries(const std::string& className, const std::string& sql, bool useCache);
  // The same with the statement's `?` parameters bound to the values, in order: the form every
  // rule with a value in its query uses.
  ModelArray findByPropetries(const std::string& className, const std::string& sql,
                              const std::vector<SqlValue>& values, bool useCache);
  // One page of rows, newest id first; no cache.
  ModelArray findByPageIndex(const std::string& className, int pageSize, int pageIndex);
  // The first column of the last row of the caller's statement as an integer (0 when there is
  // none), on the leaderboard file when `rank`, else the configuration file when `info`, else
  // the save file.
  int findByAggregate(const std::string& sql, bool info, bool rank);
  int findByAggregate(const std::string& sql, const std::vector<SqlValue>& values, bool info,
                      bool rank);

  // Writes. Every answer says whether the write happened (or, for a queued one, was queued):
  // a caller passes a failure on, logs it as an error or stops its step.
  // Runs SQL text as it is given, on the file chosen like findByAggregate's.
  [[nodiscard]] bool execSql(const std::string& sql, bool unused, bool info, bool rank);
  // One statement with the values bound to its parameters ?1, ?2, ... in order: the form for
  // a statement that takes values (a configured one included). Refused, logged, when the text
  // holds more than one statement or more parameters than values.
  [[nodiscard]] bool execSql(const std::string& sql, const std::vector<SqlValue>& values, bool info,
                             bool rank);
  // `now` writes at once; otherwise the record is queued for `commit`. With `checkExisting`
  // an id without a row is inserted, else the row of the id is updated.
  [[nodiscard]] bool saveOrUpdate(ModelBase* record, bool now, bool checkExisting);
  // Inserts the record as a new row; it takes the id SQLite assigns.
  [[nodiscard]] bool saveByAutoIncrement(ModelBase* record, bool now);
  // Writes every queued record, one transaction per file; false when a write failed (those
  // records stay queued for the next commit).
  [[nodiscard]] bool commit();
  [[nodiscard]] bool deleteModel(const std::string& className, ModelBase* record);
  [[nodiscard]] bool delAll(const std::string& className, bool unused);

  // Write timing: while a battle runs or a tutorial step plays, the rules queue their writes
  // for the next commit instead of writing at once. The battle and the tutorial each hold or
  // free the queue here; the rules only ask `writesQueued`. Work from outside the holder's step
  // writes at once inside an `ImmediateWrites` scope.
  enum class WriteHolder { BATTLE = 1, TUTORIAL = 2 };
  void setWritesQueued(WriteHolder holder, bool queued);
  // True while any holder holds the queue and no `ImmediateWrites` scope lives.
  [[nodiscard]] bool writesQueued() const { return writeHolders_ != 0 && immediateScopes_ == 0; }
  [[nodiscard]] bool writesQueuedBy(WriteHolder holder) const;

  std::size_t getQueuedCount() const { return writer_.queuedCount(); }
  // Whether the record waits in the write queue for the next commit.
  [[nodiscard]] bool isQueued(const ModelBase* record) const { return writer_.isQueued(record); }

 private:
  friend class ImmediateWrites;
  friend class SaveFileMigration;
  friend class SaveTransaction;

  DataBaseService();
  static DataBaseKind kindFor(bool info, bool rank);
  // True while the connection of that file is inside a transaction.
  [[nodiscard]] bool hasOpenTransaction(const std::string& fileName) const;
  // Runs the opening of that file unless its connection is open.
  [[nodiscard]] bool openUnlessOpen(DataBaseKind kind, bool (DataBaseService::*open)());
  // Replaces the configuration file with the packaged one and opens it. A file that holds the
  // packaged bytes already (installed from the same package and not written since) is kept as
  // it is: a copy would write the same bytes again, at the cost of the copy's disk syncs.
  void installFreshInfoDataBase();

  DataBaseConnections connections_;
  RecordReader reader_{connections_};
  RecordWriter writer_{connections_, reader_};
  unsigned writeHolders_ = 0;
  unsigned immediateScopes_ = 0;
};
