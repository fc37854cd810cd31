/*
 * Builds a clipped panel that shows a shrunken map and scrolls it with the camera. Setting up
 * nests a content node inside a clipping node, and pins are added to that content node, so one
 * change of its position moves them all. The map width comes from GameService both when the side
 * bars are built and at each scroll.
 */
#include "GameUI/Layer/Battle/ScaleMap.h"

#include <algorithm>

#include "Service/Game/GameService.h"
#include "engine/base/Types.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

const engine::Color4B kPanelColour(31, 55, 67, 100);
const engine::Color4F kBarColour(0.49f, 0.5f, 0.57f, 1.0f);
// The bars reach far above the panel; the clipping cuts them.
constexpr float kBarHeight = 900.0f;
// The pins sit this far above the map's scaled bottom.
constexpr float kPinRaise = 10.0f;

}  // namespace

const engine::Size ScaleMap::kPanelSize(215.0f, 90.0f);
const engine::Size ScaleMap::kFrameSize(230.0f, 106.0f);
const engine::Vec2 ScaleMap::kPanelOrigin(7.4f, 8.1f);

bool ScaleMap::init() {
  if (!engine::LayerColor::initWithColor(kPanelColour, kFrameSize.width, kFrameSize.height))
    return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(engine::Vec2(0.0f, 1.0f));
  engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kFrameFile);
  frame->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
  frame->setPreferredSize(kFrameSize);
  addChild(frame);
  // The opaque layer is the stencil: its size, not its colour on screen, decides what part of the
  // content shows.
  clippingNode_ = engine::ClippingNode::create(engine::LayerColor::create(
      engine::Color4B(0, 0, 0, 255), kPanelSize.width, kPanelSize.height));
  clippingNode_->setPosition(kPanelOrigin);
  addChild(clippingNode_.get());
  contentNode_ = engine::Node::create();
  contentNode_->setContentSize(kPanelSize);
  clippingNode_->addChild(contentNode_.get());
  const float mapWidth = GameService::getInstance()->getMapWidth();
  if (mapWidth * kScaleX < kPanelSize.width)
    addSideBars(mapWidth);
  return true;
}

void ScaleMap::addSideBars(float mapWidth) {
  const float side = (kPanelSize.width - mapWidth * kScaleX) / 2;
  engine::DrawNode* bars = engine::DrawNode::create();
  bars->setContentSize(kPanelSize);
  // Cancels the offset that move gives a narrow map. With a scaled width of 155 the side is 30,
  // and the bars land at 0 to 30 and 185 to 215 of the panel.
  bars->setPosition(-side, -kPinRaise);
  bars->drawSolidRect(engine::Vec2(0.0f, 0.0f), engine::Vec2(side, kBarHeight), kBarColour);
  bars->drawSolidRect(engine::Vec2(kPanelSize.width - side, 0.0f),
                      engine::Vec2(kPanelSize.width, kBarHeight), kBarColour);
  addNode(bars);
}

void ScaleMap::addNode(engine::Node* pin) {
  if (pin)
    contentNode_->addChild(pin);
}

void ScaleMap::removeNode(engine::Node* pin) {
  // A pin that hangs elsewhere is left alone.
  if (pin && pin->getParent() == contentNode_.get())
    contentNode_->removeChild(pin, true);
}

void ScaleMap::move(float /*dt*/) {
  const GameService* game = GameService::getInstance();
  const float mapWidth = game->getMapWidth();
  // Stops the scroll where the map's right edge meets the panel's: at 1/12 scale a width of 3000
  // gives a limit of -420, which is -35 in the panel.
  const float x = std::max(game->getNowMapX(), -(mapWidth - kPanelSize.width / kScaleX));
  const float scaledWidth = mapWidth * kScaleX;
  const float panelX =
      scaledWidth < kPanelSize.width ? (kPanelSize.width - scaledWidth) / 2 : x * kScaleX;
  contentNode_->setPosition(panelX, game->getNowMapY() * kScaleY + kPinRaise);
}
