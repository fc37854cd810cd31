// Runs finite actions one after the other; its duration is the sum of theirs. Each part
// starts on the target when the one before it ends (so a MoveBy after a MoveTo starts where
// the MoveTo ended), and a frame that passes the end of a part hands the rest of its time to
// the next parts. Instant parts run exactly once. The sequence retains its parts.
//
// `Sequence::create(a, b, c)` takes any number of parts; null parts are skipped (so the
// customary trailing nullptr is harmless). With no part at all it answers null and logs.
// GL thread only.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sequence : public ActionInterval {
 public:
  template <typename... Parts>
  static Sequence* create(Parts... parts) {
    return createWithVector({static_cast<FiniteTimeAction*>(parts)...});
  }
  static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& parts);

  explicit Sequence(const std::vector<FiniteTimeAction*>& parts);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> parts_;
  std::vector<float> starts_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

}  // namespace engine
