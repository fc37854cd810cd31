// The downloadable resource packs: the configuration table `DownloadResInfo` (one row per pack,
// its address in "url") and the save table `PlayerDownloadRes` (one row per pack fetched,
// "resid" the pack's id, "status" 1 once downloaded), which the download service reads and
// writes.
//
// Stateless singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class DownloadResInfo;
class PlayerDownloadRes;

class DownloadResDao : public BaseDao {
 public:
  [[nodiscard]] static DownloadResDao* getInstance();

  // The save row of the pack, read past the record cache: a record with id -1 when there is
  // none (the download service fills it in and writes it), null when the read failed.
  [[nodiscard]] PlayerDownloadRes* getPlayerDownloadRes(int resId);
  // The pack of that id: a record with id -1 when there is none, null when the read failed.
  [[nodiscard]] DownloadResInfo* getDownloadResInfo(int id);
  // Every save row, by id.
  ModelArray getPlayerDownloadResList();
  // Every pack, by id.
  ModelArray getDownloadResInfoList();
  // Writes the row (inserted when it has no row yet); `now` writes at once, otherwise at the
  // next commit. False when the write failed.
  [[nodiscard]] bool updaterDownloadRes(PlayerDownloadRes* row, bool now);

 private:
  DownloadResDao() = default;
};
