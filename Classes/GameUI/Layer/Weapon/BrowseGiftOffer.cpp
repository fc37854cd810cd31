/*
 * Runs one of two exclusive paths in a single call: the switched path returns even when it offers
 * nothing, so the timed path is reached only while the switch value is 0.
 */
#include "GameUI/Layer/Weapon/BrowseGiftOffer.h"

#include "Dao/PayInfoDao.h"
#include "Dao/SwitchsDao.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/UiService.h"

namespace {

constexpr int kOnceSwitch = 7;
constexpr int kBrowseEvent = 100109;
constexpr float kTimePackageFactor = 0.5f;

}  // namespace

namespace browse_gift_offer {

void offer(bool& offerOnce, bool onceAllowed, int kind, const std::function<int()>& draw) {
  UiService* ui = UiService::getInstance();
  if (SwitchsDao::getInstance()->getSwitchValueById(kOnceSwitch) != 0) {
    if (!onceAllowed || !offerOnce)
      return;
    // Cleared before the bag is opened and whatever `showGiftBag` returns, since its result is
    // dropped.
    offerOnce = false;
    static_cast<void>(
        ui->showGiftBag(kWeaponGift, 1, nullptr, AFTER_GOTO_NONE, kBrowseEvent, false));
    return;
  }
  PayInfoDao* pay = PayInfoDao::getInstance();
  if (!pay->isShowTimePackage(kTimePackageFactor))
    return;
  // Drawn only once the timed rule agrees, and just once, so the switch check and the bag use the
  // same pack.
  const int pack = draw();
  if (!pay->isSwitchOn(kind, pack))
    return;
  if (PropertiesService::getInstance()->getIntDataForKey("playVedio") == 0) {
    if (!ui->IsShowGift())
      return;
    pay->setShowLimitPackage(false);
  }
  static_cast<void>(ui->showGiftBag(kind, pack, nullptr, AFTER_GOTO_NONE, kBrowseEvent, false));
}

}  // namespace browse_gift_offer
