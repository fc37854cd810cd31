// The VIP rules: the VIP level derived from the total the player has paid (the save key
// "BuyCount").
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"

class VipDao : public BaseDao {
 public:
  static VipDao* getInstance();

  // The highest `VipInfo` "viplvl" whose need (needCN for language 1, else needEN) is at most
  // "BuyCount"; 0 when none qualifies.
  int findMyVipLevel();

 private:
  VipDao() = default;
};
