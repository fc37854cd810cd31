// The swipe of the browsing screens (the armory's panel, the skin screen's page, the details
// page): a touch that has moved 100 points or more to the right steps to the previous item, one
// that has moved as far to the left to the next; each swipe steps once. Also the one-by-one
// touch listener those screens register for it.
//
// A plain value; GL thread only.
#pragma once

#include <functional>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace engine

class SwipeTracker {
 public:
  static constexpr float kDistance = 100.0f;
  enum Step { kNone = 0, kPrevious = -1, kNext = 1 };

  void begin(float x) { startX_ = x; }
  // The step the touch at x makes now; a step ends the swipe.
  [[nodiscard]] Step move(float x);
  void end() { startX_ = 0.0f; }

  // Registers a listener on the node (scene-graph priority) with the three handlers.
  static engine::EventListenerTouchOneByOne* listen(
      engine::Node* node, bool swallow, std::function<bool(engine::Touch*, engine::Event*)> began,
      std::function<void(engine::Touch*, engine::Event*)> moved,
      std::function<void(engine::Touch*, engine::Event*)> ended);

 private:
  float startX_ = 0.0f;  // 0: no swipe in progress
};
