// What the reward and rules buttons of both endless hubs open: the endless reward table
// (`EndlessRewardDialog` kind 0) and the endless rules (`RuleDialog` kind 3), each over the
// running scene under its overlay name at (0, 0), after the button sound. Nothing opens when a
// dialog's file cannot be read (logged by its maker).
//
// Stateless. GL thread only.
#pragma once

namespace EndlessHubButtons {

void openRewards();
void openRules();

}  // namespace EndlessHubButtons
