// The three SQLite connections of the game and the rule that routes a record class to one:
// the class named exactly "Rank" to the leaderboard file "RankList.db", a class whose name
// contains "Info" to the configuration file "Grimwarden_info.db", every other class to the save
// file "Grimwarden.db".
//
// `open` puts the file into the writable folder first when it is not there, or when it is
// empty (0 bytes) and has no ".backup" beside it: a fresh install, a copy of the packaged file
// (never a partial one, never a packaged file that is not a usable database). It then opens the
// file for reading and writing without creating it and checks it for real (DataBaseCheck): a
// file that is empty, cut short, fails SQLite's integrity check, lacks a table of the packaged
// file or cannot take a write is not opened, and it is left exactly as it is. The integrity
// check is the quick one, except for a save file whose last session did not close it (its
// SaveOpenMarker is there): an end while the file was open (a crash, a power cut on a disk
// that lost writes it had reported done) can leave damage that SQLite's journal does not undo,
// such as an index that no longer matches its table, which only the whole check finds. So that
// file is checked whole, and a clean start stays quick. The save file's marker is put in place
// once the file is open and removed when its connection closes. The expected tables are those
// of the packaged file, which the build makes from the record schema; without a packaged file
// no table is expected. A copy just installed skips the integrity check and the tables: its
// bytes are those of the packaged file, which was found usable before the copy (checked, or
// holding the bytes the build checked, see DataBaseFingerprint). Files are opened in SQLite's
// exclusive locking mode: the game is their only user, and holding the lock makes every read
// several times cheaper; another process cannot read a file while the game has it open. A
// checked file then runs with the write-ahead log (see WriteAheadLog): a commit costs no sync.
//
// A failure is recorded as one readable text (the file and what is wrong with it) and logged
// once as an error, not on every retry. Owns the handles: closing happens in `close` and in the
// destructor. GL thread only.
#pragma once

#include <sqlite3.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Service/DataBase/StatementCache.h"

enum class DataBaseKind { SAVE = 0, CONFIG = 1, RANK = 2 };

class DataBaseConnections {
 public:
  DataBaseConnections() = default;
  ~DataBaseConnections();
  DataBaseConnections(const DataBaseConnections&) = delete;
  DataBaseConnections& operator=(const DataBaseConnections&) = delete;

  [[nodiscard]] static const char* fileName(DataBaseKind kind);
  static DataBaseKind kindOf(const std::string& className);
  [[nodiscard]] static bool isInfo(const std::string& className);

  // (Re)opens one file; an open connection of that kind is closed first, and when it cannot be
  // closed it stays open and the answer is false.
  [[nodiscard]] bool open(DataBaseKind kind);
  // Installs the packaged file of each kind not open whose file is missing (or empty without a
  // backup), the copies flushed together; the next `open` of such a kind uses the copy as one
  // it installed itself. A failed install is left to that `open`, which tries it again.
  void installMissing(const std::vector<DataBaseKind>& kinds);
  // Closes one connection; true when there was none or it closed.
  [[nodiscard]] bool close(DataBaseKind kind);
  // Closes every connection; true when each was closed or not open.
  [[nodiscard]] bool closeAll();
  [[nodiscard]] sqlite3* get(DataBaseKind kind) const { return handles_[index(kind)]; }
  // The reusable statements of one connection; emptied whenever it closes.
  StatementCache& statements(DataBaseKind kind) { return statements_[index(kind)]; }
  [[nodiscard]] bool allOpen() const;

  // The tables a file of that name must hold: those of its packaged file (from the list the
  // build wrote beside it, or from the file when there is none), read once per packaged file:
  // the package does not change while the game runs.
  [[nodiscard]] const std::vector<std::string>& expectedTables(const std::string& fileName);
  // True when the file's ".backup" in the writable folder is a usable database; a backup that
  // is not is logged once as an error (it is kept).
  [[nodiscard]] bool isBackupUsable(const std::string& fileName);
  // True when the file of that kind in the writable folder holds the packaged file's content
  // (its bytes apart from the journal mode's header stamps) and its log holds no commit.
  [[nodiscard]] static bool holdsPackagedFile(DataBaseKind kind);

  // The last failure to open a file ("" after every file opened), for the start-up screen.
  const std::string& getFailure() const { return failure_; }

 private:
  static size_t index(DataBaseKind kind) { return static_cast<size_t>(kind); }
  // Puts the file in place; `installed` tells whether it was installed from the package now.
  [[nodiscard]] bool prepareFile(DataBaseKind kind, const std::string& path, bool& installed);
  // Whether nothing worth keeping is at the path: no file, or an empty one without a backup.
  [[nodiscard]] static bool needsInstall(const std::string& path);
  [[nodiscard]] bool openPath(DataBaseKind kind, const std::string& path, bool installed);
  void reportFailure(DataBaseKind kind, int result, const std::string& text);
  void reportSuccess(DataBaseKind kind);
  // Logs the text as an error unless it was logged since the files were last all open.
  void logErrorOnce(const std::string& text);

  std::array<sqlite3*, 3> handles_{};
  std::array<StatementCache, 3> statements_;
  // Per kind: installed by installMissing and not opened since.
  std::array<bool, 3> justInstalled_{};
  std::string failure_;
  std::set<std::string> reported_;
  // By packaged file: the tables it holds.
  std::map<std::string, std::vector<std::string>> packagedTables_;
};
