// The push button: a nine-patch background and a title per state (normal, highlighted,
// disabled, selected; a state without its own falls back to normal), sized to the preferred
// size or else to fit title and background. Handlers per control event as Control has them.
//
// A touch: the button claims a touch that begins inside it while it is enabled, visible and
// running, and only while the process-wide push-down flag is set; claiming clears the flag,
// so only one button is pressed at a time. It is highlighted (and zoomed to 1.1 when zoom on
// touch down is on) while the touch stays inside, sends TOUCH_DOWN, DRAG_ENTER / DRAG_INSIDE /
// DRAG_EXIT / DRAG_OUTSIDE while it moves, and at the end sets the flag again and sends
// TOUCH_UP_INSIDE or TOUCH_UP_OUTSIDE (TOUCH_CANCEL for a cancelled touch). `resetPushDown`
// sets the flag again from outside; a button that leaves the scene or dies while it holds the
// flag sets it again too, so a screen closed under a finger cannot block every button.
//
// Scroll-view link: a button given the scroll view that holds it claims a touch only inside
// that view's box, and a touch that went more than ScrollView::kTouchMoveThreshold points from
// where it began ends in TOUCH_CANCEL instead of a press (the drag scrolled the list). Cells
// of scrolled lists set the link and turn swallowing off (`setSwallowTouches(false)`), so the
// view still receives the drag.
//
// Ownership: the button retains its backgrounds and title label (its children); the scroll
// view is not retained. GL thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/ui/Control.h"

namespace engine {

class Label;
class Scale9Sprite;
class ScrollView;
class SpriteFrame;

class ControlButton : public Control {
 public:
  static constexpr float kZoomScale = 1.1f;

  static ControlButton* create();
  static ControlButton* create(Scale9Sprite* background);
  static ControlButton* create(Label* title, Scale9Sprite* background);
  static ControlButton* create(const std::string& title, const std::string& fontName,
                               float fontSize);

  // The process-wide push-down flag: set means a button may claim a touch.
  static bool isPushDownReady();
  static void resetPushDown();

  ~ControlButton() override;
  bool init() override;
  bool initWithLabelAndBackground(Label* title, Scale9Sprite* background);

  void setTitleForState(const std::string& title, State state);
  std::string getTitleForState(State state) const;
  void setTitleColorForState(const Color3B& color, State state);
  Color3B getTitleColorForState(State state) const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  void setTitleFontName(const std::string& fontName);
  Label* getTitleLabel() const { return titleLabel_.get(); }
  std::string getCurrentTitle() const { return getTitleForState(getState()); }

  void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
  void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
  Scale9Sprite* getBackgroundSpriteForState(State state) const;
  // The background shown now.
  Scale9Sprite* getBackgroundSprite() const;

  // A size of zero lets the button fit its title and background.
  void setPreferredSize(const Size& size);
  const Size& getPreferredSize() const { return preferredSize_; }
  void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
  bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
  void setMargins(float horizontal, float vertical);

  void setScrollView(ScrollView* view);
  ScrollView* getScrollView() const;

  void setHighlighted(bool highlighted) override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void onExit() override;

 protected:
  ControlButton() = default;
  void needsLayout() override;

 private:
  void releasePushDown();
  bool acceptsTouchAt(const Vec2& worldPoint) const;

  RefPtr<Label> titleLabel_;
  std::map<State, std::string> titles_;
  std::map<State, Color3B> titleColors_;
  std::map<State, RefPtr<Scale9Sprite>> backgrounds_;
  Size preferredSize_;
  float marginH_ = 12.0f;
  float marginV_ = 8.0f;
  bool zoomOnTouchDown_ = true;
  bool holdsPushDown_ = false;
  bool movedFar_ = false;
  Vec2 touchStart_;
  std::uint64_t scrollViewSerial_ = 0;
};

}  // namespace engine
