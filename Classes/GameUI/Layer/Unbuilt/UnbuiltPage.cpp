#include "GameUI/Layer/Unbuilt/UnbuiltPage.h"

#include "GameUI/Layer/Tips/TopCell.h"
#include "GameUI/Layer/Unbuilt/UnbuiltNotice.h"
#include "Util/SceneManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

const engine::Color4B kBackground(24, 30, 44, 255);

}  // namespace

void UnbuiltPage::build(const char* className, const std::string& arguments, int title) {
  setName(className);
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  setContentSize(window);
  // Added before the bar: children of equal z-order draw in the order they were added.
  addChild(engine::LayerColor::create(kBackground, window.width, window.height));
  unbuilt_notice::add(this, className, arguments);
  unbuilt_notice::logOpening(className, arguments);
  TopCell* bar = TopCell::createInstance();
  if (!bar)
    return;  // logged by createInstance: the back key still leads out
  bar->initTitle(title);
  bar->setBackCallback([] { SceneManager::getInstance()->popScene(); });
  bar->setPosition(engine::Vec2(0, kTitleBarY));
  addChild(bar);
}
