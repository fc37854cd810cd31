/*
 * Looks up weapon strengthening steps and works out how far stones fuse upward. getStrengthenVo
 * walks the fusion table one level at a time, and fusionStep decides at each level whether the
 * stones in hand allow another step. Nothing is written and no state is kept between calls.
 */
#include "Dao/StrengthenDao.h"

#include <cstdint>

#include "Model/Config/StrengthenInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/StoneComposeInfoFinder.h"

StrengthenDao* StrengthenDao::getInstance() {
  static StrengthenDao* instance = new StrengthenDao();
  return instance;
}

StrengthenInfo* StrengthenDao::getStrengthenInfo(int weaponId, int ssLevel) {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      StrengthenInfo::CLAZZ, "SELECT * FROM StrengthenInfo WHERE weaponId = ? AND ssLevel = ?",
      {std::int64_t{weaponId}, std::int64_t{ssLevel}}, true);
  return rows.empty() ? nullptr : static_cast<StrengthenInfo*>(rows.at(0));
}

int StrengthenDao::getStrengthenAtt(int weaponId, int ssLevel) {
  const StrengthenInfo* step = getStrengthenInfo(weaponId, ssLevel);
  return step ? step->getSSAtt() : 0;
}

ModelArray StrengthenDao::getStoneComposeInfoList() {
  return DataBaseService::getInstance()->findByPropetries(
      StoneComposeInfo::CLAZZ, "SELECT * FROM StoneComposeInfo WHERE id != 0", true);
}

StoneComposeInfo* StrengthenDao::getStoneComposeInfo(int id) {
  return StoneComposeInfoFinder::byId(id).recordOrBlank();
}

StoneComposeInfo* StrengthenDao::fusionStep(int level, int count) {
  if (level < 0)
    return nullptr;  // row 0 is not a fusion step
  StoneComposeInfo* step = StoneComposeInfoFinder::byId(level + 1).record();
  // A row that asks for no stones is no step: it would make stones out of nothing (and
  // divide by zero).
  if (!step || step->getNumber() <= 0 || count < step->getNumber())
    return nullptr;
  return step;
}

// Each step keeps whole stones only. If every step needs 3, then 10 stones of level 0 make 3 of
// level 1 and those make 1 of level 2, where the chain ends with (2, 1); the odd stone of the
// first step is not counted.
StrengthenVo StrengthenDao::getStrengthenVo(int count, int level) {
  StrengthenVo reach(level, 0);
  int stones = count;
  while (StoneComposeInfo* step = fusionStep(reach.level, stones)) {
    reach.level += 1;
    reach.count = stones / step->getNumber();
    stones = reach.count;
    // Tested after the level has risen, so a chain from level 2 still reaches 3 and stops there,
    // and a higher start gets one step at most.
    if (reach.level > kLastLevelThatFusesOn)
      break;
  }
  // Level 0 here means that no step was made, as each step raises the level and none starts below
  // 0.
  if (reach.level == 0)
    reach.count = count;
  return reach;
}
