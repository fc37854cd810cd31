/*
 * Passes reported values to the watcher, if one is set.
 */
#include "Dao/EconomyWatch.h"

namespace {

// Not owned: it must be reset before the watcher is destroyed.
EconomyWatch::Watcher* watcher = nullptr;

}  // namespace

void EconomyWatch::setWatcher(Watcher* newWatcher) {
  watcher = newWatcher;
}

void EconomyWatch::balanceSet(Balance balance, int value) {
  if (watcher)
    watcher->balanceSet(balance, value);
}

void EconomyWatch::goodsSet(int goodsId, int count) {
  if (watcher)
    watcher->goodsSet(goodsId, count);
}
