// The claim of one reached achievement step: its state becomes claimed (2) and its rewards
// are granted in one save step, so a refused save leaves the step claimable and grants
// nothing.
//
// Stateless; GL thread only.
#pragma once

#include <map>

class PlayerAchievement;

namespace achievement_claim {

// The goods granted by the claim (ids to summed counts, as the goods dialog shows them), or
// nothing: false (logged) when the step is not claimable or the save refuses the claim.
[[nodiscard]] bool claim(PlayerAchievement* row, std::map<int, int>& granted);

}  // namespace achievement_claim
