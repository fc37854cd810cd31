// The world boss's rules over the save: the start announcement that every scene switch
// checks. Its message switch starts off and nothing in the game turns it on
// (`openWorldBossMessage` does nothing), so the announcement timer is never scheduled and the
// three calls below change nothing.
//
// Singleton made on first use, never destroyed. GL thread only.
#pragma once

#include "Dao/BaseDao.h"

class WorldBossDao : public BaseDao {
 public:
  static WorldBossDao* getInstance();

  // Called at every scene switch; the switch is off, so no timer is started.
  void checkWorldBossMessage() {}
  void openWorldBossMessage() {}
  // Turns the switch off (it is never on).
  void closeWorldBossMessage() {}

 private:
  WorldBossDao() = default;
};
