/*
 * Builds the notice's text in one place, so that a label reads the same when it is first added and
 * after its arguments are rewritten.
 */
#include "GameUI/Layer/Unbuilt/UnbuiltNotice.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace unbuilt_notice {

std::string text(const std::string& className, const std::string& arguments) {
  return className + "\n" + (arguments.empty() ? "none" : arguments) + "\nnot built yet";
}

engine::Label* add(engine::Node* node, const std::string& className, const std::string& arguments,
                   float fontSize) {
  if (!node)
    return nullptr;
  engine::Label* notice = engine::Label::createWithSystemFont(
      text(className, arguments), "", fontSize, engine::Size::ZERO, engine::TextHAlignment::CENTER);
  // The centre is worked out once from the current size, so the node must have its content size
  // before the call.
  const engine::Size size = node->getContentSize();
  notice->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  node->addChild(notice);
  // The node holds the label as its child; the caller may move it or keep it for `update`.
  return notice;
}

void update(engine::Label* notice, const std::string& className, const std::string& arguments) {
  if (!notice)
    return;
  notice->setString(text(className, arguments));
}

void logOpening(const std::string& className, const std::string& arguments) {
  engine::log("screen: %s opened (%s), not built yet", className.c_str(),
              arguments.empty() ? "none" : arguments.c_str());
}

}  // namespace unbuilt_notice
