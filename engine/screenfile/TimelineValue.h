// The value of one animated property at one moment of a screen file's timeline, and the
// properties a timeline can animate: position, scale (x and y), rotation, opacity and colour
// move between key frames; visibility and a sprite's picture ("image" file or sheet "frame")
// switch at their key frame. Plain values; GL thread only (reading and applying touch nodes).
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Types.h"

namespace engine {

class Node;

enum class AnimatedProperty { POSITION, SCALE, ROTATION, OPACITY, COLOR, VISIBLE, IMAGE, FRAME };

// How the way from a key frame to the next one is shaped.
enum class TimelineEasing { LINEAR, INSTANT, CUBIC_IN, CUBIC_OUT, CUBIC_IN_OUT };

struct TimelineValue {
  Vec2 pair;          // position, scale
  float number = 0;   // rotation, opacity
  Color3B color;      // colour
  bool flag = false;  // visibility
  std::string text;   // image or frame name

  // The property's current value on the node.
  static TimelineValue readFrom(const Node* node, AnimatedProperty property);
  // Sets the property on the node (pictures only on sprites).
  void applyTo(Node* node, AnimatedProperty property) const;
  // The value `progress` (0..1) of the way from `from` to `to`; switching properties keep
  // `from` until the end.
  static TimelineValue between(const TimelineValue& from, const TimelineValue& to, float progress,
                               AnimatedProperty property);
};

// True for the properties that switch instead of moving.
bool isSwitchingProperty(AnimatedProperty property);
// The eased share of the way for a linear share.
float easedProgress(TimelineEasing easing, float progress);

}  // namespace engine
