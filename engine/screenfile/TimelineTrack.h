// The key frames of one property of one node in one timeline, sorted by time. Before the
// first key frame the track holds the first value, after the last the last one.
//
// Ownership: retains its node unless the node is the document's root (the root owns the
// animation manager that owns the track, so holding it would keep both alive forever). GL
// thread only.
#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/screenfile/TimelineValue.h"

namespace engine {

struct TimelineKeyframe {
  float time = 0.0f;
  TimelineValue value;
  TimelineEasing easing = TimelineEasing::LINEAR;
};

class TimelineTrack {
 public:
  TimelineTrack(Node* node, bool holdNode, AnimatedProperty property,
                std::vector<TimelineKeyframe> keyframes);
  ~TimelineTrack();
  TimelineTrack(const TimelineTrack&) = delete;
  TimelineTrack& operator=(const TimelineTrack&) = delete;

  Node* getNode() const { return node_; }
  AnimatedProperty getProperty() const { return property_; }
  TimelineValue valueAt(float time) const;
  void applyAt(float time) const;

 private:
  Node* node_;
  // The reference to the node, when the track holds it.
  RefPtr<Node> heldNode_;
  AnimatedProperty property_;
  std::vector<TimelineKeyframe> keyframes_;
};

}  // namespace engine
