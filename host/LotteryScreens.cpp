/*
 * Turns four gallery names into nodes of the lottery: the page for two of them, the draw result
 * for the other two. `open` hands the node over in `shown` without placing it. It does not refuse
 * a foreign name but leaves `shown` as it was, so `knows` has to be asked first.
 */
#include "LotteryScreens.h"

#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Treasure/WingmanGetLayer.h"
#include "GameUI/Layer/Treasure/WingmanGetShowLayer.h"

namespace lottery_screens {

namespace {

WingmanGetShowLayer* result(int kind) {
  WingmanGetShowLayer* dialog = WingmanGetShowLayer::createInstance();
  if (dialog)
    dialog->showWithType(kind);
  return dialog;
}

}  // namespace

bool knows(const std::string& name) {
  return name == "WingmanGetLayer" || name == "WingmanGetLayerCoupon" ||
         name == "WingmanGetShowLayer" || name == "WingmanGetShowLayerOne";
}

bool open(const std::string& name, engine::RefPtr<engine::Node>* shown) {
  if (name == "WingmanGetLayerCoupon") {
    // The coupons are added before the page is created, so that it is built over them; a failed
    // addition does not stop the page from opening.
    for (int coupon : {WingmanGetLayer::kGoldTenCoupon, WingmanGetLayer::kDiamondTenCoupon})
      static_cast<void>(GoodsDao::getInstance()->addGoods(coupon, 1, false));
  }
  if (name == "WingmanGetLayer" || name == "WingmanGetLayerCoupon")
    *shown = WingmanGetLayer::createInstance();
  else if (name == "WingmanGetShowLayer")
    *shown = result(EM_WINGMAN_GET_GOLD_TEN);
  else if (name == "WingmanGetShowLayerOne")
    *shown = result(EM_WINGMAN_GET_DIAMOND_ONE);
  return *shown != nullptr;
}

}  // namespace lottery_screens
