// The base of every modal dialog: a screen (CCBLayer) with a touch barrier, show and hide, a
// one-time fit to the screen and the tap-outside test.
//
// The barrier is a single-touch listener made at initialisation and registered only by `show`
// (through `initListener`), which first removes every listener of the dialog, the back-key
// listener included: a shown dialog takes every touch that begins while it is registered
// (its own buttons get theirs first) and no longer hears the back key. `hide` removes them all.
// The dialog is not sized by its initialisation; its size comes from its screen file.
//
// Fit: the first time the dialog enters a scene (while the adjust flag is set) its child with
// tag 1 (the panel) gets the small-screen factors and its child with tag 2, when it is a colour
// layer (the dimmer), the big-screen factors.
//
// Tap outside: `trackTapOutside` in a dialog's touch-began and `isTapOutside` in its
// touch-ended tell whether a touch began and ended outside its panel, which closes the dialog.
//
// Ownership: the dialog holds one reference to its touch listener. GL thread only.
#pragma once

#include "GameUI/Layer/CCBLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {
class Touch;
}  // namespace engine

class DialogLayer : public CCBLayer {
 public:
  static constexpr int kPanelTag = 1;
  static constexpr int kDimmerTag = 2;

  // Makes the touch barrier; the layer is not sized here.
  [[nodiscard]] bool init() override;

  // `initListener`, then visible (no `updateUI`).
  void show() override;
  // Invisible, then `removeListener`.
  virtual void hide();
  [[nodiscard]] virtual bool getAdjust() const { return adjust_; }
  virtual void setAdjust(bool adjust) { adjust_ = adjust; }

  // Removes every listener of the dialog and registers the touch barrier.
  void initListener();
  // Removes every listener of the dialog.
  void removeListener();

  // True when the point (world space) lies outside the node's box, taken in world space with
  // its width and height multiplied by the small-screen factors; false for no node.
  [[nodiscard]] static bool clickCloseNode(engine::Node* node, const engine::Vec2& point);

  void onEnter() override;
  void onExit() override;
  [[nodiscard]] virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

 protected:
  DialogLayer() = default;

  // For the touch-began of dialogs that close on a tap outside their panel: remembers whether
  // the touch began outside the panel and answers true (the dialog takes the touch).
  [[nodiscard]] bool trackTapOutside(engine::Node* panel, engine::Touch* touch);
  // For their touch-ended: true when the touch began and ended outside the panel.
  [[nodiscard]] bool isTapOutside(engine::Node* panel, engine::Touch* touch) const;

 private:
  void fitToScreen();

  bool adjust_ = true;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  bool beganOutside_ = false;
};
