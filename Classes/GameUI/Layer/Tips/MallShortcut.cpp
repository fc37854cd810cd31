/*
 * Opens the mall for the top bars and keeps the visit counters that steer the gift-pack offer.
 * Both open methods run the same steps: ask the offer rule, open the mall with its answer, then
 * count the visit. The question has to come first, or the visit being made would already weigh in
 * its own offer.
 */
#include "GameUI/Layer/Tips/MallShortcut.h"

#include "GameUI/Layer/Shop/MallDialog.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"

namespace {

// The gift-offer counters of the two kinds of visit.
constexpr int kMonthCardFunction = 5;
constexpr int kShopFunction = 6;
// The analytics event of an interstitial ad shown instead of a gift pack.
constexpr int kVideoInsteadOfGiftEvent = 225001;

int property(const char* key) {
  return PropertiesService::getInstance()->getIntDataForKey(key);
}

}  // namespace

int MallShortcut::monthCardPage() {
  // Read at each call, so a changed property takes effect on the next tap; 3 gives the gold page,
  // 5 the month-card page.
  const int codeType = property("code_type");
  return codeType == 3 || codeType == 6 ? MALL_GOLD : MALL_MONTH_CARD;
}

MallDialog* MallShortcut::openCurrencyPage(int page, engine::Node* parent) {
  UiService* ui = UiService::getInstance();
  const bool offerGift = ui->isShowGiftByFunctionClickNum(kShopFunction);
  MallDialog* mall = MallDialog::showMallDialog(page, parent, {}, offerGift);
  ui->saveFunctionClickNum(kShopFunction);
  return mall;
}

MallDialog* MallShortcut::openMonthCardPage(engine::Node* parent) {
  UiService* ui = UiService::getInstance();
  const bool offerGift = ui->isShowGiftByFunctionClickNum(kMonthCardFunction);
  MallDialog* mall = MallDialog::showMallDialog(monthCardPage(), parent, {}, offerGift);
  // The ad stands in for the gift pack, so one visit never brings both.
  if (!offerGift && property("playVedio") != 0) {
    JniService::onEventOneByOne(kVideoInsteadOfGiftEvent, "video", "0", "", "");
    JniService::playAD();
  }
  ui->saveFunctionClickNum(kMonthCardFunction);
  return mall;
}
