/*
 * Answers with the registered hold or one shared empty one, so callers have no null case to
 * handle.
 */
#include "Dao/NewWeaponsHold.h"

namespace {

class NothingHeld : public NewWeaponsHold {
 public:
  int heldChapter() override { return 0; }
  int heldStage() override { return 0; }
  void forgetHeld() override {}
};

}  // namespace

NewWeaponsHold& NewWeaponsHold::current() {
  static NothingHeld nothing;
  NewWeaponsHold* hold = registered();
  return hold ? *hold : nothing;
}
