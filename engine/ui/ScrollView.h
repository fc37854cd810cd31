// A window onto a larger container that a drag moves.
//
// Sizes: the view size is the scroll view's own content size (its box on screen); the
// container (a child made by the view unless one is given) holds the scrolled nodes, and its
// content size is the scrollable area. Add scrolled nodes to `getContainer()`. The content
// offset is the container's position: (0, 0) shows the container's lower-left corner at the
// view's lower-left corner; offsets run from `minContainerOffset` (the container's far end in
// view) to `maxContainerOffset` (0, 0).
//
// Touches: a one-by-one listener (scene-graph priority, swallowing) claims touches that begin
// inside the view's box while the view is visible and touch-enabled. Every move shifts the
// container along the view's direction; without bouncing the offset stays within its bounds,
// with bouncing it may overshoot and is put back within them when the touch ends. A touch that
// has gone more than `kTouchMoveThreshold` points from where it began counts as moved
// (`isTouchMoved`), which tells cells and buttons that it was a drag, not a tap.
//
// Children are clipped to the view's box when clipping is on (the default). Push buttons in
// the container may be linked to the view (ControlButton::setScrollView); they find it by its
// serial number, so a link outliving its view is harmless.
//
// Ownership: the view retains its container; the delegate is not retained. GL thread only.
#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"
#include "engine/render/ChildClipper.h"
#include "engine/scene/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollViewDelegate;
class Touch;

class ScrollView : public Layer, public ChildClipper {
 public:
  enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };
  static constexpr float kTouchMoveThreshold = 10.0f;

  static ScrollView* create();
  static ScrollView* create(const Size& viewSize, Node* container = nullptr);
  // The live view with this serial, or null once it is gone.
  static ScrollView* findBySerial(std::uint64_t serial);

  ~ScrollView() override;
  bool initWithViewSize(const Size& viewSize, Node* container);

  std::uint64_t getSerial() const { return serial_; }
  void setViewSize(const Size& size) { setContentSize(size); }
  const Size& getViewSize() const { return getContentSize(); }
  void setContainer(Node* container);
  Node* getContainer() const { return container_.get(); }
  void setContainerSize(const Size& size);
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setClippingToBounds(bool clipping) { clipping_ = clipping; }
  bool isClippingToBounds() const { return clipping_; }

  // Moves the container (at once; `animated` is accepted for the engine's signature). Without
  // bouncing the offset is kept within its bounds.
  void setContentOffset(const Vec2& offset, bool animated = false);
  Vec2 getContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;
  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }
  // Whether a point in world space lies inside the view's box.
  bool containsWorldPoint(const Vec2& worldPoint) const;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  void pushChildClip(Canvas& canvas, const AffineTransform& nodeToCanvas,
                     const NodeRenderer& renderer) const override;

 protected:
  ScrollView();
  // Called after every change of the content offset.
  virtual void onContentOffsetChanged();

 private:
  Vec2 clampedOffset(const Vec2& offset) const;
  void endDrag();

  std::uint64_t serial_;
  RefPtr<Node> container_;
  Direction direction_ = Direction::BOTH;
  ScrollViewDelegate* delegate_ = nullptr;
  RefPtr<EventListenerTouchOneByOne> touchListener_;
  bool bounceable_ = true;
  bool touchEnabled_ = true;
  bool clipping_ = true;
  bool dragging_ = false;
  bool touchMoved_ = false;
  Vec2 touchStart_;
};

}  // namespace engine
