#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

#include "GameUI/Layer/Unbuilt/UnbuiltNotice.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"

namespace {

// Laid out on the 1280 x 720 design: the dialog fit scales the dimmer by the big pair and the
// panel by the small pair, so that the dimmer covers the window and the panel keeps its size.
const engine::Size kDesign(1280.0f, 720.0f);
const engine::Color4B kDimmer(0, 0, 0, 150);
const engine::Color4B kPanel(46, 52, 74, 255);
constexpr float kCloseFontSize = 32.0f;
constexpr float kCloseBottom = 48.0f;

// A colour layer of the size, anchored at its centre, placed at the window's centre.
engine::LayerColor* centred(const engine::Color4B& colour, const engine::Size& size,
                            const engine::Size& window) {
  engine::LayerColor* layer = engine::LayerColor::create(colour, size.width, size.height);
  layer->ignoreAnchorPointForPosition(false);
  layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  layer->setPosition(engine::Vec2(window.width / 2, window.height / 2));
  return layer;
}

}  // namespace

void UnbuiltDialog::build(const char* className, const std::string& arguments) {
  className_ = className;
  arguments_ = arguments;
  setName(className);
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  setContentSize(window);
  addChild(centred(kDimmer, kDesign, window), 0, kDimmerTag);
  engine::LayerColor* panel = centred(kPanel, engine::Size(kPanelWidth, kPanelHeight), window);
  addChild(panel, 1, kPanelTag);
  notice_ = unbuilt_notice::add(panel, className, arguments, kNoticeFontSize);
  if (notice_)
    notice_->setPositionY(kPanelHeight / 2 + kCloseBottom / 2);
  engine::ControlButton* closeButton = engine::ControlButton::create("Close", "", kCloseFontSize);
  closeButton->setPosition(engine::Vec2(kPanelWidth / 2, kCloseBottom));
  closeButton->addTargetWithActionForControlEvents(
      this, [this](engine::Ref*, engine::Control::EventType) { close(); },
      engine::Control::EventType::TOUCH_UP_INSIDE);
  panel->addChild(closeButton);
}

void UnbuiltDialog::showArguments(const std::string& arguments) {
  arguments_ = arguments;
  unbuilt_notice::update(notice_.get(), className_, arguments);
}

void UnbuiltDialog::close() {
  engine::log("screen: %s closes", className_.c_str());
  removeSelf();
}

void UnbuiltDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (!opened_) {
    opened_ = true;
    unbuilt_notice::logOpening(className_, arguments_);
  }
}

bool UnbuiltDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(getChildByTag(kPanelTag), touch);
}

void UnbuiltDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(getChildByTag(kPanelTag), touch))
    close();
}
