// The base of every screen, embedded cell and top bar: a layer loaded from its screen file
// (through SceneFactory, as the screen layer it reads) that keeps the file's animation manager, a
// close callback, a click guard, the back key, a push-button touch tracker and a map from member
// names to the bound nodes (the tutorial finds its targets there).
//
// Every layer carries the tag 5000. At construction it registers a keyboard listener for
// itself; the back key (code 6) opens the quit dialog unless one is shown, a tutorial runs or
// a battle runs (then the battle pauses). A key event reaches every layer of the running
// scene, so one press reaches the screen, its cells and bars and any dialog not yet shown; the
// first opens the dialog, the others find it and stop.
//
// Screens are written on `Screen` (Screen.h), which reads the file and binds the members and
// handlers the screen lists in its tables.
//
// Ownership: reference counted like every node. The layer holds one reference to its
// animation manager. The name-to-node map holds none: each bound member is held by its own
// `engine::RefPtr` field, and `releaseCCBNode` lets go of every bound member and empties the
// map's entries. The close callback runs exactly once, when the layer object is destroyed.
// GL thread only.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "Util/ScreenLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventKeyboard.h"
#include "engine/ui/Control.h"

namespace engine {
class CCBAnimationManager;
class Event;
class ParticleSystemQuad;
}  // namespace engine

class CCBLayer : public ScreenLayer {
 public:
  static constexpr int kBackKey = 6;
  // The node name of the quit dialog on the running scene.
  static constexpr const char* kExitDialogName = "exitDialog";
  // The usual delay of `setClickEnable` after a click.
  static constexpr float kClickDelay = 0.1f;

  enum ControlTouchStatus { kTouchIdle = 0, kTouchPressed = 1, kTouchClicked = 2, kTouchLeft = 3 };

  ~CCBLayer() override;

  virtual std::string getLayerName() const { return layerName_; }
  // `updateUI`, then visible.
  virtual void show();
  // Refreshes the screen from the game's state; screens that refresh on show override it.
  virtual void updateUI() {}

  // Holds the manager (one reference) and lets go of the one held before.
  void setCCBAnimationManager(engine::CCBAnimationManager* manager) override;
  // The stored manager, else the one the screen reader left in the user object.
  [[nodiscard]] engine::CCBAnimationManager* getCCBAnimationManager() const;

  // Replaces the close callback; the one before is dropped without running. The callback runs
  // once, when the layer is destroyed (or earlier, through `runCloseCallback`).
  void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }

  // Click guard of the click handlers: `beginClick` answers false while the guard is set,
  // otherwise sets it and answers true; the handler then does its work and calls
  // `setClickEnable`, which clears the guard after the delay.
  [[nodiscard]] bool beginClick();
  void setClickEnable(float seconds);
  void delayEnableClick(float elapsed);
  [[nodiscard]] bool isClickGuarded() const { return clickGuard_; }
  void setClickGuarded(bool guarded) { clickGuard_ = guarded; }

  // Tracks a push button for its handler: true only for the touch-up-inside that completes a
  // click; afterwards the layer refuses further clicks (unless keepUnlocked) until it enters or
  // leaves the scene again.
  [[nodiscard]] bool getControlTouchStauts(engine::Ref* sender, engine::Control::EventType event,
                                           bool keepUnlocked);
  int getControlTouchStatus() const { return controlStatus_; }

  // Takes the layer off its parent (with clean-up) for a handler of its own that closes it: the
  // layer lives on until the end of the frame, so the handler may finish.
  void removeSelf();

  // Restarts a particle system read from a screen file in its place; nothing for null.
  static void resetParticles(engine::ParticleSystemQuad* particles);

  // The map of bound members, where the tutorial finds its targets. `pushNodeToMap` takes no
  // reference: it is for nodes the layer keeps alive otherwise (a member field, a child).
  void pushNodeToMap(const std::string& name, engine::Node* node);
  // The node bound under the name; null (logged) when there is none.
  [[nodiscard]] engine::Node* getNodeFromMap(const std::string& name) const override;
  // Lets go of every bound member and empties the map's entries (the keys stay); a second call
  // changes nothing.
  void releaseCCBNode();

  void onEnter() override;
  void onExit() override;
  virtual void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);

 protected:
  // Runs the close callback now, once, and lets go of what it holds.
  void runCloseCallback();

  CCBLayer();

  // The enter and exit work of the engine layer alone (dialogs skip the screen's own).
  void enterAsLayer() { engine::Layer::onEnter(); }
  void exitAsLayer() { engine::Layer::onExit(); }

  // Lets go of the members bound from the screen file (`releaseCCBNode`); the screen base
  // empties its member fields.
  virtual void releaseBoundMembers() {}
  // The log line of a member whose node in the screen file is of another kind.
  void logWrongKind(const char* memberName, const engine::Node* node) const;

 private:
  static void openExitDialog();

  std::string layerName_;
  engine::RefPtr<engine::CCBAnimationManager> animationManager_;
  std::function<void()> closeCallback_;
  bool clickGuard_ = false;
  int controlStatus_ = kTouchIdle;
  bool controlLock_ = false;
  engine::Ref* trackedControl_ = nullptr;
  std::unordered_map<std::string, engine::Node*> nodeMap_;
};
