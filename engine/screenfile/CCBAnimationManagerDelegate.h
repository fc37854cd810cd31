// Told by an animation manager each time one of its timelines runs to its end. Not owned by
// the manager. GL thread only.
#pragma once

namespace engine {

class CCBAnimationManagerDelegate {
 public:
  virtual ~CCBAnimationManagerDelegate() = default;
  virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

}  // namespace engine
