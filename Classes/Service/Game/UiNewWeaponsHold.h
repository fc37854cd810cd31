// The rules' view of the chapter and stage the user interface service holds for the
// newly-opened-weapon check (`UiService::getWOpenBid`, `getWOpenMid`).
//
// One process-wide instance, never destroyed; the start-up registers it as the new weapons'
// hold. GL thread only.
#pragma once

#include "Dao/NewWeaponsHold.h"

class UiNewWeaponsHold : public NewWeaponsHold {
 public:
  [[nodiscard]] static UiNewWeaponsHold* getInstance();

  int heldChapter() override;
  int heldStage() override;
  void forgetHeld() override;

 private:
  UiNewWeaponsHold() = default;
};
