/*
 * Works out whether each lobby area deserves its red dot by joining the answers of the Daos and
 * services with short-circuit tests. Nothing is kept between calls, and a test stops at the first
 * reason that holds. `MainLayer::checkTips` asks all six and puts the answers on the buttons.
 */
#include "GameUI/Layer/Main/LobbyTips.h"

#include "Dao/ActivityRewardDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/PlayerLoginDao.h"
#include "Dao/PlayerTaskDao.h"
#include "Dao/PlayerTreasureDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"

bool LobbyTips::weapons() {
  WeaponsDao* weapons = WeaponsDao::getInstance();
  WingmanDao* wingmen = WingmanDao::getInstance();
  const bool wingmenOpen = DictionaryDao::getInstance()->findIntValue("isWingmanOpen") != 0;
  // Each buying test reads its tip flag first, so a tip that is off skips the search for something
  // to buy. With wingmen closed only the wingman purchase drops out; the last call can still light
  // the dot.
  return (weapons->getIsBuyGunTipsShow() && weapons->isGunCanBuy(nullptr)) ||
         (weapons->getIsBuyKnifeTipsShow() && weapons->isKnifeCanBuy(nullptr)) ||
         (wingmenOpen && wingmen->getIsBuyWingmanTipsShow() && wingmen->isWingmanCanBuy(nullptr)) ||
         weapons->isShowGunTipsExceptBuy() || weapons->isShowKnifeTipsExceptBuy() ||
         wingmen->isShowWingmanTipsExceptBuy();
}

bool LobbyTips::treasure() {
  return PlayerTreasureDao::getInstance()->isShowTreasureTips(nullptr) ||
         ActivityRewardDao::getInstance()->isRouletteActivityCanReward() ||
         PlayerService::getInstance()->isGetWingmanFreeEnable();
}

bool LobbyTips::skins() {
  // Closed skins end the whole test, upgrades included, whereas closed wingmen in `weapons`
  // silence just the purchase.
  if (DictionaryDao::getInstance()->findIntValue("isSkinOpen") == 0)
    return false;
  UserSkinService* skins = UserSkinService::getInstance();
  return (skins->getIsBuySkinTipsShow() && skins->isCanBuySkin(nullptr)) ||
         skins->isShowSkinTipsExceptBuy();
}

bool LobbyTips::tasks() {
  return PlayerTaskDao::getInstance()->isTaskComplete() ||
         ActivityRewardDao::getInstance()->isTaskActivityCanReward();
}

bool LobbyTips::achievements() {
  return PlayerAchievementDao::getInstance()->isAchievementCanReward();
}

bool LobbyTips::activity() {
  NoticeDao* notices = NoticeDao::getInstance();
  // Of these rewards just the discount and the VIP gift have a tip flag that can silence them; the
  // others light the dot for as long as they can be claimed.
  return PlayerLoginDao::getInstance()->canGetToday() || notices->isSevenDayCanReward() ||
         notices->isExchangeCanReward() ||
         (notices->getIsDiscountTipsShow() && notices->isDisCountCanReward()) ||
         (notices->getIsVipGiftTipsShow() && notices->isVipGiftCanReward()) ||
         notices->isRMBGiftCanReward() || notices->isDiamondGiftCanReward() ||
         notices->isTodayRMBCanReward() || notices->isMonthCardCanReward() ||
         notices->isFirstRMBCanReward();
}
