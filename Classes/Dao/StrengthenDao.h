// The weapon strengthening steps (`StrengthenInfo`, one row per weapon and level) and the stone
// fusion table (`StoneComposeInfo`: row k turns `number` stones of level k - 1 into one of
// level k; stone level L is goods 501 + L; row 0 is not a fusion step).
//
// Reads only; the rows answered are the record cache's. Singleton made on first use, never
// released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"
#include "Model/Data/StrengthenVo.h"

class StoneComposeInfo;
class StrengthenInfo;

class StrengthenDao : public BaseDao {
 public:
  // A fusion chain goes on only while the level reached is at most this one.
  static constexpr int kLastLevelThatFusesOn = 2;

  [[nodiscard]] static StrengthenDao* getInstance();

  // The step that leads the weapon to that strengthen level (cached), or null when there is
  // none (the weapon is fully strengthened).
  [[nodiscard]] StrengthenInfo* getStrengthenInfo(int weaponId, int ssLevel);
  // That step's attack value; 0 without a step.
  int getStrengthenAtt(int weaponId, int ssLevel);

  // Every fusion step (the rows other than 0), in table order (cached).
  ModelArray getStoneComposeInfoList();
  // The row of that stone level (cached): a record with id -1 when there is none, null when
  // the configuration cannot be read.
  [[nodiscard]] StoneComposeInfo* getStoneComposeInfo(int id);

  // How far `count` stones of `level` fuse upward: one step after another, the level rises
  // by one while its row exists, needs at least 1 stone and the stones in hand cover it, the
  // count becoming count / number; the chain goes on only from a level of at most
  // kLastLevelThatFusesOn. Answers (level reached, stones of it); without any fusion
  // (level, count) from level 0 and (level, 0) from a higher level.
  StrengthenVo getStrengthenVo(int count, int level);

 private:
  StrengthenDao() = default;

  // The row of the next level when `count` stones make at least one stone of it, else null.
  [[nodiscard]] StoneComposeInfo* fusionStep(int level, int count);
};
