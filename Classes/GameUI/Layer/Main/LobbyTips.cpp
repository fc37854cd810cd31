#include "GameUI/Layer/Main/LobbyTips.h"

#include "Dao/WeaponsDao.h"

bool LobbyTips::weapons() {
  WeaponsDao* weapons = WeaponsDao::getInstance();
  return (weapons->getIsBuyGunTipsShow() && weapons->isGunCanBuy(nullptr)) ||
         (weapons->getIsBuyKnifeTipsShow() && weapons->isKnifeCanBuy(nullptr)) ||
         weapons->isShowGunTipsExceptBuy() || weapons->isShowKnifeTipsExceptBuy();
}
