/*
 * Tracks a touch's locations; all three start equal, so the delta is zero until moveTo.
 */
#include "engine/events/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& location)
    : id_(id), location_(location), previousLocation_(location), startLocation_(location) {}

void Touch::moveTo(const Vec2& location) {
  previousLocation_ = location_;
  location_ = location;
}

}  // namespace engine
