/*
 * Builds autoreleased listeners for one custom event name, which becomes the listener ID of the
 * base class; a caller that neither retains nor registers one loses it.
 */
#include "engine/events/EventListenerCustom.h"

#include <utility>

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, CustomCallback callback)
    : EventListener(Type::CUSTOM, eventName), callback_(std::move(callback)) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 CustomCallback callback) {
  auto* listener = new EventListenerCustom(eventName, std::move(callback));
  listener->autorelease();
  return listener;
}

}  // namespace engine
