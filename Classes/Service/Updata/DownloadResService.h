// The walk over the extra resource packs: the configuration table `DownloadResInfo` lists the
// packs (in table order), the save table `PlayerDownloadRes` records which ones the player has.
// `checkAllResStatus` has the Java host download the first pack still due into the writable
// folder (`JniService::downloadRes`); the host's report (`downloadFinished`) records it and,
// after a success, starts the next one 0.5 s later, so packs come one after another.
//
// A pack is marked downloaded only after a successful report; a pack without a save row gets a
// row carrying its pack id. A failed report leaves the pack due and ends the walk: the next
// start retries it. A report while no walk is running changes nothing.
//
// Ownership: a reference-counted singleton made on first use; `purgeSharedUpdataService` lets
// it go (a later `getInstance` makes a fresh, idle one). GL thread only (the native's report is
// delivered there).
#pragma once

#include "engine/base/Ref.h"

class DownloadResService : public engine::Ref {
 public:
  static constexpr float kNextDelay = 0.5f;
  // The host's report of a successful download.
  static constexpr int kSucceeded = 1;

  [[nodiscard]] static DownloadResService* getInstance();
  static void purgeSharedUpdataService();

  // True when the pack still needs downloading: it has no save row or its row's status is not
  // 1. False also when its row cannot be read (logged).
  [[nodiscard]] bool checkDownloadResStatus(int packId);
  // Starts the first pack of the list that needs downloading; nothing when none does or a
  // download is already running.
  void checkAllResStatus();
  // Has the host download that pack when it is due and listed, outside the walk: its end is
  // not recorded.
  void setDownloadRes(int packId);
  // The host's report of the running download (1 success, anything else a failure).
  void downloadFinished(int result);
  // The pack being downloaded; 0 when none.
  int getCurrentDownload() const { return current_; }

 private:
  DownloadResService() = default;
  // Marks the pack downloaded in its save row; false when that could not be written (logged).
  [[nodiscard]] bool markDownloaded(int packId);

  int current_ = 0;
};
