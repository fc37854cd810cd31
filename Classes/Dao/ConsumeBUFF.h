// One entry of the pre-battle items' consumption cache (see ReadyInfoDao): what a battle has of
// one `ReadyInfo` item, decided the first time the battle asks for it.
//
// The entry holds one reference on the consumed `PlayerReady` row, so the item it answers
// stays alive for the whole battle. GL thread only.
#pragma once

#include "Model/Data/PlayerReady.h"
#include "engine/base/RefPtr.h"

struct ConsumeBUFF {
  enum State { CONSUMED = 1, NOT_AVAILABLE = 2 };

  int readyInfoId = 0;
  State state = NOT_AVAILABLE;
  // The row a unit was taken from (CONSUMED), null otherwise.
  engine::RefPtr<PlayerReady> row;
};
