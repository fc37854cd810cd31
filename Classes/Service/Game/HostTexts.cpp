/*
 * Turns texts handed over by the host into changes of the game's data. A price list is cut into
 * product records; each product is mapped to its pay ids, and its price is written to the pay row
 * and then to the shop offer or gift pack behind it. A reward text is read and checked in full
 * before its goods are granted together in one `OutsideGrant::run`. Apart from the fixed product
 * table, nothing is kept here between calls.
 */
#include "Service/Game/HostTexts.h"

#include <cstdint>
#include <cstdlib>
#include <map>

#include "Dao/GoodsDao.h"
#include "Dao/PayInfoDao.h"
#include "Model/Config/PayInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/ShopInfoFinder.h"
#include "Service/DataBase/Finders/TriggerGiftBagInfoFinder.h"
#include "Service/Game/OutsideGrant.h"
#include "Util/StringUtil.h"
#include "engine/base/Log.h"

namespace {

// The store's products: its own ids and the first pay id each stands for.
const std::map<std::string, HostTexts::PayIds>& storeProducts() {
  // Each value is the first pay id and how many consecutive ids follow from it: {5, 1} is pay id 5
  // alone, {11, 12} is 11 to 22.
  static const std::map<std::string, HostTexts::PayIds> products = {
      {"kordu_duskvolley_00", {5, 1}},  {"kordu_duskvolley_01", {6, 1}},
      {"kordu_duskvolley_02", {7, 1}},  {"kordu_duskvolley_03", {8, 1}},
      {"kordu_duskvolley_04", {10, 1}}, {"kordu_duskvolley_05", {4, 1}},
      {"kordu_duskvolley_06", {2, 1}},  {"kordu_duskvolley_07", {1, 1}},
      {"kordu_duskvolley_08", {3, 1}},  {"kordu_duskvolley_09", {11, 12}},
      {"kordu_duskvolley_10", {25, 1}}, {"kordu_duskvolley_11", {24, 1}},
      {"kordu_duskvolley_12", {23, 1}}, {"kordu_duskvolley_13", {28, 1}},
      {"kordu_duskvolley_14", {29, 1}},
  };
  return products;
}

// Pay types whose price is copied to a gift pack; `applyPrice` asks this only after the shop types
// have been ruled out.
[[nodiscard]] bool isPackPayType(int type) {
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 10:
    case 11:
    case 12:
    case 13:
    case 18:
    case 19:
      return true;
    default:
      return false;
  }
}

