/*
 * Gives dialogs their modal behaviour: a touch listener that swallows touches, registered while
 * the dialog is shown, and a test for taps beside the panel. The listener is made once in init and
 * its callbacks forward to the virtual touch methods, so a dialog changes its touch handling by
 * overriding those. The tap test needs two calls in order: trackTapOutside stores its result when
 * a touch begins, and isTapOutside reads that when the touch ends.
 */
#include "GameUI/Layer/DialogLayer.h"

#include <vector>

#include "Service/Game/UiService.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {
[[nodiscard]] engine::EventDispatcher* dispatcher() {
  return engine::Director::getInstance()->getEventDispatcher();
}
}  // namespace

bool DialogLayer::init() {
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  if (!touchListener_)
    return false;
  touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    return onTouchBegan(touch, event);
  };
  touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
    onTouchMoved(touch, event);
  };
  touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
  };
  touchListener_->setSwallowTouches(true);
  return true;
}

void DialogLayer::show() {
  initListener();
  setVisible(true);
}

void DialogLayer::hide() {
  setVisible(false);
  removeListener();
}

void DialogLayer::initListener() {
  if (!touchListener_)
    return;
  // Showing an already shown dialog would otherwise register the same listener twice. The field's
  // reference keeps the listener alive through the removal, so it can be added again.
  dispatcher()->removeEventListenersForTarget(this);
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void DialogLayer::removeListener() {
  if (touchListener_)
    dispatcher()->removeEventListenersForTarget(this);
}

bool DialogLayer::clickCloseNode(engine::Node* node, const engine::Vec2& point) {
  if (!node)
    return false;
  engine::Rect box = node->getBoundingBox();
  // The bounding box is in the parent's space while the touch point is in world space, so the
  // origin is converted; a node without a parent keeps its box as it is.
  if (engine::Node* parent = node->getParent())
    box.origin = parent->convertToWorldSpace(box.origin);
  std::vector<float> factors = UiService::getInstance()->getSmallScreenScale();
  // Only the size is scaled and the origin stays: with factors of 0.5, a 400 x 300 box at (100,
  // 100) ends at (300, 250).
  box.size.width *= factors[0];
  box.size.height *= factors[1];
  return !box.containsPoint(point);
}

void DialogLayer::onEnter() {
  enterAsLayer();
  if (adjust_) {
    // Cleared before the fit, so a dialog that enters a scene again keeps the scale it got the
    // first time.
    adjust_ = false;
    fitToScreen();
  }
}

void DialogLayer::onExit() {
  exitAsLayer();
}

bool DialogLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  return true;
}
void DialogLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void DialogLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void DialogLayer::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

bool DialogLayer::trackTapOutside(engine::Node* panel, engine::Touch* touch) {
  beganOutside_ = clickCloseNode(panel, touch->getLocation());
  return true;
}

bool DialogLayer::isTapOutside(engine::Node* panel, engine::Touch* touch) const {
  // Both ends must lie outside: a drag that starts on the panel and ends beside it leaves
  // beganOutside_ false and closes nothing.
  return beganOutside_ && clickCloseNode(panel, touch->getLocation());
}

void DialogLayer::fitToScreen() {
  UiService* ui = UiService::getInstance();
  if (engine::Node* panel = getChildByTag(kPanelTag))
    ui->nodeScaleAdjust(panel, true);
  if (auto* dimmer = dynamic_cast<engine::LayerColor*>(getChildByTag(kDimmerTag)))
    ui->nodeScaleAdjust(dimmer, false);
}
