/*
 * Looks up pay, shop, card and gift records through the finders, keeps the purchase counts in the
 * save dictionary, and decides from those counts, the switches and a random draw whether gift
 * packs are shown. The rules of the gift chains and of the month cards are left to `GiftBagChain`
 * and `MonthCardClaim`. `isSwitchOn` builds on the row that `getPayInfoByIdAndWeapon` draws and
 * keeps for a pair, so both speak of the same pack throughout a run.
 */
#include "Dao/PayInfoDao.h"

#include <cstdint>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GiftBagChain.h"
#include "Dao/MonthCardClaim.h"
#include "Dao/RandomRows.h"
#include "Dao/SwitchsDao.h"
#include "Model/Config/PayInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/CardInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/Finders/PayInfoFinder.h"
#include "Service/DataBase/Finders/ShopInfoFinder.h"
#include "Service/DataBase/Finders/SwitchsInfoFinder.h"
#include "Service/DataBase/Finders/TriggerGiftBagInfoFinder.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

constexpr int kGiftPackSwitch = 6;
constexpr int kTimePackSwitch = 7;
constexpr int kGiftPackTypeSwitch = 2;
constexpr int kBlackGiftPackType = 1;
constexpr int kChanceScale = 10000;

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// Pay type 10 is counted under "payInfoNum_10". The key is part of the save, so another format
// would leave the counts already stored unread.
std::string payCountKey(int payType) {
  return "payInfoNum_" + std::to_string(payType);
}

}  // namespace

PayInfoDao* PayInfoDao::getInstance() {
  static PayInfoDao* instance = new PayInfoDao();
  return instance;
}

bool PayInfoDao::isShopPayType(int payType) {
  return (payType >= 5 && payType <= 8) || payType == 20 || payType == 21;
}

PayInfoDao::~PayInfoDao() = default;

bool PayInfoDao::AddPayNum(int payType) {
  // The new total is worked out from the stored count, so a stored 2 is written back as 3.
  const int count = getPayNum(payType) + 1;
  if (!DictionaryDao::getInstance()->setValue(count, payCountKey(payType), true)) {
    LOG_ERROR("the purchase count %d of pay type %d is not saved", count, payType);
    return false;
  }
  return true;
}

int PayInfoDao::getPayNum(int payType) {
  return DictionaryDao::getInstance()->findIntValue(payCountKey(payType));
}

PayInfo* PayInfoDao::getPayInfo(int payType) {
  return PayInfoFinder::byPayType(payType).recordOrBlank();
}

PayInfo* PayInfoDao::getPayInfoById(int id) {
  return PayInfoFinder::byId(id).record();
}

PayInfo* PayInfoDao::getPayInfoGiftId(int giftId) {
  return PayInfoFinder::byGiftId(giftId, Cache::kSkip).recordOrBlank();
}

PayInfo* PayInfoDao::getPayInfoByIdAndWeapon(int payType, int type) {
  const std::pair<int, int> pair{payType, type};
  // A kept row answers without a new draw. Drawing again could pick a different row of the pair,
  // and the pack shown would no longer match the switch tested for it.
  if (auto drawn = drawnPayInfo_.find(pair); drawn != drawnPayInfo_.end())
    return drawn->second.get();
  const ModelArray rows = database()->findByPropetries(
      PayInfo::CLAZZ, "SELECT * FROM PayInfo WHERE payType = ? AND type = ? ORDER BY id ASC",
      {std::int64_t{payType}, std::int64_t{type}}, false);
  auto* row = static_cast<PayInfo*>(RandomRows::pickOne(rows));
  // Only a row that was found is remembered, so a pair without rows is queried again at the next
  // call. The map's reference keeps the row alive once the query's array is gone.
  if (row)
    drawnPayInfo_[pair] = row;
  return row;
}

CardInfo* PayInfoDao::getCardInfo(int type) {
  return CardInfoFinder::byType(type).recordOrBlank();
}

ShopInfo* PayInfoDao::getShopInfoById(int id) {
  return ShopInfoFinder::byId(id).recordOrBlank();
}

