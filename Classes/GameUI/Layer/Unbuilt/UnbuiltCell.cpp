#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

#include "GameUI/Layer/Unbuilt/UnbuiltNotice.h"
#include "engine/scene/LayerColor.h"

namespace {

const engine::Color4B kPanel(44, 52, 78, 255);
// The gap left around the panel, so that neighbouring cells stay apart.
constexpr float kMargin = 2.0f;

}  // namespace

void UnbuiltCell::build(const char* className, const engine::Size& size) {
  className_ = className;
  setName(className);
  setContentSize(size);
  engine::LayerColor* panel =
      engine::LayerColor::create(kPanel, size.width - 2 * kMargin, size.height - 2 * kMargin);
  panel->setPosition(engine::Vec2(kMargin, kMargin));
  addChild(panel);
  notice_ = unbuilt_notice::add(this, className_, arguments_, kFontSize);
}

void UnbuiltCell::setArguments(const std::string& arguments) {
  arguments_ = arguments;
  unbuilt_notice::update(notice_, className_, arguments_);
}
