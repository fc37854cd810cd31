// One finger on the screen, from the moment it goes down until it is lifted or cancelled.
// Locations are in design units with the origin at the lower left. Made and updated by the
// event dispatcher, which holds a reference while the touch lasts; listeners that keep a touch
// past its end retain it. GL thread only.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
 public:
  Touch(int id, const Vec2& location);

  int getID() const { return id_; }
  const Vec2& getLocation() const { return location_; }
  // Where the touch was at the event before this one (the start location for the first).
  const Vec2& getPreviousLocation() const { return previousLocation_; }
  const Vec2& getStartLocation() const { return startLocation_; }
  Vec2 getDelta() const { return location_ - previousLocation_; }
  // Moves the touch: the current location becomes the previous one.
  void moveTo(const Vec2& location);

 private:
  int id_;
  Vec2 location_;
  Vec2 previousLocation_;
  Vec2 startLocation_;
};

}  // namespace engine
