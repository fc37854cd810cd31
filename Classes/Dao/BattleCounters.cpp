/*
 * Forwards a refresh to the registered counters, or does nothing.
 */
#include "Dao/BattleCounters.h"

void BattleCounters::refresh(Counter counter) {
  if (BattleCounters* counters = registered())
    counters->refreshCounter(counter);
}
