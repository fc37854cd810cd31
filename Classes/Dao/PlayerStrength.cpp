/*
 * Each static read looks up the registered source and forwards to its virtual method.
 */
#include "Dao/PlayerStrength.h"

int PlayerStrength::power(bool save) {
  PlayerStrength* source = registered();
  return source ? source->currentPower(save) : 0;
}

int PlayerStrength::maxDps() {
  PlayerStrength* source = registered();
  return source ? source->currentMaxDps() : 0;
}
