// The journal of the game's database files: SQLite's write-ahead log, synced at checkpoints only.
//
// Every file in the writable folder runs in WAL journal mode with synchronous NORMAL: a commit
// appends its pages to "<file>-wal" and returns without a disk sync; a checkpoint (SQLite's own,
// when the log grows past its limit, or when the connection closes) syncs the log, copies its
// pages into the file and syncs the file. What that keeps:
//   - a commit survives a crash of the app: its pages are in the log, which the next opening
//     reads (the operating system still holds what the process wrote);
//   - a power cut loses at most the last commits (those not synced yet) and never damages the
//     file: the file itself is written only by a checkpoint, after the log is synced, and
//     SQLite's checksums stop the log's replay at the first frame that did not reach the disk.
// The mode is stored in the file's header. Packaged files are rollback-journal files; their copy
// is switched before it is installed (`switchCopy`), so an install costs no sync beyond its own.
// A file of an older install is switched the first time it is opened (one commit's syncs, once).
// The connections hold SQLite's exclusive lock, so the log's index lives in the process's memory
// and no "-shm" file is made.
//
// Stateless; the connections given are borrowed. GL thread only.
#pragma once

#include <sqlite3.h>

#include <string>

class WriteAheadLog {
 public:
  // Puts an opened, checked connection into WAL mode with synchronous NORMAL; false (logged as
  // a warning: the file stays usable with its rollback journal) when SQLite refuses.
  [[nodiscard]] static bool use(sqlite3* db, const std::string& path);
  // True when the connection's file is in WAL mode.
  [[nodiscard]] static bool isUsedBy(sqlite3* db);
  // Copies every page of the log into the file and empties the log, so that the file alone
  // holds every commit (a file copy, a size check). True when nothing is left in the log (also
  // for a file that is not in WAL mode); false, with SQLite's message in `problem`, otherwise.
  [[nodiscard]] static bool moveIntoFile(sqlite3* db, std::string& problem);
  // Switches a copy nobody uses yet (a partial file before its flush and rename) to WAL mode,
  // without syncs: a copy cut short is never installed. False (logged as a warning) when the
  // file does not start with a database header of a known format version or cannot be written.
  [[nodiscard]] static bool switchCopy(const std::string& path);
  // True when no log beside the file holds pages: none, or an empty one.
  [[nodiscard]] static bool holdsNoPages(const std::string& path);
  // The path of the file's log.
  static std::string pathOf(const std::string& path);
};
