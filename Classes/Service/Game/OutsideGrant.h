// A grant that is not the battle's own loot (a reward, a purchase or a video the Java side
// delivers) is written at once and whole, even while a battle or a tutorial step holds the
// database layer's write queue: a process killed before the battle's end keeps it, and no part
// of it reaches the file without the rest. The battle's own loot keeps the queue.
//
// Stateless. GL thread only.
#pragma once

#include <functional>

class OutsideGrant {
 public:
  // Runs `grant` with the write queue bypassed (`ImmediateWrites`) and its writes in one
  // transaction (`SaveTransaction`). False when the transaction did not commit: logged as an
  // error naming `what`, the file keeps none of the grant's writes, and the player's balances
  // are read back from the save.
  [[nodiscard]] static bool run(const char* what, const std::function<void()>& grant);
};
