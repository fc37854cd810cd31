// One named timeline of a screen file: its length, the timeline it chains to when it ends
// (empty for none), its callbacks by time and its tracks. Owned by the animation manager.
// GL thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/screenfile/TimelineTrack.h"

namespace engine {

class Node;

struct TimelineCallback {
  float time = 0.0f;
  std::string selectorName;
  // Resolved when the file was read; empty when the selector was not resolved then.
  std::function<void(Node*)> handler;
};

struct TimelineSequence {
  std::string name;
  float duration = 0.0f;
  std::string chainedTo;
  std::vector<TimelineCallback> callbacks;  // sorted by time
  std::vector<std::unique_ptr<TimelineTrack>> tracks;
};

}  // namespace engine
