// The weapon strengthening steps (`StrengthenInfo`, one row per weapon and level): the lookup
// of one step.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"

class StrengthenInfo;

class StrengthenDao : public BaseDao {
 public:
  static StrengthenDao* getInstance();

  // The step that leads the weapon to that strengthen level (cached), or null when there is
  // none (the weapon is fully strengthened).
  StrengthenInfo* getStrengthenInfo(int weaponId, int ssLevel);

 private:
  StrengthenDao() = default;
};
