// The player's lifelong achievements (the save table "PlayerAchievement", one row per
// `AchievementInfo`, made on first use when the table is empty). Achievements advance by type
// codes raised all over the game (`checkAchievement`): a code above 100000 (a normal stage
// won, 100000 + chapter x 100 + stage) belongs to the chain key code / 100, any other code is
// its own key. The Dao creates the rows, indexes them and advances them.
//
// Row states ("isget"): 1 in progress, 0 reached and claimable, 2 claimed. The PVP place type
// (10) is reached at a place at or better than (not above) its target. Rows that advance are
// queued and written by the commit of `checkAchievement` (unless the tutorial holds the write
// queue: the tutorial saves at its own steps). The rows made at first use are written in one
// transaction; when it fails they are not there and are made again at the next start.
//
// Ownership: the index holds one reference on each row it lists; those rows are the objects
// later updates change. Singleton made on first use, never released. GL thread only.
#pragma once

#include <map>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class AchievementInfo;
class PlayerAchievement;

class PlayerAchievementDao : public BaseDao {
 public:
  [[nodiscard]] static PlayerAchievementDao* getInstance();

  // The chain key of a type code.
  static int keyOf(int code);

  // Every row, read from the save.
  ModelArray findAll();
  // Every achievement in id order.
  ModelArray findAllAchievementInfo();
  // The achievement (a record with id -1 when missing).
  [[nodiscard]] AchievementInfo* findAchievementInfoById(int id);

  // Advances every row whose type is exactly the code; with `commit` (unless the tutorial
  // holds the write queue) writes the queued rows; then posts "update_achievement" (without an
  // object when the first step of a chain was just reached, else with the code). Nothing for a code
  // without rows.
  void checkAchievement(int code, bool commit);
  // Advances one row; true only when it has just been reached.
  [[nodiscard]] bool updateAchievement(PlayerAchievement* row);
  // The rows of a chain key, or null.
  [[nodiscard]] const ModelArray* findAchievementInfoByType(int key) const;

  // The number of rows reached or claimed, and whether any row is claimable (the red dot);
  // both count the rows in memory, so progress still queued for a commit counts.
  int getCompleteAchievementNum() const;
  [[nodiscard]] bool isAchievementCanReward() const;
  // One row of each chain, chains by ascending key: its first claimable row, else its first row
  // in progress, else (all claimed) its last row. First-step rows in progress come after all
  // the others.
  ModelArray getShowAchievement() const;

 private:
  PlayerAchievementDao();

  void createRows();
  void buildIndex();
  // The value a row of a "held amount" type compares with: gold (14), diamonds (15), the
  // endless count (4).
  static int heldAmount(int type);
  // The row a chain shows; the chain is not empty.
  [[nodiscard]] static PlayerAchievement* shownRowOf(const ModelArray& chain);
  // Counts the rows whose state passes the test.
  int countRows(bool (*passes)(int isget)) const;

  // Chain key to its rows in table order; keys ascend, as the show list orders the chains.
  std::map<int, ModelArray> index_;
};
