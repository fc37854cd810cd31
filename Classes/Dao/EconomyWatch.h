// The one point where the rules that grant or spend report the balance or count they made:
// gold and diamonds (the player's economy, also when it reloads them from the save), and every
// goods count the goods table writes. Nothing in the game listens; a watcher (the host's soak
// run) learns from it what the rules last made each value, so that a value changed any other way
// is caught. At most one watcher, not owned. GL thread only.
#pragma once

class EconomyWatch {
 public:
  enum class Balance { GOLD, DIAMONDS };

  class Watcher {
   public:
    virtual ~Watcher() = default;
    virtual void balanceSet(Balance balance, int value) = 0;
    virtual void goodsSet(int goodsId, int count) = 0;
  };

  // The watcher told from now on; null for none.
  static void setWatcher(Watcher* watcher);

  static void balanceSet(Balance balance, int value);
  static void goodsSet(int goodsId, int count);
};
