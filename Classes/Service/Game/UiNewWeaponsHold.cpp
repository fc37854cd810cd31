/*
 * Reads and clears the held chapter and stage directly in the user interface service; forgetting
 * sets both to 0, so neither outlives the other.
 */
#include "Service/Game/UiNewWeaponsHold.h"

#include "Service/Game/UiService.h"

UiNewWeaponsHold* UiNewWeaponsHold::getInstance() {
  static UiNewWeaponsHold* instance = new UiNewWeaponsHold();
  return instance;
}

int UiNewWeaponsHold::heldChapter() {
  return UiService::getInstance()->getWOpenBid();
}

int UiNewWeaponsHold::heldStage() {
  return UiService::getInstance()->getWOpenMid();
}

void UiNewWeaponsHold::forgetHeld() {
  UiService* ui = UiService::getInstance();
  ui->setWOpenBid(0);
  ui->setWOpenMid(0);
}
