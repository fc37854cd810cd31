// The opponent record of a ladder row offered for a challenge: built from the row's power
// score (`PVPDao::getPVPDataByPower`), with the row's skin, the place the candidate list gave
// it and the row itself. Shared by the arena's cells and the three-opponent screen.
//
// Stateless; GL thread only.
#pragma once

class PVPDataObj;
class Rank;

namespace pvp_opponent {

// A new record for the row (autoreleased); null for a null row or when none can be built
// (logged).
[[nodiscard]] PVPDataObj* forRow(Rank* row);
// Whether a free challenge is left today; otherwise the "no_pvp_num" message is shown.
[[nodiscard]] bool canChallenge();

}  // namespace pvp_opponent
