/*
 * Shows a window onto a container node that is dragged by touch. A touch that begins inside the
 * view starts a drag, each move shifts the container along the allowed axes, and the end of the
 * touch brings it back into range. The content offset is simply the container's position, and the
 * delegate is told after setContentOffset or endDrag changes it. Each view is also listed under a
 * serial number from construction to destruction, so findBySerial answers null once the view is
 * gone.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <unordered_map>

#include "engine/events/MemberTouchListener.h"
#include "engine/events/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {
namespace {

// Serials count up from 1 and are not handed out again, so an old number cannot lead to a newer
// view, and 0 stands for none.
std::uint64_t nextSerial = 1;

// The map is built on first use, so it exists however early the first view is constructed.
std::unordered_map<std::uint64_t, ScrollView*>& liveViews() {
  static std::unordered_map<std::uint64_t, ScrollView*> views;
  return views;
}

}  // namespace

ScrollView* ScrollView::create() {
  return create(Size(200, 200));
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  auto* view = new (std::nothrow) ScrollView();
  if (view && view->initWithViewSize(viewSize, container)) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

ScrollView* ScrollView::findBySerial(std::uint64_t serial) {
  auto found = liveViews().find(serial);
  return found == liveViews().end() ? nullptr : found->second;
}

ScrollView::ScrollView() : serial_(nextSerial++) {
  // Registered in the constructor and removed in the destructor, so a view deleted after a failed
  // init leaves no dangling entry.
  liveViews()[serial_] = this;
}

ScrollView::~ScrollView() {
  liveViews().erase(serial_);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
  if (!Layer::init())
    return false;
  setViewSize(viewSize);
  setContainer(container ? container : Layer::create());
  // Only a container made here takes the view's size; one passed in keeps its own.
  if (!container)
    setContainerSize(viewSize);
  touchListener_ = addMemberTouchListener(this);
  return true;
}

void ScrollView::setContainer(Node* container) {
  if (!container || container_ == container)
    return;
  if (container_)
    removeChild(container_.get());
  container_ = container;
  // With the anchor at the lower left corner and in use, the container's position is that corner's
  // place in the view, which the offset range below relies on.
  container_->ignoreAnchorPointForPosition(false);
  container_->setAnchorPoint(Vec2::ZERO);
  container_->setPosition(Vec2::ZERO);
  addChild(container);
}

void ScrollView::setContainerSize(const Size& size) {
  if (container_)
    container_->setContentSize(size);
}

// The unnamed flag is ignored and the move happens at once. When bouncing is on the offset is not
// clamped, so a drag may pass the edge until endDrag brings it back.
void ScrollView::setContentOffset(const Vec2& offset, bool) {
  if (!container_)
    return;
  container_->setPosition(bounceable_ ? offset : clampedOffset(offset));
  onContentOffsetChanged();
}

Vec2 ScrollView::getContentOffset() const {
  return container_ ? container_->getPosition() : Vec2::ZERO;
}

Vec2 ScrollView::minContainerOffset() const {
  if (!container_)
    return Vec2::ZERO;
  const Size& view = getViewSize();
  const Size& content = container_->getContentSize();
  // A view 200 wide over content 500 wide gives -300, where the far edge shows; content 100 wide
  // gives min(0, 100) = 0 and stays put. The result is never above 0, the maximum, as std::clamp
  // needs low <= high.
  return Vec2(std::min(0.0f, view.width - content.width * container_->getScaleX()),
              std::min(0.0f, view.height - content.height * container_->getScaleY()));
}

Vec2 ScrollView::maxContainerOffset() const {
  return Vec2::ZERO;
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
  Vec2 low = minContainerOffset();
  Vec2 high = maxContainerOffset();
  return Vec2(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
}

bool ScrollView::containsWorldPoint(const Vec2& worldPoint) const {
  const Size& view = getViewSize();
  // The point is tested in the view's own space, so the view's place in the scene is accounted
  // for.
  return Rect(0, 0, view.width, view.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
  if (!touchEnabled_ || !isVisibleInTree() || !containsWorldPoint(touch->getLocation())) {
    return false;
  }
  touchStart_ = touch->getLocation();
  touchMoved_ = false;
  dragging_ = true;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
  if (!dragging_)
    return;
  // Once set, the flag stays until the next touch begins. It does not hold back scrolling: the
  // container follows even steps below the threshold.
  if (touch->getLocation().distance(touchStart_) > kTouchMoveThreshold)
    touchMoved_ = true;
  // Both points are converted before subtracting, so the step is in the view's units and the
  // content keeps up with the finger when the view is scaled.
  Vec2 delta =
      convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
  if (direction_ == Direction::NONE)
    return;
  if (direction_ == Direction::HORIZONTAL)
    delta.y = 0.0f;
  if (direction_ == Direction::VERTICAL)
    delta.x = 0.0f;
  setContentOffset(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch*, Event*) {
  endDrag();
}

void ScrollView::onTouchCancelled(Touch*, Event*) {
  endDrag();
}

void ScrollView::endDrag() {
  if (!dragging_)
    return;
  dragging_ = false;
  Vec2 inside = clampedOffset(getContentOffset());
  // The delegate is told only if the container really had to come back. The position is set
  // directly because it is already clamped.
  if (inside != getContentOffset()) {
    container_->setPosition(inside);
    onContentOffsetChanged();
  }
}

void ScrollView::onContentOffsetChanged() {
  if (delegate_)
    delegate_->scrollViewDidScroll(this);
}

void ScrollView::pushChildClip(Canvas& canvas, const AffineTransform& nodeToCanvas,
                               const NodeRenderer&) const {
  // A clip is pushed even when clipping is off, so either way there is one entry to pop. This mask
  // has one full byte per canvas pixel and hides nothing.
  if (!clipping_) {
    canvas.pushClipMask(std::vector<std::uint8_t>(
        static_cast<std::size_t>(canvas.getWidth()) * static_cast<std::size_t>(canvas.getHeight()),
        255));
    return;
  }
  const Size& view = getViewSize();
  canvas.pushClipRect(nodeToCanvas, Rect(0, 0, view.width, view.height));
}

}  // namespace engine
