#include "engine/screenfile/ControlButtonLoader.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {
namespace {

using State = Control::State;
using EventType = Control::EventType;

const std::map<std::string, State>& stateNames() {
  static const std::map<std::string, State> names = {{"normal", State::NORMAL},
                                                     {"highlighted", State::HIGH_LIGHTED},
                                                     {"disabled", State::DISABLED},
                                                     {"selected", State::SELECTED}};
  return names;
}

const std::map<std::string, EventType>& eventNames() {
  static const std::map<std::string, EventType> names = {
      {"touchDown", EventType::TOUCH_DOWN},
      {"dragInside", EventType::DRAG_INSIDE},
      {"dragOutside", EventType::DRAG_OUTSIDE},
      {"dragEnter", EventType::DRAG_ENTER},
      {"dragExit", EventType::DRAG_EXIT},
      {"touchUpInside", EventType::TOUCH_UP_INSIDE},
      {"touchUpOutside", EventType::TOUCH_UP_OUTSIDE},
      {"touchCancel", EventType::TOUCH_CANCEL},
      {"valueChanged", EventType::VALUE_CHANGED}};
  return names;
}

// Per state: the entry's map key, or its single key for every state.
std::vector<std::pair<State, std::string>> perState(const NodeProperties& properties,
                                                    const char* mapKey, const char* singleKey) {
  std::vector<std::pair<State, std::string>> values;
  if (properties.has(singleKey)) {
    values.emplace_back(State::NORMAL, properties.getString(singleKey));
  }
  for (const auto& entry : properties.getStringMap(mapKey)) {
    auto state = stateNames().find(entry.first);
    if (state == stateNames().end()) {
      LOG_NOTE("unknown button state \"%s\"", entry.first.c_str());
      continue;
    }
    values.emplace_back(state->second, entry.second);
  }
  return values;
}

EventType eventsOf(const NodeProperties& control) {
  int events = 0;
  for (const std::string& name : control.getStringList("events")) {
    auto event = eventNames().find(name);
    if (event == eventNames().end()) {
      LOG_NOTE("unknown control event \"%s\"", name.c_str());
      continue;
    }
    events |= static_cast<int>(event->second);
  }
  return events ? static_cast<EventType>(events) : EventType::TOUCH_UP_INSIDE;
}

void bindSelector(ControlButton* button, const NodeProperties& properties, CCBReader* reader) {
  const rapidjson::Value* value = properties.find("control");
  if (!value)
    return;
  NodeProperties control(*value);
  std::string selector = control.getString("selector");
  if (selector.empty())
    return;
  Control::Handler handler =
      reader->resolveControlSelector(control.getString("target", "root"), selector);
  if (!handler) {
    LOG_NOTE("control selector %s is not resolved", selector.c_str());
    return;
  }
  button->addTargetWithActionForControlEvents(nullptr, handler, eventsOf(control));
}

}  // namespace

ControlButtonLoader* ControlButtonLoader::create() {
  return makeAutoreleased<ControlButtonLoader>();
}

Node* ControlButtonLoader::createNode(Node*, CCBReader*) {
  return ControlButton::create();
}

void ControlButtonLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                              CCBReader* reader) {
  auto* button = nodeOfKind<ControlButton>(node, "ControlButton");
  if (!button)
    return;
  if (properties.has("font"))
    button->setTitleFontName(properties.getString("font"));
  if (properties.has("fontSize"))
    button->setTitleFontSize(properties.getFloat("fontSize", 12.0f));
  for (const auto& title : perState(properties, "titles", "title")) {
    button->setTitleForState(reader->localizeText(title.second), title.first);
  }
  Color3B color;
  if (properties.getColor3B("titleColor", &color)) {
    button->setTitleColorForState(color, State::NORMAL);
  }
  for (const auto& background : perState(properties, "backgrounds", "background")) {
    std::string path = reader->resolvePath(reader->localizeImageName(background.second));
    if (Scale9Sprite* sprite = Scale9Sprite::create(path)) {
      button->setBackgroundSpriteForState(sprite, background.first);
    }
  }
  Size preferred;
  if (properties.getSize("preferredSize", &preferred))
    button->setPreferredSize(preferred);
  if (properties.has("zoomOnTouchDown")) {
    button->setZoomOnTouchDown(properties.getBool("zoomOnTouchDown", true));
  }
  if (properties.has("enabled"))
    button->setEnabled(properties.getBool("enabled", true));
  bindSelector(button, properties, reader);
}

void ControlButtonLoader::applySize(Node* node, const Size& size) {
  if (auto* button = dynamic_cast<ControlButton*>(node))
    button->setPreferredSize(size);
}

}  // namespace engine
