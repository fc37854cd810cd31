#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

#include <algorithm>

#include "GameUI/Layer/Unbuilt/UnbuiltNotice.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Label.h"

namespace {

const engine::Color4B kPanel(44, 52, 78, 255);
// The gap left around the panel, so that neighbouring cells stay apart.
constexpr float kMargin = 2.0f;
// A tall cell shows its notice this far below its top, where a page scrolled to its top shows it.
constexpr float kNoticeBelowTop = 50.0f;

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
  if (notice_) {
    notice_->setPosition(
        engine::Vec2(size.width / 2, std::max(size.height / 2, size.height - kNoticeBelowTop)));
  }
}

void UnbuiltCell::setArguments(const std::string& arguments) {
  arguments_ = arguments;
  unbuilt_notice::update(notice_, className_, arguments_);
}
