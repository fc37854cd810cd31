// Every change of screen goes through here, so that what outlives a scene is looked after at
// each switch (the refresh): the registered scene switch listener takes the news banner off the
// scene being left and carries it on in the next one, and starts or stops the world-boss
// announcement timer by the time of day (`SceneSwitchListener`). The lobby it returns to comes
// from the registered lobby maker (`LobbyMaker`). It also
// places overlays (dialogs, tutorial layers, banners, pop-ups) on the running scene at a fixed
// z-order by their class name, so that a message pop-up always lies above a goods dialog.
//
// Scene switches go to the engine's director, which changes its stack at once and the running
// scene in the next frame. A null scene or layer is ignored (no switch, no refresh).
//
// A plain singleton made on first use and never destroyed; it owns only its z-order table,
// which never changes. GL thread only.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

class SceneManager {
 public:
  [[nodiscard]] static SceneManager* getInstance();

  // The scene an overlay goes on: the running one, else the one about to run (null before any).
  [[nodiscard]] static engine::Scene* overlayScene();
  // The refresh, then the director replaces the running scene by this one.
  void replaceScene(engine::Scene* scene);
  // The refresh, then a new scene holding the layer replaces the running scene.
  void replaceScene(engine::Layer* layer);
  // A new scene holding the layer goes on top of the running one, then the refresh.
  void pushScene(engine::Layer* layer);
  // The director pops the running scene, then the refresh.
  void popScene();
  // Back to the lobby from any depth: the refresh, a new lobby, every scene popped down to the
  // root, and the root replaced by the lobby (the refresh runs once more). One scene is left.
  // Without a lobby (none made, or no maker registered) the scenes stay as they are (logged).
  void returnToMainScene();

  // Adds the node to the running scene (the scene about to run when none runs yet) at the
  // z-order registered for the name, or at the node's own z-order for a name without one, and
  // places it at the position. Logged and ignored without a node or a scene.
  void addNodeToScene(const std::string& name, engine::Node* node, const engine::Vec2& position);

  // The fixed z-order of an overlay name; false when the name has none.
  [[nodiscard]] bool findZOrder(const std::string& name, int& zOrder) const;

 private:
  SceneManager();
  // What every switch does for the news banner and the world-boss announcement: tells the
  // scene switch listener.
  static void refresh();

  std::unordered_map<std::string, int> zOrders_;
};
