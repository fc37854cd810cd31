// Posts a named notification that carries an id: the posted object is an engine custom event
// of that name whose user data points at the id. Observers read the id during the post (the
// event and the id live only while it runs), as the weapon, wingman and skin screens do with
// "weapon_update", "wingman_update" and "skin_update".
//
// Stateless; GL thread only (the notification centre's thread).
#pragma once

#include <string>

namespace engine {
class Ref;
}

class IdNotification {
 public:
  static void post(const std::string& name, int id);
  // The id an observer received: the int behind the custom event's user data; `fallback` when
  // the object is not such an event or carries no data.
  static int idOf(const engine::Ref* object, int fallback);
};
