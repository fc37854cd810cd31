#include "GameUI/Layer/Upgrade/ImprovementGift.h"

#include "Dao/PayInfoDao.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/UiService.h"

void ImprovementGift::offer(int kind, int id, bool limitFirst) {
  PayInfoDao* pay = PayInfoDao::getInstance();
  if (!pay->isShowTimePackage(1.0f) || !pay->isSwitchOn(kind, id))
    return;
  UiService* ui = UiService::getInstance();
  if (PropertiesService::getInstance()->getIntDataForKey("playVedio") == 0) {
    if (!ui->IsShowGift())
      return;
    if (limitFirst)
      pay->setShowLimitPackage(false);
  }
  // The pack opens over the running scene by itself; the dialog needs nothing of it.
  static_cast<void>(ui->showGiftBag(kind, id, nullptr, AFTER_GOTO_NONE, 0, false));
}
