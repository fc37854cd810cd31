// Whether the save file's last session ended with a clean close: a small marker file beside it.
//
// The marker is an empty file, the save file's path followed by ".open", in the writable folder.
// It is put in place when the save file has been opened for writing and removed when its
// connection closes (closing the save, the end of the app, the service's destructor). Found at
// an opening, it says that the process ended while the file was open, possibly in the middle of
// a write: the opening then has SQLite check the file whole (see DataBaseConnections).
//
// Cheap: one empty file made and deleted per session, without disk syncs of its own. Its
// folder entry becomes durable with SQLite's next flush of the folder, which SQLite makes the
// first time it syncs the save file's new write-ahead log, at the session's first checkpoint,
// before the save file itself is written; a marker lost before that guards a session that had
// not written the file (its commits were only in the log, lost with the marker). A removal
// lost to a power cut only costs the next start a whole check. An app the platform ends without
// notice (in the background) leaves the marker too, and its next start checks the file whole.
//
// Stateless; GL thread only, like the database service that uses it.
#pragma once

#include <string>

class SaveOpenMarker {
 public:
  // The marker's path for a database file's path.
  static std::string pathOf(const std::string& dataBasePath);
  // True when the marker is there: the file was opened for writing and never closed since.
  [[nodiscard]] static bool isPresent(const std::string& dataBasePath);
  // Puts the marker in place (a marker there already stays); false, logged, when it cannot.
  [[nodiscard]] static bool place(const std::string& dataBasePath);
  // Removes the marker; one that cannot be removed is logged (the next start checks whole).
  static void remove(const std::string& dataBasePath);
};
