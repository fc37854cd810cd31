// File operations on the database files: copies that never leave a partial file in place, the
// backup beside the save file, and installing a packaged database into the writable folder
// (only a packaged file that is a usable database is ever installed).
//
// Every copy writes "<destination>.part" in the destination's folder, flushes it to the disk and
// renames it over the destination, so a copy cut short (a read or write error, a full disk, the
// process killed) leaves the destination as it was: the old file or no file, never a truncated
// one. A leftover ".part" file is overwritten by the next copy. Failures answer false (or -1)
// with a log line.
//
// A copy's rename is made durable by flushing the folder, except for an install that the
// caller declares `FolderSync::DEFERRED`: one into a place that holds no file worth keeping,
// where a rename lost to a power cut only means the file is installed again at the next start.
// Such a rename becomes durable with the next flush of the folder; SQLite flushes it when it
// first syncs the file's new write-ahead log, at the first checkpoint, before the file itself is
// written. A power cut before that loses the install together with the commits since, which the
// write-ahead log would have lost as well (see WriteAheadLog).
//
// Stateless; GL thread only, like the database service that uses it.
#pragma once

#include <string>
#include <vector>

class DataBaseFiles {
 public:
  enum class FolderSync { AT_ONCE, DEFERRED };

  // The full path of a database file in the writable folder.
  static std::string writablePathOf(const std::string& fileName);
  // The path of a file's backup: the path followed by ".backup".
  static std::string backupPathOf(const std::string& path);

  [[nodiscard]] static bool exists(const std::string& path);
  // True for a regular file of 0 bytes.
  [[nodiscard]] static bool isEmpty(const std::string& path);
  // True when both files exist and hold the same bytes.
  [[nodiscard]] static bool sameContent(const std::string& first, const std::string& second);
  // The same for two database files, apart from the header's stamps that a switch of the
  // journal mode rewrites (the format versions, the change counter, the library version): true
  // when both hold the same tables and rows, page for page.
  [[nodiscard]] static bool sameDataBaseContent(const std::string& first,
                                                const std::string& second);

  // Copies byte for byte; logs the source, "copyFile to ", the destination and "shibai" on
  // failure.
  [[nodiscard]] static bool copyFile(const std::string& source, const std::string& destination);
  // Copies like copyFile and answers the number of bytes written, or -1 on failure.
  static long copyFileCountingBytes(const std::string& source, const std::string& destination);

  // The packaged file of that name, found through the engine's search paths ("" when missing).
  static std::string packagedPathOf(const std::string& fileName);
  // Copies the packaged file of that name to the destination when it is a usable database
  // (not empty, whole and intact; a file whose bytes match the fingerprint the build recorded
  // beside it is known to be, see DataBaseFingerprint), the copy switched to the write-ahead log
  // before it is flushed (WriteAheadLog::switchCopy); the number of bytes written, or -1 with the
  // reason in `problem` when the packaged file is missing or unusable or the copy failed (only the
  // failed copy is logged here).
  static long installPackaged(const std::string& fileName, const std::string& destination,
                              FolderSync folderSync, std::string& problem);
  // One install of several made together.
  struct PackagedInstall {
    std::string fileName;
    std::string destination;
    // Set by the install: the bytes written, or -1 with the reason in `problem`.
    long copied = -1;
    std::string problem;
  };
  // Installs each like installPackaged, the copies flushed to the disk together (FlushTogether):
  // one journal commit of the file system for all of them instead of one each.
  static void installPackagedTogether(std::vector<PackagedInstall>& installs,
                                      FolderSync folderSync);
  // Flushes the folder of the path, making the renames and deletions in it durable.
  static void syncFolderOf(const std::string& path);

  // Deletes a database file together with SQLite's side files (rollback journal, write-ahead
  // log). True when the database file itself is gone afterwards.
  [[nodiscard]] static bool removeDataBaseFile(const std::string& path);
  // Deletes only SQLite's side files of a database path: a journal left by an interrupted
  // write belongs to the file it was written for and must not be replayed into a file that
  // replaced it.
  static void removeSideFiles(const std::string& path);
};
