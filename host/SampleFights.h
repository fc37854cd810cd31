// Sample fights of the PVP history, written through the game's own record rule
// (`PVPDao::savePVPRecord`, then `saveRecordStatus` for a revenge state other than 0), for the
// gallery's history screens. Main thread only.
#pragma once

#include <vector>

namespace sample_fights {

// One fight and the revenge state it ends in.
struct Fight {
  const char* name;
  int power;
  int skinId;
  int rankChange;
  int isAttack;
  int revengeStatus;
};

// Writes the fights in their order, each with the same sample icon; false (logged by the rule)
// when one is not saved.
[[nodiscard]] bool write(const std::vector<Fight>& fights);

}  // namespace sample_fights