TriggerGiftBagInfo* PayInfoDao::findTriggerGiftBagInfoById(int id) {
  return TriggerGiftBagInfoFinder::byId(id).recordOrBlank();
}

TriggerGiftBagInfo* PayInfoDao::findTriggerGiftBagInfoByGiftId(int giftId) {
  return TriggerGiftBagInfoFinder::byGiftId(giftId).recordOrBlank();
}

GiftBagInfo* PayInfoDao::findGiftBagInfoById(int id) {
  return GiftBagInfoFinder::byId(id).recordOrBlank();
}

GiftBagItemsInfo* PayInfoDao::findGiftBagItemInfoById(int id) {
  return GiftBagItemsInfoFinder::byId(id).recordOrBlank();
}

TriggerGiftBagInfo* PayInfoDao::findTryTriggerGiftBagInfo(int weaponId) {
  const ModelArray rows = database()->findByPropetries(
      TriggerGiftBagInfo::CLAZZ,
      "SELECT * FROM TriggerGiftBagInfo WHERE id > 9000 AND id < 10000 AND weaponid = ?",
      {std::int64_t{weaponId}}, true);
  return rows.empty() ? nullptr : static_cast<TriggerGiftBagInfo*>(rows.at(0));
}

TriggerGiftBagInfo* PayInfoDao::isShowGiftByWeapon(int payType) {
  return GiftBagChain::offer(payType);
}

bool PayInfoDao::isShowGiftButton() {
  // One chain with a bag to offer is enough. Switch 6 and the purchase count below matter only
  // when none of the four has one.
  for (int payType : {kWeaponChain, kSkinChain, kWingmanChain, kSingleWeapon}) {
    if (isShowGiftByWeapon(payType))
      return true;
  }
  if (SwitchsDao::getInstance()->getSwitchValueById(kGiftPackSwitch) == 0)
    return false;
  PayInfo* pack = getPayInfo(kGiftButtonPack);
  // Without a pack record the count asked for is that of pay type 0.
  const int payType = pack ? pack->getPayType() : 0;
  return getPayNum(payType) == 0;
}

bool PayInfoDao::isShowTimePackage(float factor) {
  // A tutorial step holds the database layer's write queue for as long as it plays.
  if (database()->writesQueuedBy(DataBaseService::WriteHolder::TUTORIAL))
    return false;
  if (!showLimitPackage_)
    return false;
  SwitchsDao* switches = SwitchsDao::getInstance();
  // This switch works the opposite way to switch 6: a non-zero value hides the pack.
  if (switches->getSwitchValueById(kTimePackSwitch) != 0)
    return false;
  const char* key = switches->getSwitchValueById(kGiftPackTypeSwitch) == kBlackGiftPackType
                        ? "package_per_black"
                        : "package_per";
  const float chance = static_cast<float>(DictionaryDao::getInstance()->findInfoIntValue(key));
  // The draw comes after the other tests, so a call they refuse uses up no random number.
  const int draw = UtilMath::getRandNumber(kChanceScale, 0);
  // A chance of 2500 with factor 1.5 gives 3750, so draws 0 to 3749 show the pack, 37.5 % of the
  // time. A product of 0 never shows it, and one of 10000 or more does so at each call that gets
  // this far.
  return draw < engine::clampToInt(static_cast<double>(chance * factor));
}

bool PayInfoDao::isSwitchOn(int payType, int type) {
  PayInfo* pack = getPayInfoByIdAndWeapon(payType, type);
  // Missing configuration counts as on: a pack is switched off only by a switch row that exists
  // and reads as zero.
  if (!pack)
    return true;
  // The finder is asked directly because its result tells a missing row from a real one, a
  // difference that a blank record would hide.
  const Lookup<SwitchsInfo> row = SwitchsInfoFinder::byId(pack->getGiftId(), Cache::kSkip);
  if (!row.found())
    return true;
  return engine::parseLeadingInteger(row.record()->getSwitchs()) != 0;
}

bool PayInfoDao::rewardCard(int payType) {
  return MonthCardClaim::claim(payType);
}
