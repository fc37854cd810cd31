/*
 * Turns one button entry into a ControlButton. The base loader calls createNode, then
 * applyKindProperties, which runs the kSetters table over the entry, and then the keys common to
 * all nodes. The setters get the reader through the PropertyContext: titles and picture names pass
 * through it to be localized, and the "control" object through it to find its handler. State and
 * event names are translated by two fixed tables, and a name missing from them is logged and
 * skipped without stopping the rest.
 */
#include "engine/screenfile/ControlButtonLoader.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/screenfile/PropertySetter.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {
namespace {

using State = Control::State;
using EventType = Control::EventType;

// Built on the first call and kept for later ones. The match is exact, so "Normal" is an unknown
// state.
const std::map<std::string, State>& stateNames() {
  static const std::map<std::string, State> names = {{"normal", State::NORMAL},
                                                     {"highlighted", State::HIGH_LIGHTED},
                                                     {"disabled", State::DISABLED},
                                                     {"selected", State::SELECTED}};
  return names;
}

// eventsOf ors these values together, so a value added here must be a flag that can be combined
// with the others.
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

// The entry's {"state": text} object under the key, by state; unknown states are logged.
std::vector<std::pair<State, std::string>> perState(const NodeProperties& properties,
                                                    const char* key) {
  std::vector<std::pair<State, std::string>> values;
  for (const auto& entry : properties.getStringMap(key)) {
    auto state = stateNames().find(entry.first);
    if (state == stateNames().end()) {
      LOG_NOTE("unknown button state \"%s\"", entry.first.c_str());
      continue;
    }
    values.emplace_back(state->second, entry.second);
  }
  return values;
}

void setTitleOf(ControlButton& button, const std::string& title, State state,
                const CCBReader& reader) {
  button.setTitleForState(reader.localizeText(title), state);
}

// The name is localized before the root path goes in front, so observers see and replace the bare
// name: with the root "ui/", "ok.png" becomes "ui/ok.png" only afterwards.
void setBackgroundOf(ControlButton& button, const std::string& image, State state,
                     const CCBReader& reader) {
  std::string path = reader.resolvePath(reader.localizeImageName(image));
  // When no sprite can be made, the state keeps the background it had.
  if (Scale9Sprite* sprite = Scale9Sprite::create(path))
    button.setBackgroundSpriteForState(sprite, state);
}

// The key's text for the normal state ("title", "background").
template <void (*SetOf)(ControlButton&, const std::string&, State, const CCBReader&)>
void setForNormal(ControlButton& button, const NodeProperties& properties, const char* key,
                  const PropertyContext& context) {
  // The reader is dereferenced unchecked. The common keys are applied with a null reader, so
  // setters like this one belong only in a kind's table.
  SetOf(button, properties.getString(key), State::NORMAL, *context.reader);
}

// The key's texts by state ("titles", "backgrounds").
template <void (*SetOf)(ControlButton&, const std::string&, State, const CCBReader&)>
void setPerState(ControlButton& button, const NodeProperties& properties, const char* key,
                 const PropertyContext& context) {
  // Runs after the single key, so an entry with "title" and a "normal" text in "titles" ends up
  // with the latter.
  for (const auto& [state, text] : perState(properties, key))
    SetOf(button, text, state, *context.reader);
}

// Colours the normal state only; a value that does not read as a colour leaves the button's own
// title colour.
void setTitleColor(ControlButton& button, const NodeProperties& properties, const char* key,
                   const PropertyContext&) {
  Color3B color;
  if (properties.getColor3B(key, &color))
    button.setTitleColorForState(color, State::NORMAL);
}

// Ors the listed events into one mask: "touchDown" with "touchCancel" gives a mask holding both,
// and a misspelt third name is dropped from it.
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
  // An empty mask, from a missing list or one with only unknown names, would bind the handler to
  // nothing, so it becomes a plain tap.
  return events ? static_cast<EventType>(events) : EventType::TOUCH_UP_INSIDE;
}

// Dereferences the found value unchecked, so it must run only for an entry that has the key.
void bindSelector(ControlButton& button, const NodeProperties& properties, const char* key,
                  const PropertyContext& context) {
  NodeProperties control(*properties.find(key));
  std::string selector = control.getString("selector");
  // An empty selector means the button has no handler, which is not worth a log line.
  if (selector.empty())
    return;
  Control::Handler handler =
      context.reader->resolveControlSelector(control.getString("target", "root"), selector);
  if (!handler) {
    LOG_NOTE("control selector %s is not resolved", selector.c_str());
    return;
  }
  // The target is null because resolveControlSelector has already used "root" or "owner" to choose
  // the handler.
  button.addTargetWithActionForControlEvents(nullptr, handler, eventsOf(control));
}

// In this order: the title font before the titles it sets, the titles and backgrounds of the
// single key before those by state.
constexpr PropertySetter<ControlButton> kSetters[] = {
    {"font", &setText<ControlButton, &ControlButton::setTitleFontName>},
    {"fontSize", &setFloat<ControlButton, &ControlButton::setTitleFontSize, 12>},
    {"title", &setForNormal<&setTitleOf>},
    {"titles", &setPerState<&setTitleOf>},
    {"titleColor", &setTitleColor},
    {"background", &setForNormal<&setBackgroundOf>},
    {"backgrounds", &setPerState<&setBackgroundOf>},
    {"preferredSize", &setSize<ControlButton, &ControlButton::setPreferredSize>},
    {"zoomOnTouchDown", &setBool<ControlButton, &ControlButton::setZoomOnTouchDown, true>},
    {"enabled", &setBool<ControlButton, &ControlButton::setEnabled, true>},
    {"control", &bindSelector},
};

}  // namespace

ControlButtonLoader* ControlButtonLoader::create() {
  return makeAutoreleased<ControlButtonLoader>();
}

Node* ControlButtonLoader::createNode(Node*, CCBReader*) {
  return ControlButton::create();
}

// If a derived loader's createNode made another class, all kSetters keys are skipped, but the
// common keys still apply. The empty parent size means no setter in this table can work in
// percent.
void ControlButtonLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                              CCBReader* reader) {
  if (auto* button = nodeOfKind<ControlButton>(node, "ControlButton"))
    applyPropertySetters(*button, properties, kSetters, {this, reader, Size()});
}

// Reached from the common "size" key, after the kind's keys, so "size" wins over "preferredSize"
// when an entry has both.
void ControlButtonLoader::applySize(Node* node, const Size& size) {
  if (auto* button = dynamic_cast<ControlButton*>(node))
    button->setPreferredSize(size);
}

}  // namespace engine
