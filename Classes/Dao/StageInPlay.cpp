/*
 * Picks the source that answers for the game in play: the registered one, else a shared object
 * without state, so callers need no null check on the source.
 */
#include "Dao/StageInPlay.h"

namespace {

class NothingInPlay : public StageInPlay {
 public:
  CrossInfo* crossInfo() override { return nullptr; }
  PlayerCross* playerCrossInfo() override { return nullptr; }
  int gameModel() override { return 0; }
  int endlessNum() override { return 0; }
};

}  // namespace

StageInPlay& StageInPlay::current() {
  static NothingInPlay nothing;
  StageInPlay* source = registered();
  return source ? *source : nothing;
}
