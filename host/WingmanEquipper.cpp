#include "WingmanEquipper.h"

#include "Service/DataBase/Finders/WingmanInfoFinder.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"

bool WingmanEquipper::equip(int wingmanId) {
  if (wingmanId != 0 && !WingmanInfoFinder::byId(wingmanId).found())
    return false;
  PlayerService::getInstance()->setEquipmentWingmanid(wingmanId);
  engine::log("host: wingman %d is equipped", wingmanId);
  return true;
}
