/*
 * Puts an already built dialog on screen and picks at most one gift pack to offer over it. place
 * chooses where the dialog hangs from the page and the parent. offerGift asks giftKind for a kind
 * and opens nothing when it gets 0. Nothing is kept here: switches, properties and purchase counts
 * are read afresh at each call.
 */
#include "GameUI/Layer/Shop/ShopOpening.h"

#include <utility>

#include "Dao/PayInfoDao.h"
#include "Dao/SwitchsDao.h"
#include "GameUI/Layer/CCBLayer.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"

namespace {

constexpr int kNoGift = 0;
constexpr int kGiftSwitch = 6;

// The page's own test of the kind-10 pack.
[[nodiscard]] bool pageOffersPack(int page) {
  if (page == ShopOpening::kMarketPage)
    return PropertiesService::getInstance()->getIntDataForKey("giftbag0.1") != 0;
  return SwitchsDao::getInstance()->getSwitchValueById(kGiftSwitch) != 0;
}

}  // namespace

void ShopOpening::place(CCBLayer* dialog, int page, engine::Node* parent,
                        std::function<void()> onClose) {
  dialog->setName(kOverlayName);
  if (page == kMarketPage) {
    dialog->setCloseCallback(std::move(onClose));
    SceneManager::getInstance()->addNodeToScene(kOverlayName, dialog, engine::Vec2(0, 0));
    return;
  }
  // The parent is remembered as plain user data, and addChild puts the dialog into its tree.
  if (parent) {
    dialog->setUserData(parent);
    parent->addChild(dialog, kZOrderOnParent);
    return;
  }
  SceneManager::getInstance()->addNodeToScene(kOverlayName, dialog, engine::Vec2(0, 0));
}

int ShopOpening::giftKind(int page) {
  UiService* ui = UiService::getInstance();
  PayInfoDao* pay = PayInfoDao::getInstance();
  // Tested first, so the single weapon's pack wins when both kinds could be offered. The page
  // plays no part in this test.
  if (ui->IsShowGift() && pay->isSwitchOn(PayInfoDao::kSingleWeapon, 0) &&
      pay->isShowGiftByWeapon(PayInfoDao::kSingleWeapon)) {
    return PayInfoDao::kSingleWeapon;
  }
  if (pageOffersPack(page) && ui->IsShowGift() && pay->isSwitchOn(PayInfoDao::kGiftButtonPack, 0) &&
      pay->getPayNum(PayInfoDao::kGiftButtonPack) == 0) {
    return PayInfoDao::kGiftButtonPack;
  }
  return kNoGift;
}

void ShopOpening::offerGift(engine::Node* dialog, int page) {
  const int kind = giftKind(page);
  if (kind == kNoGift)
    return;
  // The offer's dialog is the presenter's; the mall comes back when it closes.
  static_cast<void>(
      UiService::getInstance()->showGiftBag(kind, 0, dialog, AFTER_GOTO_NONE, kGiftEvent, false));
}
