// The host's way to the share cards and the world boss screen, which the sample game reaches no
// other way yet, for the gallery's names:
//   ShareEndlessLayer     the endless score card (score 4321);
//   SharePVPLayer         the arena card (the player's name, from place 120 to place 87);
//   ShareUpPowerLayer     the power-rise card (place 56 to 31);
//   ShareVictoryLayer     the victory card of stage 1-3;
//   ShareWorldBossLayer   the world-boss card with the player's place;
//   WorldBossLayer        the world boss screen the lobby's world-boss cell opens
//                         (`WorldBossLayer::addLayerWithNet`: pushed while the boss is announced
//                         or open, "NETERROR" otherwise);
//   GiftShareDialog       the chapter gift offer of chapter 1, as the map's gift button opens it;
//   ReturnDialog          the returning-player dialog on its first tab, the programme opened
//                         the game's way for a player away for three days and five hours.
// The cards are answered for the gallery to show over the running scene. Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

namespace task_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Opens the screen of that name: runs the world-boss entry, or leaves the card or dialog in
// `overlay`.
// False when the card could not be made (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay);

}  // namespace task_screens
