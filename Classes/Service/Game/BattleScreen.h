// What the battle controller asks of the battle screen while the screen sets itself up: its
// level map, and the places of the joystick and the minimap. The screen (GameUI) implements it,
// so the controller reaches the screen without seeing the screen layer.
//
// The screen outlives the calls it is handed to. GL thread only.
#pragma once

namespace engine {
class Node;
class TMXTiledMap;
}  // namespace engine

class BattleScreen {
 public:
  // The level map the screen shows, or null when it could not be read.
  virtual engine::TMXTiledMap* getFrontGround() const = 0;
  // The joystick and the minimap; the screen holds each until its file is loaded.
  virtual void addLeftHand(engine::Node* node) = 0;
  virtual void addMiniMap(engine::Node* node) = 0;

 protected:
  ~BattleScreen() = default;
};
