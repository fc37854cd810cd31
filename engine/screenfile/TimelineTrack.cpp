/*
 * Gives the value of one animated property at a given time and applies it to the node. The
 * constructor sorts the key frames, and valueAt depends on that order when it searches for the
 * surrounding pair.
 */
#include "engine/screenfile/TimelineTrack.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

TimelineTrack::TimelineTrack(Node* node, bool holdNode, AnimatedProperty property,
                             std::vector<TimelineKeyframe> keyframes)
    : node_(node),
      heldNode_(holdNode ? node : nullptr),
      property_(property),
      keyframes_(std::move(keyframes)) {
  // A stable sort keeps key frames with equal times in the order they were given.
  std::stable_sort(
      keyframes_.begin(), keyframes_.end(),
      [](const TimelineKeyframe& a, const TimelineKeyframe& b) { return a.time < b.time; });
}

TimelineTrack::~TimelineTrack() = default;

TimelineValue TimelineTrack::valueAt(float time) const {
  // Without key frames the node's current value is returned, so applyAt changes nothing.
  if (keyframes_.empty())
    return TimelineValue::readFrom(node_, property_);
  if (time <= keyframes_.front().time)
    return keyframes_.front().value;
  for (std::size_t i = 0; i + 1 < keyframes_.size(); ++i) {
    const TimelineKeyframe& from = keyframes_[i];
    const TimelineKeyframe& to = keyframes_[i + 1];
    // A time equal to the later key frame moves on, so that key frame's own value and easing take
    // over there.
    if (time >= to.time)
      continue;
    float span = to.time - from.time;
    // With linear key frames of 0 at time 0 and 10 at time 2, time 0.5 gives a share of 0.25 and a
    // value of 2.5. The easing is that of the earlier key frame.
    float share = span > 0.0f ? (time - from.time) / span : 1.0f;
    return TimelineValue::between(from.value, to.value, easedProgress(from.easing, share),
                                  property_);
  }
  return keyframes_.back().value;
}

void TimelineTrack::applyAt(float time) const {
  valueAt(time).applyTo(node_, property_);
}

}  // namespace engine
