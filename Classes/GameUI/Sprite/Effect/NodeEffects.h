// Small visual effects any screen can put on a node:
// - `showUpgradeEffect`: a burst of the five pictures of the resource key "UPGRADEEFFECT"
//   (its pattern filled with 1 to 5), 0.1 s each, at (0, half the picture's height − 70) on
//   the node; the burst removes itself after its last picture;
// - `runBlinkAction`: the node fades in over 1 s and out over 1 s, forever;
// - `showAddHurtTips`: kept for its callers; shows nothing.
// GL thread only.
#pragma once

namespace engine {
class Node;
}

namespace effect {

constexpr int kUpgradeFrames = 5;
constexpr float kUpgradeFrameSeconds = 0.1f;
constexpr float kUpgradeDrop = 70.0f;
constexpr float kBlinkSeconds = 1.0f;

void showUpgradeEffect(engine::Node* node);
void runBlinkAction(engine::Node* node);
void showAddHurtTips(engine::Node* node, int value, int number);

}  // namespace effect
