/*
 * Sets the equipped wingman by id; 0 skips the configuration lookup because it stands for an empty
 * slot.
 */
#include "WingmanEquipper.h"

#include "Service/DataBase/Finders/WingmanInfoFinder.h"
#include "Service/Game/PlayerService.h"

bool WingmanEquipper::equip(int wingmanId) {
  if (wingmanId != 0 && !WingmanInfoFinder::byId(wingmanId).found())
    return false;
  PlayerService::getInstance()->setEquipmentWingmanid(wingmanId);
  return true;
}
