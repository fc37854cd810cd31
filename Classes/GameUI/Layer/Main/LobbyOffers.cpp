/*
 * Holds the checks and actions with which a lobby button may sell a gift pack before it opens its
 * screen. The tests build on each other, from the click draw down to a pack being left, while
 * opening the dialog and counting the click stay separate calls that the button's handler has to
 * make itself.
 */
#include "GameUI/Layer/Main/LobbyOffers.h"

#include "Dao/PayInfoDao.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"

namespace lobby_offers {

bool noTutorial() {
  return !GuideService::getInstance()->isGuiding(-1, -1);
}

bool plainOfferTest(int giftType) {
  PayInfoDao* packs = PayInfoDao::getInstance();
  // The pack lookup stands last, so it runs only when packs are offered and the switch is on.
  return UiService::getInstance()->IsShowGift() && packs->isSwitchOn(giftType, 0) &&
         packs->isShowGiftByWeapon(giftType) != nullptr;
}

bool offerTest(int giftType, int function) {
  return UiService::getInstance()->isShowGiftByFunctionClickNum(function) &&
         plainOfferTest(giftType);
}

bool offer(int giftType, EM_AFTER_GOTO_LAYER after, int eventId, bool wingmanTitle) {
  return UiService::getInstance()->showGiftBag(giftType, 0, nullptr, after, eventId,
                                               wingmanTitle) != nullptr;
}

void count(int function) {
  UiService::getInstance()->saveFunctionClickNum(function);
}

void videoEvent(int eventId) {
  // A value of 0 ends the call before both the event and the advert, so neither happens without
  // the other.
  if (PropertiesService::getInstance()->getIntDataForKey("playVedio") == 0)
    return;
  JniService::onEventOneByOne(eventId, "video", "0", "", "");
  JniService::playAD();
}

bool isPlainVariant() {
  const int variant = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return variant == 3 || variant == 6;
}

}  // namespace lobby_offers
