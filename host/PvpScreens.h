// The host's way to the PVP screens that a new save does not reach by taps, for the gallery's
// names:
//   PvpSetUp              no screen: the arena opened as the win of stage 2-5 opens it (the
//                         lobby's arena button loses its lock at once), and sample fights
//                         written into the PVP history through the game's own record rule: a
//                         won and a lost attack, a defence that cost places with its revenge
//                         open, one whose revenge was started, an avenged one and a held one;
//   BattleChallengeLayer  the arena, pushed as a scene as the lobby's battle button pushes it
//                         once the arena is open (a new save keeps it locked);
//   PVPLayer              the three-opponent screen, pushed as a scene (no game screen opens
//                         it);
//   RankCells             a list of ranking rows over the running scene: the top three of the
//                         arena's ladder, the gap row and the player's own row at its place.
// Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

namespace pvp_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Opens the screen of that name: pushes a scene, or leaves the list in `overlay`. False when
// it could not be made (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay);

}  // namespace pvp_screens
