// The save file's migration and rebuild, on behalf of DataBaseService.
//
// Migration: while row 1 of the save table "DataBase" holds a version below 1, one step after
// another: back up the save file, install a fresh configuration file from the package (kept
// when it holds the packaged bytes already), run "updateDB/version<version>.sql" on the save
// file statement by statement (a failing statement is logged and skipped), commit the write
// queue together with the version raised by one, delete the backup. The script, the queue and
// the version are one transaction of the save file (a savepoint of the caller's transaction
// when one is open), so a step cut short leaves the file as it was before the step. A save
// file that holds the packaged bytes (installed and not committed to since) is not copied:
// the package is its backup, and what a step cut short leaves is that file again. Script
// statements that cannot run inside a transaction (VACUUM, BEGIN, COMMIT) fail and are
// skipped.
// A missing script reads as empty. A table without row 1 gets its version row written as row 1,
// and a step whose version cannot be written ends the migration, so start-up never loops.
//
// Rebuild: the save file is replaced by the packaged one plus the given statements, then the
// write queue is committed; when a step before the commit fails the backup is copied back and
// reopened (queued records that cannot be written stay queued).
//
// A short-lived helper made for each call; the service outlives it. GL thread only.
#pragma once

#include <string>
#include <vector>

class DataBaseService;
class ModelBase;
class SaveTransaction;

class SaveFileMigration {
 public:
  // The version the save file is brought to.
  static constexpr int kTargetVersion = 1;
  // A bound on the steps of one run, for a version row holding a far negative number.
  static constexpr int kMaxSteps = 100;

  explicit SaveFileMigration(DataBaseService& service) : service_(service) {}

  [[nodiscard]] bool isPending();
  void run();
  [[nodiscard]] bool rebuild(const std::vector<std::string>& statements);

  // The statements of a script: the pieces between ";" separators, skipping pieces that hold
  // nothing but blanks; every other piece is kept as it stands.
  static std::vector<std::string> splitStatements(const std::string& script);

 private:
  // Row 1 of "DataBase" (a new record with id -1 when it is missing), or null on an error.
  [[nodiscard]] ModelBase* readVersionRow();
  // One step; false when no step was due or its version could not be written.
  [[nodiscard]] bool runStep();
  void runScript(int version);
  // Copies the save file to its backup unless the package is its backup; false on failure.
  [[nodiscard]] bool backUpSaveFile();
  // Queues the version row, commits the queue and then the step; true when the row was
  // written.
  [[nodiscard]] bool commitWithVersion(ModelBase* row, int version, SaveTransaction& step);
  // Logs the failure, puts the backup back and reopens it; answers false.
  [[nodiscard]] bool failRebuild(const std::string& message);

  DataBaseService& service_;
};
