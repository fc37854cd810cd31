/*
 * Joins the player's saved wingmen with their configuration records to answer the wingman screens.
 * Creating the instance fills the red-dot flags and builds the per-kind list, which later calls
 * reuse, while ownership is read from the save on each question. Button tests pick the rows or
 * list entries to ask about and leave the decision to WingmanRules. After an owned step changes,
 * the list has to be rebuilt, or its entry still names the old step and counts as not owned.
 */
#include "Dao/WingmanDao.h"

#include <cstddef>
#include <cstdint>
#include <map>

#include "Dao/WingmanRules.h"
#include "Dao/WingmanTraits.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/WingmanInfoFinder.h"

namespace {

constexpr int kFrontIdFirst = 320;
constexpr int kFrontIdLast = 329;
constexpr int kPriceOffSaleA = -1;
constexpr int kPriceOffSaleB = -2;
constexpr int kPriceSpecialBelow = -100;

// Integer division drops the step digit, so 320 and 324 both give kind 32.
int kindOf(int wingmanInfoId) {
  return wingmanInfoId / 10;
}

[[nodiscard]] Wingman* asWingman(ModelBase* record) {
  return static_cast<Wingman*>(record);
}

// The list's parts, in the order they are shown.
struct KindParts {
  ModelArray owned, onSale, special, offSaleA, offSaleB;

