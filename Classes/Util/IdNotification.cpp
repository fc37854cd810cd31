/*
 * Wraps an int in a custom event for the length of one post and reads it back on the observer's
 * side.
 */
#include "Util/IdNotification.h"

#include "engine/base/RefPtr.h"
#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"

void IdNotification::post(const std::string& name, int id) {
  engine::RefPtr<engine::EventCustom> event = engine::makeRef<engine::EventCustom>(name);
  if (!event)
    return;
  int carried = id;
  event->setUserData(&carried);
  engine::NotificationCenter::getInstance()->postNotification(name, event.get());
  // `carried` ends with this call; an observer that kept the event then gets the fallback, not a
  // dangling pointer.
  event->setUserData(nullptr);
}

int IdNotification::idOf(const engine::Ref* object, int fallback) {
  const auto* event = dynamic_cast<const engine::EventCustom*>(object);
  if (!event || !event->getUserData())
    return fallback;
  return *static_cast<const int*>(event->getUserData());
}
