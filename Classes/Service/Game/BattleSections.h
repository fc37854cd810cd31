// The battle's bookkeeping of its map sections: the hidden portal section drawn for the stage
// (whether one may drop, which, whether it is being played and whether it was entered already),
// the section to come back to after the portal, and the map row of the endless level in play.
// The battle controller holds one for a battle and chooses the next section through it.
//
// Ownership: it holds one reference on the endless row. GL thread only.
#pragma once

#include "Model/Config/EndlessInfo.h"
#include "engine/base/RefPtr.h"

class BattleSections {
 public:
  // A new stage starts outside the portal section with no section to come back to.
  void startStage();
  // The portal drawn for the stage: whether it may drop and its section (0 none).
  void drawPortal(bool canDrop, int portalMapId);
  int getPortalMapId() const { return portalMapId_; }
  [[nodiscard]] bool getCanDropPortal() const { return canDropPortal_; }
  void setCanDropPortal(bool can) { canDropPortal_ = can; }
  [[nodiscard]] bool getIsPortal() const { return isPortal_; }
  void setIsPortal(bool isPortal) { isPortal_ = isPortal; }
  [[nodiscard]] bool getPortalUsed() const { return portalUsed_; }
  void setPortalUsed(bool portalUsed) { portalUsed_ = portalUsed; }
  // The portal section is entered: it is being played and used for this stage.
  void enterPortal();

  // The section to go on to from `current`: `requested` unless it is -1; else, back from the
  // portal section, the one after the section the portal was entered from; else the next one.
  int nextSectionId(int requested, int current) const;
  // The section chosen by `nextSectionId` is entered: a requested one remembers `current` to
  // come back to; the way back from the portal leaves the portal section.
  void enterSection(int requested, int current);
  // The battle ended: there is no section to come back to.
  void forgetReturn() { portalReturnMapId_ = -1; }

  // The map row of the endless level in play, null outside the endless mode.
  [[nodiscard]] EndlessInfo* getEndlessInfo() const { return endlessInfo_.get(); }
  void setEndlessInfo(EndlessInfo* endlessInfo) { endlessInfo_ = endlessInfo; }

 private:
  engine::RefPtr<EndlessInfo> endlessInfo_;
  // The `CrossmapInfo` drawn for the portal section, 0 none.
  int portalMapId_ = 0;
  // The section to come back to after the portal, -1 none.
  int portalReturnMapId_ = -1;
  bool canDropPortal_ = false;
  bool isPortal_ = false;
  bool portalUsed_ = false;
};
