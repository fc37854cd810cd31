#include "Util/IdNotification.h"

#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"

void IdNotification::post(const std::string& name, int id) {
  auto* event = new engine::EventCustom(name);
  int carried = id;
  event->setUserData(&carried);
  engine::NotificationCenter::getInstance()->postNotification(name, event);
  event->setUserData(nullptr);
  event->release();
}

int IdNotification::idOf(const engine::Ref* object, int fallback) {
  const auto* event = dynamic_cast<const engine::EventCustom*>(object);
  if (!event || !event->getUserData())
    return fallback;
  return *static_cast<const int*>(event->getUserData());
}
