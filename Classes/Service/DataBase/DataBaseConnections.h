// The three SQLite connections of the game and the rule that routes a record class to one:
// the class named exactly "Rank" to the leaderboard file "RankList.db", a class whose name
// contains "Info" to the configuration file "Grimwarden_info.db", every other class to the save
// file "Grimwarden.db".
//
// `open` puts the file into the writable folder first when it is not there (a copy of the
// packaged file, never a partial one), then opens it for reading and writing without creating
// it, and checks that it really is a database. Files are opened in SQLite's exclusive locking
// mode: the game is their only user, and holding the lock makes every read several times
// cheaper; another process cannot read a file while the game has it open.
//
// A failure is recorded as one readable text (the file and SQLite's message) and logged once,
// not on every retry. Owns the handles: closing happens in `close` and in the destructor.
// GL thread only.
#pragma once

#include <sqlite3.h>

#include <array>
#include <string>

#include "Service/DataBase/StatementCache.h"

enum class DataBaseKind { SAVE = 0, CONFIG = 1, RANK = 2 };

class DataBaseConnections {
 public:
  DataBaseConnections() = default;
  ~DataBaseConnections();
  DataBaseConnections(const DataBaseConnections&) = delete;
  DataBaseConnections& operator=(const DataBaseConnections&) = delete;

  static const char* fileName(DataBaseKind kind);
  static DataBaseKind kindOf(const std::string& className);
  static bool isInfo(const std::string& className);

  // (Re)opens one file; an open connection of that kind is closed first, and when it cannot be
  // closed it stays open and the answer is false.
  [[nodiscard]] bool open(DataBaseKind kind);
  // Closes one connection; true when there was none or it closed.
  bool close(DataBaseKind kind);
  sqlite3* get(DataBaseKind kind) const { return handles_[index(kind)]; }
  // The reusable statements of one connection; emptied whenever it closes.
  StatementCache& statements(DataBaseKind kind) { return statements_[index(kind)]; }
  bool allOpen() const;

  // The last failure to open a file ("" after every file opened), for the start-up screen.
  const std::string& getFailure() const { return failure_; }

 private:
  static size_t index(DataBaseKind kind) { return static_cast<size_t>(kind); }
  bool prepareFile(DataBaseKind kind, const std::string& path);
  bool openPath(DataBaseKind kind, const std::string& path);
  void reportFailure(DataBaseKind kind, int result, const std::string& text);
  void reportSuccess(DataBaseKind kind);

  std::array<sqlite3*, 3> handles_{};
  std::array<StatementCache, 3> statements_;
  std::string failure_;
  std::string lastReported_;
};
