/*
 * Fills a scene with one screen-sized green layer and two blue squares. init builds all the
 * layers, and Run hands the finished scene to the director, so building and showing are separate
 * steps. A missing green layer fails init, while a missing blue one does not.
 */
#include "Util/CColorSpriteScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

const engine::Color4B kOverlayColour(0, 255, 0, 255);
const engine::Color4B kBlue(0, 0, 180, 255);
constexpr float kBlueSide = 200.0f;

}  // namespace

bool CColorSpriteScene::init() {
  if (!Scene::init())
    return false;
  const engine::Size screen = engine::Director::getInstance()->getWinSize();
  engine::LayerColor* overlay =
      engine::LayerColor::create(kOverlayColour, screen.width, screen.height);
  if (!overlay)
    return false;
  // The high z-order keeps this layer above the blue ones, although they are added after it.
  addChild(overlay, kOverlayZOrder, kOverlayTag);
  LOG_NOTE(
      "a caller-given shader cannot run in this renderer; the colour layers draw with the "
      "default colour rule");
  CreateSprite(kOverlayFragmentSource, "first", engine::Vec2(200, 200));
  CreateSprite(kOverlayFragmentSource, "second", engine::Vec2(250, 150));
  return true;
}

void CColorSpriteScene::CreateSprite(const std::string& /*fragmentSource*/,
                                     const std::string& /*caption*/, const engine::Vec2& position) {
  engine::LayerColor* layer = engine::LayerColor::create(kBlue, kBlueSide, kBlueSide);
  // A layer that cannot be made is left out.
  if (!layer)
    return;
  layer->setPosition(position);
  addChild(layer);
}

void CColorSpriteScene::Run() {
  engine::Director::getInstance()->replaceScene(this);
}
