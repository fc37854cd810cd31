// The player's lifelong achievements (the save table "PlayerAchievement", one row per
// `AchievementInfo`, made on first use when the table is empty). Achievements advance by type
// codes raised all over the game (`checkAchievement`): a code above 100000 (a normal stage
// won, 100000 + chapter x 100 + stage) belongs to the chain key code / 100, any other code is
// its own key. The Dao creates the rows, indexes them and advances them.
//
// Row states ("isget"): 1 in progress, 0 reached and claimable, 2 claimed. Rows that advance are
// queued and written by the commit of `checkAchievement` (unless the tutorial holds the write
// queue: the tutorial saves at its own steps). The rows made at first use are written in one
// transaction; when it fails they are not there and are made again at the next start.
//
// Ownership: the index holds one reference on each row it lists; those rows are the objects
// later updates change. Singleton made on first use, never released. GL thread only.
#pragma once

#include <unordered_map>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerAchievement;

class PlayerAchievementDao : public BaseDao {
 public:
  static PlayerAchievementDao* getInstance();

  // The chain key of a type code.
  static int keyOf(int code);

  // Advances every row whose type is exactly the code; with `commit` (unless the tutorial
  // holds the write queue) writes the queued rows; then posts "update_achievement" (without an
  // object when the first step of a chain was just reached, else with the code). Nothing for a code
  // without rows.
  void checkAchievement(int code, bool commit);
  // Advances one row; true only when it has just been reached.
  bool updateAchievement(PlayerAchievement* row);
  // The rows of a chain key, or null.
  const ModelArray* findAchievementInfoByType(int key) const;

 private:
  PlayerAchievementDao();

  void createRows();
  void buildIndex();
  // The value a row of a "held amount" type compares with: gold (14), diamonds (15), the
  // endless count (4).
  static int heldAmount(int type);

  std::unordered_map<int, ModelArray> index_;
};