// The text after the label up to the next ";" (to the end without one); "" without the label.
std::string labelledField(const std::string& record, const std::string& label) {
  const std::size_t start = record.find(label);
  if (start == std::string::npos)
    return "";
  const std::size_t from = start + label.size();
  // With the label "price = " and the record "price = 1.99;x", the value starts at 8 and the ";"
  // is at 12, so the 4 characters "1.99" are returned.
  const std::size_t end = record.find(';', from);
  return record.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

void save(ModelBase* record) {
  if (!DataBaseService::getInstance()->saveOrUpdate(record, true, true))
    LOG_WARNING("store price: a row could not be saved");
}

void applyToShopOffer(const PayInfo& pay) {
  // The shop offer's id is the pay row's `getType`, a different field from the `getPayType` that
  // chose this branch.
  ShopInfo* offer = ShopInfoFinder::byId(pay.getType()).record();
  if (!offer)
    return;
  offer->setPriceMark(pay.getPriceMark());
  offer->setPriceCN(pay.getPriceRmb());
  offer->setPriceEN(pay.getPriceDollar());
  save(offer);
}

void applyToGiftPack(const PayInfo& pay) {
  // Two lookups are needed: the pay row's gift id names the trigger offer, and that offer's own
  // gift id names the bag that carries the prices.
  TriggerGiftBagInfo* offer = TriggerGiftBagInfoFinder::byId(pay.getGiftId()).record();
  if (!offer)
    return;
  GiftBagInfo* pack = GiftBagInfoFinder::byId(offer->getGiftId()).record();
  if (!pack)
    return;
  pack->setPriceMark(pay.getPriceMark());
  pack->setPriceRmb(pay.getPriceRmb());
  pack->setPriceDollar(pay.getPriceDollar());
  // The discount is in tenths of the original price, so the original is worked back from the new
  // price: discount 8 gives a share of 0.8, and a price of 4 gives 4 / 0.8 = 5. A discount of 0
  // would divide by zero, so the original prices are then left as they are.
  if (pack->getDiscount() != 0) {
    const float share = static_cast<float>(pack->getDiscount()) / 10.0f;
    pack->setOriginNumRmb(pack->getPriceRmb() / share);
    pack->setOriginNumDollar(pack->getPriceDollar() / share);
  }
  save(pack);
}

void applyPrice(int payId, const std::string& priceText, float amount) {
  PayInfo* pay = PayInfoDao::getInstance()->getPayInfoById(payId);
  if (!pay)
    return;
  // The pay row is updated first because the shop and pack steps copy their prices from it. The
  // host sends one amount, which fills both currency fields; the price text becomes the mark. A
  // pay type that is neither shop nor pack changes this row only.
  pay->setPriceMark(priceText);
  pay->setPriceRmb(amount);
  pay->setPriceDollar(amount);
  save(pay);
  if (PayInfoDao::isShopPayType(pay->getPayType()))
    applyToShopOffer(*pay);
  else if (isPackPayType(pay->getPayType()))
    applyToGiftPack(*pay);
}

void applyProduct(const std::string& record) {
  const std::string productId = labelledField(record, "productId = ");
  // The " = " belongs to the label, so this search does not stop at "price_amount = ".
  const std::string priceText = labelledField(record, "price = ");
  const float amount = std::strtof(labelledField(record, "price_amount = ").c_str(), nullptr);
  const HostTexts::PayIds ids = HostTexts::payIdsOf(productId);
  // A product covering several pay ids gives them all the same price: for {11, 12} the offsets 0
  // to 11 reach ids 11 to 22.
  for (int offset = 0; offset < ids.count; ++offset)
    applyPrice(ids.first + offset, priceText, amount);
}

[[nodiscard]] bool isCatalogueGoods(int goodsId) {
  return GoodsDao::getInstance()->getGoodsObject(goodsId) != nullptr;
}

int readInt(const std::string& text) {
  return StringUtil::readIntAt(text, 0, text.size());
}

struct RewardGrant {
  int goodsId;
  int count;
};

// The grant of one entry; false, logged, for an entry that grants nothing.
[[nodiscard]] bool readRewardEntry(const std::string& entry, RewardGrant& grant) {
  std::vector<std::string> pieces;
  StringUtil::splitString(entry, ",", pieces);
  // An entry of fewer than two pieces is dropped without a log line; pieces after the second are
  // ignored.
  if (pieces.size() < 2)
    return false;
  grant = {readInt(pieces[0]), readInt(pieces[1])};
  // The lower bound of 1 keeps a zero or negative count from reaching `addGoods`.
  if (grant.count >= 1 && grant.count <= HostTexts::kMaxRewardCount &&
      isCatalogueGoods(grant.goodsId)) {
    return true;
  }
  LOG_WARNING(
      "host reward \"%s\" dropped: goods %d is not in the catalogue or the count %d "
      "is not from 1 to %d",
      entry.c_str(), grant.goodsId, grant.count, HostTexts::kMaxRewardCount);
  return false;
}

// The goods of which the grants together give more than a reward may; 0 when none.
int goodsBeyondTotal(const std::vector<RewardGrant>& grants) {
  // The same goods can appear in several entries that each pass the single-entry limit, so the
  // counts are summed per goods id: 7,3 and 7,4 make 7 of goods 7. The sums are 64-bit so that
  // adding cannot overflow an int before the comparison.
  std::map<int, std::int64_t> totals;
  for (const RewardGrant& grant : grants) {
    if ((totals[grant.goodsId] += grant.count) > HostTexts::kMaxRewardTotal)
      return grant.goodsId;
  }
  return 0;
}

// The grants of a reward text, in its order; empty, logged, for a text beyond the bounds.
std::vector<RewardGrant> readReward(const std::string& rewards) {
  std::vector<std::string> entries;
  StringUtil::splitString(rewards, ";", entries);
  // Checked before any entry is read, so entries that would be dropped later count towards this
  // limit too.
  if (entries.size() > static_cast<std::size_t>(HostTexts::kMaxRewardEntries)) {
    LOG_WARNING("host reward refused whole: %zu entries, at most %d", entries.size(),
                HostTexts::kMaxRewardEntries);
    return {};
  }
  std::vector<RewardGrant> grants;
  RewardGrant grant{};
  for (const std::string& entry : entries) {
    // A bad entry is left out on its own and the others are still granted, unlike the two limits
    // that refuse the whole text.
    if (readRewardEntry(entry, grant))
      grants.push_back(grant);
  }
  // Runs on the accepted grants only, so dropped entries add nothing to the totals.
  if (const int goodsId = goodsBeyondTotal(grants)) {
    LOG_WARNING("host reward refused whole: it gives more than %d of goods %d",
                HostTexts::kMaxRewardTotal, goodsId);
    return {};
  }
  return grants;
}

}  // namespace

HostTexts::PayIds HostTexts::payIdsOf(const std::string& productId) {
  const auto found = storeProducts().find(productId);
  return found == storeProducts().end() ? PayIds{} : found->second;
}

void HostTexts::applyProductList(const std::string& products) {
  std::vector<std::string> records;
  StringUtil::splitString(products, "|", records);
  // Records are applied independently: one whose pay row is not found does not stop those after
  // it.
  for (const std::string& record : records) applyProduct(record);
}

void HostTexts::grantRewards(const std::string& rewards) {
  engine::log("receiveReward   %s", rewards.c_str());
  // Reading and checking finish before the grant begins, so a refused text never opens one.
  const std::vector<RewardGrant> grants = readReward(rewards);
  if (grants.empty())
    return;
  // A grant that is not saved is logged as an error and keeps nothing; the host's call has no
  // answer to carry it back.
  static_cast<void>(OutsideGrant::run("the host reward", [&grants] {
    // Goods named in several entries are added once per entry, in the text's order.
    for (const RewardGrant& grant : grants)
      GoodsDao::getInstance()->addGoods(grant.goodsId, grant.count, false);
  }));
}

std::vector<std::string> HostTexts::splitNames(const std::string& names) {
  std::vector<std::string> list;
  // Divided by "@@##" rather than by the marks used in the other texts, so a name may contain
  // commas, semicolons or bars.
  StringUtil::splitString(names, "@@##", list);
  return list;
}
