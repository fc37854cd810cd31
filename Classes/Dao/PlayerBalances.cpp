/*
 * Answers each balance question from the source registered at that moment.
 */
#include "Dao/PlayerBalances.h"

int PlayerBalances::gold() {
  PlayerBalances* source = registered();
  return source ? source->currentGold() : 0;
}

int PlayerBalances::diamonds() {
  PlayerBalances* source = registered();
  return source ? source->currentDiamonds() : 0;
}
