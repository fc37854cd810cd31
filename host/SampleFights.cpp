/*
 * Saves the fights first, then reads the records back to set the revenge states, because
 * saveRecordStatus takes a stored record and not a Fight.
 */
#include "SampleFights.h"

#include "Dao/PVPDao.h"
#include "Model/Data/PVPRecord.h"

namespace sample_fights {

namespace {

constexpr const char* kFightIcon = "ui/Weapon/Weapom_Hero_1.png";

}  // namespace

bool write(const std::vector<Fight>& fights) {
  PVPDao* pvp = PVPDao::getInstance();
  for (const Fight& fight : fights) {
    if (!pvp->savePVPRecord(fight.name, fight.power, kFightIcon, fight.skinId, fight.rankChange,
                            fight.isAttack))
      return false;
  }
  for (ModelBase* row : pvp->getPVPRecord()) {
    auto* record = static_cast<PVPRecord*>(row);
    for (const Fight& fight : fights) {
      // Rows are matched by name alone, so a state reaches every returned record with that name.
      if (record->getName() == fight.name && fight.revengeStatus != 0 &&
          !pvp->saveRecordStatus(record, fight.revengeStatus))
        return false;
    }
  }
  return true;
}

}  // namespace sample_fights
