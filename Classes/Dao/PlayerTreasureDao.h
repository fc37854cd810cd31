// The treasure-box slots of the save table `PlayerTreasure` (a box 810 to 813 per slot, 0 an
// empty slot; a slot is usable from its "vipLevel" on): placing a granted box.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerTreasureDao : public BaseDao {
 public:
  static PlayerTreasureDao* getInstance();

  // Every slot row, in table order.
  ModelArray getAllPlayerTreasure();
  // Puts the box in the first empty slot usable at the player's VIP level and writes it at
  // once; false when no such slot exists (or the write fails).
  bool addTreasure(int box);

 private:
  PlayerTreasureDao() = default;
};
