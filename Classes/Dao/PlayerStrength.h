// The player's strength as the rules that scale simulated opponents read it: the power and the
// best damage per second of the equipped weapons, both computed by the game services. The rule
// asks the registered source synchronously; the player service implements it. With no source
// registered both read as 0: a rule runs the same in a test or a tool.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class PlayerStrength : public RegisteredPresenter<PlayerStrength> {
 public:
  virtual ~PlayerStrength() = default;

  // Ask the registered source, if any (0 otherwise).
  static int power(bool save);
  static int maxDps();

  // The player's power; with `save` the player's leaderboard power is raised to it.
  virtual int currentPower(bool save) = 0;
  // The highest damage per second among the equipped weapons.
  virtual int currentMaxDps() = 0;
};
