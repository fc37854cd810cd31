// Runs finite actions at the same time on one target; its duration is the longest of theirs.
// Each part ends at its own duration. The spawn retains its parts. `Spawn::create(a, b)`
// takes any number of parts and skips null ones; with none it answers null and logs. GL
// thread only.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Spawn : public ActionInterval {
 public:
  template <typename... Parts>
  static Spawn* create(Parts... parts) {
    return createWithVector({static_cast<FiniteTimeAction*>(parts)...});
  }
  static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& parts);

  explicit Spawn(const std::vector<FiniteTimeAction*>& parts);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> parts_;
  std::vector<bool> finished_;
};

}  // namespace engine
