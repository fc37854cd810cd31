#include "Dao/WingmanDao.h"

#include <cstdint>
#include <map>
#include <string>

#include "Model/Config/WingmanInfo.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"

namespace {

constexpr int kFrontIdFirst = 320;
constexpr int kFrontIdLast = 329;
constexpr int kPriceOffSaleA = -1;
constexpr int kPriceOffSaleB = -2;
constexpr int kPriceSpecialBelow = -100;
constexpr int kMaxLevel = 5;
constexpr int kLastQualityStep = 4;

int kindOf(int wingmanInfoId) {
  return wingmanInfoId / 10;
}

}  // namespace

WingmanDao* WingmanDao::getInstance() {
  static WingmanDao* instance = new WingmanDao();
  return instance;
}

WingmanDao::WingmanDao() {
  updataAllKindOfWingman();
}

ModelArray WingmanDao::findAll() {
  return DataBaseService::getInstance()->findByPropetries(
      Wingman::CLAZZ, "SELECT * FROM Wingman ORDER BY wingmanInfo_id ASC", false);
}

Wingman* WingmanDao::findEquieWingman(int wingmanInfoId) {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      Wingman::CLAZZ, "SELECT * FROM Wingman WHERE wingmanInfo_id = ?",
      {std::int64_t{wingmanInfoId}}, false);
  return rows.empty() ? nullptr : static_cast<Wingman*>(rows.at(rows.size() - 1));
}

Wingman* WingmanDao::isOwnThisKindOfWingman(int goodsId) {
  for (ModelBase* record : findAll()) {
    auto* owned = static_cast<Wingman*>(record);
    if (kindOf(owned->getWingmanInfo()->getId()) == kindOf(goodsId))
      return owned;
  }
  return nullptr;
}

WingmanInfo* WingmanDao::findWingmanData(int id) {
  return dynamic_cast<WingmanInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      WingmanInfo::CLAZZ, "id", id, nullptr, true));
}

void WingmanDao::updataAllKindOfWingman() {
  // One entry per kind name: the owned step first, else the kind's first step in table order.
  std::map<std::string, WingmanInfo*> byName;
  for (ModelBase* record : findAll()) {
    WingmanInfo* owned = static_cast<Wingman*>(record)->getWingmanInfo();
    byName.emplace(owned->getName(), owned);
  }
  for (ModelBase* record : DataBaseService::getInstance()->findAll(WingmanInfo::CLAZZ)) {
    auto* info = static_cast<WingmanInfo*>(record);
    byName.emplace(info->getName(), info);
  }
  ModelArray owned, onSale, offSaleA, offSaleB, special;
  for (const auto& [name, info] : byName) {
    const int id = info->getId();
    const int price = info->getPrice();
    if (findEquieWingman(id)) {
      owned.pushBack(info);
    } else if (id >= kFrontIdFirst && id <= kFrontIdLast) {
      onSale.insert(0, info);
    } else if (price == kPriceOffSaleA) {
      offSaleA.pushBack(info);
    } else if (price == kPriceOffSaleB) {
      offSaleB.pushBack(info);
    } else if (price < kPriceSpecialBelow) {
      special.pushBack(info);
    } else {
      onSale.pushBack(info);
    }
  }
  ModelArray list;
  for (const ModelArray* part : {&owned, &onSale, &special, &offSaleA, &offSaleB}) {
    for (ModelBase* info : *part) list.pushBack(info);
  }
  allKinds_ = list;
}

bool WingmanDao::isAllWingmanLevelUpOver() {
  for (ModelBase* record : allKinds_) {
    auto* kind = static_cast<WingmanInfo*>(record);
    Wingman* owned = findEquieWingman(kind->getId());
    if (!owned || owned->getLevel() < kMaxLevel || kind->getQualityType() <= kLastQualityStep)
      return false;
  }
  return true;
}
