// What the battle controller asks of the battle screen's minimap: the node the pins of the
// actors and the terrain's markers go on, the pins put on and taken off, and the scroll that
// follows the camera every movement step. The minimap (GameUI) implements it, so the
// controller reaches it without seeing the screen layer.
//
// The minimap outlives the calls it is handed. GL thread only.
#pragma once

namespace engine {
class Node;
}  // namespace engine

class BattleMinimap {
 public:
  // The node that holds the pins, in minimap units (map units scaled down).
  [[nodiscard]] virtual engine::Node* getPinLayer() const = 0;
  // Puts a pin on the minimap; null is ignored.
  virtual void addNode(engine::Node* pin) = 0;
  // Takes a pin off the minimap; null or a node the minimap does not hold is ignored.
  virtual void removeNode(engine::Node* pin) = 0;
  // Scrolls the pins after the camera's view over the map.
  virtual void move(float dt) = 0;

 protected:
  ~BattleMinimap() = default;
};
