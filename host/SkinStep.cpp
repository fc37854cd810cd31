/*
 * Looks the skin up in the configuration, then in the save, and wears it only after both lookups
 * and any grant succeed.
 */
#include "SkinStep.h"

#include "Dao/GoodsDao.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/UserSkinService.h"

bool SkinStep::wear(int skinId) {
  UserSkinService* skins = UserSkinService::getInstance();
  const UserSkinInfo* info = skins->getSkinInfo(skinId);
  if (!info || info->getId() != skinId)
    return false;
  const UserSkin* row = skins->getUserSkinState(skinId);
  if (!row || row->getID() == -1)
    return false;
  // State 0 takes the grant path; the result must hold this id, or `useSkin` is never reached.
  if (row->getState() == 0 &&
      GoodsDao::getInstance()->addGoods(skinId, 1, false).count(skinId) != 1)
    return false;
  skins->useSkin(skinId);
  return true;
}
