// The dialogs the arena and the three-opponent screen open over the running scene, each with
// the click sound: the fight history (`EndlessRewardDialog` kind 1, named
// "EndlessRewardDialog"), the arena's rules (`RuleDialog` kind 1, "RuleDialog") and the PVP
// ranking (`RankDialog` kind 2, "RankDialog"). A dialog that cannot be read opens nothing
// (logged where it is read).
//
// Stateless; GL thread only.
#pragma once

namespace pvp_screen_buttons {

void openHistory();
void openRules();
void openRanking();

}  // namespace pvp_screen_buttons
