// What the two quality-up dialogs show and open alike: the cost of the step (held, needed, the
// price label on the button's child), the messages, the diamond mall of a shortfall (not in the
// builds without one), the mall's market page and the treasure hub's draws (closed draws:
// "not_open3") that their links open.
//
// Stateless; GL thread only.
#pragma once

#include <functional>
#include <string>

#include "Service/Game/QualityStep.h"

namespace engine {
class ControlButton;
class Label;
class Node;
}  // namespace engine

namespace quality_up_views {

void setShown(engine::Node* node, bool visible);
// "%d" held and needed, the price in the button's child of that tag; the button shown.
void showCost(const QualityStep::Cost& cost, engine::Label* held, engine::Label* needed,
              engine::ControlButton* button, int priceTag);
void toast(const std::string& text);
void openDiamondMall();
// Whether the property "playVedio" turns rewarded videos on.
[[nodiscard]] bool videosOn();
// The mall's market page with the close callback.
void openMarket(std::function<void()> closed);
// Whether the wingman draws are open ("isWingmanOpen"); closed, the message "not_open3".
[[nodiscard]] bool wingmanDrawsOpen();
// The treasure hub on the tab, pushed as a scene with the close callback; false when it cannot
// be made.
[[nodiscard]] bool openTreasure(int tab, std::function<void()> closed);

}  // namespace quality_up_views
