/*
 * Chooses the next section and tracks the detour through a portal. nextSectionId only reads, so
 * call it before enterSection, which clears the return section.
 */
#include "Service/Game/BattleSections.h"

void BattleSections::startStage() {
  isPortal_ = false;
  portalReturnMapId_ = -1;
}

void BattleSections::drawPortal(bool canDrop, int portalMapId) {
  canDropPortal_ = canDrop;
  portalMapId_ = portalMapId;
}

void BattleSections::enterPortal() {
  isPortal_ = true;
  portalUsed_ = true;
}

int BattleSections::nextSectionId(int requested, int current) const {
  if (requested != -1)
    return requested;
  // With the portal entered from 12, this gives 13, whatever `current` is.
  return portalReturnMapId_ != -1 ? portalReturnMapId_ + 1 : current + 1;
}

void BattleSections::enterSection(int requested, int current) {
  if (requested != -1) {
    portalReturnMapId_ = current;
  } else if (portalReturnMapId_ != -1) {
    isPortal_ = false;
    portalReturnMapId_ = -1;
  }
}