  // The order of the tests matters: ownership wins over everything, and the front ids are taken
  // before any price is looked at, so a price of -1 does not move them back. The special bound is
  // exclusive: -101 is special, while -100 falls through to on sale.
  void place(WingmanInfo* info, bool isOwned) {
    const int id = info->getId();
    const int price = info->getPrice();
    if (isOwned) {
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

  ModelArray joined() const {
    ModelArray list;
    for (const ModelArray* part : {&owned, &onSale, &special, &offSaleA, &offSaleB}) {
      for (ModelBase* info : *part) list.pushBack(info);
    }
    return list;
  }
};

}  // namespace

WingmanDao* WingmanDao::getInstance() {
  static WingmanDao* instance = new WingmanDao();
  return instance;
}

// The list is built inside the constructor, while the static instance is still being initialised,
// so nothing called from here may go through getInstance().
WingmanDao::WingmanDao() {
  for (ModelBase* record : DataBaseService::getInstance()->findAll(WingmanInfo::CLAZZ))
    tipsByKind_[kindOf(static_cast<WingmanInfo*>(record)->getId())] = true;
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
  return rows.empty() ? nullptr : asWingman(rows.at(rows.size() - 1));
}

// Compares kinds and not ids, so asking for 321 finds an owned 324.
Wingman* WingmanDao::isOwnThisKindOfWingman(int goodsId) {
  for (ModelBase* record : findAll()) {
    Wingman* owned = asWingman(record);
    if (kindOf(owned->getWingmanInfo()->getId()) == kindOf(goodsId))
      return owned;
  }
  return nullptr;
}

// The result is a zero-based index that fits only a list in findAll order; it is neither a save
// row id nor a configuration id.
int WingmanDao::findWingmanId(int wingmanInfoId) {
  const ModelArray owned = findAll();
  for (std::ptrdiff_t i = 0; i < owned.size(); ++i) {
    if (asWingman(owned.at(i))->getWingmanInfo()->getId() == wingmanInfoId)
      return static_cast<int>(i);
  }
  return -1;
}

int WingmanDao::findWingmanInfo_id(int wingmanInfoId) {
  return DataBaseService::getInstance()->findByAggregate(
      "SELECT id FROM Wingman WHERE wingmanInfo_id = ?", {std::int64_t{wingmanInfoId}}, false,
      false);
}

bool WingmanDao::isOwnSomeWingman() {
  return !findAll().empty();
}

WingmanInfo* WingmanDao::findWingmanData(int id) {
  return WingmanInfoFinder::byId(id).recordOrBlank();
}

// The last digit is the step: 324 gives 24, then 4.
int WingmanDao::findLevelWingman(int id) {
  return id % 100 % 10;
}

// emplace keeps the first entry of a name, so owned steps must go in before the configuration
// table.
void WingmanDao::updataAllKindOfWingman() {
  // One entry per kind name: the owned step first, else the kind's first step in table order.
  std::map<std::string, WingmanInfo*> byName;
  for (ModelBase* record : findAll()) {
    const int kind = asWingman(record)->getWingmanInfo()->getId();
    // An owned row without a configuration record is skipped, and its kind then shows the first
    // configured step.
    if (WingmanInfo* owned = WingmanInfoFinder::byId(kind).record())
      byName.emplace(owned->getName(), owned);
  }
  for (ModelBase* record : DataBaseService::getInstance()->findAll(WingmanInfo::CLAZZ)) {
    auto* info = static_cast<WingmanInfo*>(record);
    byName.emplace(info->getName(), info);
  }
  KindParts parts;
  // Ownership is asked for the entry's exact step, which separates owned entries from those filled
  // in from the table.
  for (const auto& [name, info] : byName) parts.place(info, findEquieWingman(info->getId()));
  allKinds_ = parts.joined();
}

std::string WingmanDao::findWingmanDesc(int objCharacterInfoId, int level) {
  return WingmanTraits::describe(objCharacterInfoId, level);
}

void WingmanDao::findWingmanDesc(int wingmanId, std::vector<std::string>& lines, int level) {
  WingmanTraits::appendLines(wingmanId, lines, level);
}

template <typename Test>
bool WingmanDao::anyOwned(Test test) {
  for (ModelBase* record : findAll()) {
    Wingman* owned = asWingman(record);
    const WingmanInfo* info = findWingmanData(owned->getWingmanInfo()->getId());
    if (info && test(*info, *owned))
      return true;
  }
  return false;
}

// For a given wingman only the price is tested, not whether it is already owned. The search over
// the list does skip owned entries, since their price may well be payable.
bool WingmanDao::isWingmanCanBuy(const WingmanInfo* info) {
  if (info)
    return WingmanRules::canBuy(*info);
  for (ModelBase* record : allKinds_) {
    auto* entry = static_cast<WingmanInfo*>(record);
    if (!findEquieWingman(entry->getId()) && WingmanRules::canBuy(*entry))
      return true;
  }
  return false;
}

// A step that is not owned reaches the rule as a null row, which it answers with false.
bool WingmanDao::isWingmanCanLevelUp(const WingmanInfo* info) {
  if (info)
    return WingmanRules::canLevelUp(*info, findEquieWingman(info->getId()));
  return anyOwned([](const WingmanInfo& step, const Wingman& owned) {
    return WingmanRules::canLevelUp(step, &owned);
  });
}

bool WingmanDao::isWingmanCanQualityUp(const WingmanInfo* info) {
  if (info)
    return WingmanRules::canQualityUp(*info, findEquieWingman(info->getId()));
  return anyOwned([](const WingmanInfo& step, const Wingman& owned) {
    return WingmanRules::canQualityUp(step, &owned);
  });
}

// One entry that is not owned, below level 5 or below quality type 5 settles the answer; an empty
// list gives true.
bool WingmanDao::isAllWingmanLevelUpOver() {
  for (ModelBase* record : allKinds_) {
    auto* entry = static_cast<WingmanInfo*>(record);
    const Wingman* owned = findEquieWingman(entry->getId());
    if (!owned || owned->getLevel() != WingmanRules::kMaxLevel ||
        entry->getQualityType() < WingmanRules::kMaxQuality)
      return false;
  }
  return true;
}

void WingmanDao::setShowTipsExceptBuy(int kind, bool show) {
  const auto flag = tipsByKind_.find(kind);
  // Uses find, because operator[] would add unknown kinds to the table.
  if (flag != tipsByKind_.end())
    flag->second = show;
}

bool WingmanDao::isShowTipsExceptBuy(const WingmanInfo* info) const {
  if (!info)
    return false;
  const auto flag = tipsByKind_.find(kindOf(info->getId()));
  return flag != tipsByKind_.end() && flag->second;
}

bool WingmanDao::isShowWingmanTipsExceptBuy() {
  return anyOwned([this](const WingmanInfo& step, const Wingman& owned) {
    // The flag is tested first, so a kind switched off costs no price checks.
    return isShowTipsExceptBuy(&step) &&
           (WingmanRules::canLevelUp(step, &owned) || WingmanRules::canQualityUp(step, &owned));
  });
}
