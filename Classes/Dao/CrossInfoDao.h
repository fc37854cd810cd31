// The stage configuration lookups: `CrossInfo` rows by chapter, stage and sub-stage, the
// triggers a stage registers, and the stages' maps (`CrossmapInfo`, the first map of a stage
// has id = stage id x 10). Reads go through the record cache.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <vector>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class CrossInfo;
class CrossmapInfo;
class TriggerInfo;

class CrossInfoDao : public BaseDao {
 public:
  [[nodiscard]] static CrossInfoDao* getInstance();

  // The stage (chapter b, stage m, sub-stage s), or null.
  [[nodiscard]] CrossInfo* findByb_m_sCross(int b, int m, int s);
  // Every sub-stage row of the stage.
  ModelArray findByb_m(int b, int m);
  // The configuration of the most recently opened stage, or null when none is open.
  [[nodiscard]] CrossInfo* findByCInfo();
  // The stage's win, lose and goal triggers, then the TriggerInfo row 310101 that every stage
  // registers (cached lookup; a fresh record with id -1, logged, when that row cannot be read).
  // Never null entries.
  std::vector<TriggerInfo*> getTiggers(const CrossInfo& stage);
  // The map record of that id; a record with id -1 when absent, null when unreadable.
  [[nodiscard]] CrossmapInfo* findCrossmapInfoByID(int id);
  // The map record of that id, or null when it is absent or unreadable.
  [[nodiscard]] CrossmapInfo* findExistingCrossmapInfo(int id);

 private:
  CrossInfoDao() = default;
};
