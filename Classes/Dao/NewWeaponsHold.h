// The chapter and stage held for the newly-opened-weapon check (`WeaponsDao::isOpenWeapon`):
// the user interface service holds them until the check has run. It implements this and the
// start-up registers it; with none registered nothing is held.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class NewWeaponsHold : public RegisteredPresenter<NewWeaponsHold> {
 public:
  virtual ~NewWeaponsHold() = default;

  // The registered hold, else one that holds nothing.
  static NewWeaponsHold& current();

  // The chapter and the stage held; 0 when none is held.
  virtual int heldChapter() = 0;
  virtual int heldStage() = 0;
  // Both back to 0.
  virtual void forgetHeld() = 0;
};
