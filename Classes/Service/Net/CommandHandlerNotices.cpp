// The configuration handlers of `CommandHandler`: notices, notice items, switches and roulette
// slots the server sends.
#include <set>
#include <string>

#include "Model/Config/NoticeInfo.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Model/Config/RouletteInfo.h"
#include "Model/Config/SwitchsInfo.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/SwitchsInfoFinder.h"
#include "Service/DataBase/InfoTransaction.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Net/CommandHandler.h"
#include "Service/Net/ReplyChecks.h"
#include "Service/Net/ReplyGoods.h"
#include "Util/SaveDictionary.h"
#include "engine/base/Log.h"

namespace {

// The notice types whose end changes what the player holds. `endActivities` loops over the same
// four that `endActivity` has cases for, so a new one has to be added in both places.
constexpr int kSevenDay = 6;
constexpr int kExchange = 7;
constexpr int kMoneySpendGift = 12;
constexpr int kDiamondSpendGift = 13;

[[nodiscard]] bool isSound(const NoticeInfo* notice) {
  constexpr const char* command = "findNoticeInfo";
  return ReplyChecks::knownNoticeType(notice->getNoticeType(), command) &&
         ReplyChecks::notNegative(notice->getIsShowLimit(), command, "isShowLimit") &&
         ReplyChecks::bounded(notice->getDesc(), command, "c_desc") &&
         ReplyChecks::bounded(notice->getTitleDesc(), command, "titleDesc") &&
         ReplyChecks::bounded(notice->getButttonText(), command, "buttonText") &&
         ReplyChecks::bounded(notice->getStartTime(), command, "startTime") &&
         ReplyChecks::bounded(notice->getEndTime(), command, "endTime");
}

[[nodiscard]] bool isSound(const NoticeItemInfo* item) {
  constexpr const char* command = "findNoticeItemInfo";
  // The id must be above zero because `responseNoticeItem` saves an item under the id it came
  // with. Notices and roulette slots have no such check: `replaceRows` numbers them itself.
  return ReplyChecks::positive(item->getId(), command, "id") &&
         ReplyChecks::knownNoticeType(item->getNoticeType(), command) &&
         ReplyChecks::notNegative(item->getItemId(), command, "itemId") &&
         ReplyChecks::notNegative(item->getItemNum(), command, "itemNum") &&
         ReplyChecks::notNegative(item->getNeedItemId(), command, "needItemId") &&
         ReplyChecks::notNegative(item->getNeedItemNumCN(), command, "needItemNumCN") &&
         ReplyChecks::notNegative(item->getNeedItemNumEN(), command, "needItemNumEN") &&
         ReplyChecks::notNegative(item->getExchangeNum(), command, "exchangeNum") &&
         ReplyChecks::notNegative(item->getType(), command, "type");
}

[[nodiscard]] bool isSound(const SwitchsInfo* change) {
  return ReplyChecks::bounded(change->getSwitchs(), "findSwitchs", "switchs");
}

[[nodiscard]] bool isSound(const RouletteInfo* slot) {
  constexpr const char* command = "findRoulettes";
  return ReplyChecks::bounded(slot->getName(), command, "name") &&
         ReplyChecks::namesGoods(slot->getGoodsId(), command) &&
         ReplyChecks::notNegative(slot->getGoodsCount(), command, "goodsCount") &&
         ReplyChecks::notNegative(slot->getProbability(), command, "probability") &&
         ReplyChecks::notNegative(slot->getRare(), command, "rare");
}

// The list of the reply when every record is a sound T; null (logged) otherwise.
template <typename T>
[[nodiscard]] const ModelArray* soundList(ModelBase* reply, const char* command) {
  // One record of the wrong class or with an unsound field refuses the whole list before anything
  // is written. Callers that must not act on an empty list test for that themselves.
  const ModelArray* records = ReplyChecks::listOf(reply, command);
  if (!records || !ReplyChecks::allOf<T>(*records, command))
    return nullptr;
  for (ModelBase* record : *records) {
    if (!isSound(static_cast<T*>(record)))
      return nullptr;
  }
  return records;
}

// Runs the writes in one transaction on the configuration file, then drops the table's cached
// records, committed or not.
template <typename Writes>
[[nodiscard]] bool writeTable(const std::string& table, Writes writes) {
  bool committed = false;
  {
    InfoTransaction transaction;
    // The order matters: nothing is written unless the transaction is open, and nothing is
    // committed unless `writes` returned true.
    committed = transaction.isOpen() && writes() && transaction.commit();
  }
  // The inner block has ended the transaction by now, so records read again after the drop come
  // from the rows as it left them.
  DataBaseCache::getInstance()->dropTable(table);
  if (committed)
    engine::log("server reply: %s written", table.c_str());
  else
    LOG_ERROR("the server's %s rows are not written", table.c_str());
  return committed;
}

// Deletes the table's rows and saves the records as rows 1, 2, ... in order.
[[nodiscard]] bool replaceRows(const std::string& table, const ModelArray& records) {
  // The delete and the saves belong together: call this only through `writeTable`, whose
  // transaction covers both, so that a failed save is not committed as an emptied table.
  DataBaseService* database = DataBaseService::getInstance();
  if (!database->delAll(table, false))
    return false;
  int id = 0;
  for (ModelBase* record : records) {
    // The id that was sent is overwritten: three records become rows 1, 2 and 3 whatever ids they
    // carried.
    record->getPropertyIntEncValue("id") = ++id;
    if (!database->saveOrUpdate(record, true, true))
      return false;
  }
  return true;
}

// A set, since several notices may share a type: types 6, 6 and 12 give {6, 12}. `responseNotice`
// builds one from the stored rows and one from the reply to compare them.
std::set<int> noticeTypes(const ModelArray& notices) {
  std::set<int> types;
  for (ModelBase* notice : notices) types.insert(static_cast<NoticeInfo*>(notice)->getNoticeType());
  return types;
}

// Writes the text "0" under the key instead of removing it. The result is also false when no
// dictionary is registered.
[[nodiscard]] bool resetKey(const std::string& key) {
  SaveDictionary* dictionary = SaveDictionary::registered();
  return dictionary && dictionary->setValue("0", key, true);
}

// The spend counter and the claim key of every item group of the notice type.
[[nodiscard]] bool resetSpendGift(int noticeType, const char* counter, const char* claimPrefix) {
  bool reset = resetKey(counter);
  // The items of a notice that is gone can still be found here, because `responseNotice` replaces
  // only the notice table.
  const ModelArray items = DataBaseService::getInstance()->findByPropetry(
      NoticeItemInfo::CLAZZ, NoticeItemInfo::kNoticeType, noticeType);
  // `resetKey` stands to the left of `&&`, so it runs for each item even after one has failed, and
  // the failure is still remembered. With the prefix "rmb_gift_", an item of type 3 resets
  // "rmb_gift_3"; a second item of that type resets the same key again, to the same effect.
  for (ModelBase* item : items)
    reset = resetKey(claimPrefix + std::to_string(static_cast<NoticeItemInfo*>(item)->getType())) &&
            reset;
  return reset;
}

// What the player keeps of an activity that ended (its type was stored and is gone now).
[[nodiscard]] bool endActivity(int type) {
  switch (type) {
    case kSevenDay: {
      bool reset = true;
      for (int day = 1; day <= CommandHandler::kSevenDayDays; ++day)
        reset = resetKey("sevenDayItem_" + std::to_string(day)) && reset;
      return reset;
    }
    case kMoneySpendGift:
      return resetSpendGift(type, "activity_cost_rmb", "rmb_gift_");
    case kDiamondSpendGift:
      return resetSpendGift(type, "cost_diamond", "diamond_gift_");
    case kExchange: {
      ReplyGoods* goods = ReplyGoods::registered();
      return goods && goods->takeAll(CommandHandler::kExchangeItem);
    }
    default:
      return true;
  }
}

void endActivities(const std::set<int>& stored, const std::set<int>& received) {
  SaveTransaction transaction;
  bool ended = true;
  for (int type : {kSevenDay, kMoneySpendGift, kDiamondSpendGift, kExchange}) {
    // With {6, 7} stored and {7, 12} received, only 6 has ended. Type 7 goes on and 12 is new, so
    // both are left alone.
    if (stored.count(type) > 0 && received.count(type) == 0)
      ended = endActivity(type) && ended;
  }
  if (!ended || !transaction.commit())
    LOG_ERROR("the activities that ended are not reset");
}

}  // namespace

void CommandHandler::responseNotice(ModelBase* reply) {
  const ModelArray* notices = soundList<NoticeInfo>(reply, "findNoticeInfo");
  if (!notices || notices->empty())
    return;
  // Read before the write, because `replaceRows` deletes the rows that tell which activities were
  // running.
  const std::set<int> stored =
      noticeTypes(DataBaseService::getInstance()->findAll(NoticeInfo::CLAZZ));
  if (!writeTable(NoticeInfo::CLAZZ,
                  [notices] { return replaceRows(NoticeInfo::CLAZZ, *notices); }))
    return;
  // Reached only when the new notices are committed, so a failed write ends no activity.
  endActivities(stored, noticeTypes(*notices));
}

void CommandHandler::responseNoticeItem(ModelBase* reply) {
  const ModelArray* items = soundList<NoticeItemInfo>(reply, "findNoticeItemInfo");
  if (!items)
    return;
  // A failure is logged by writeTable; nothing else depends on it.
  static_cast<void>(writeTable(NoticeItemInfo::CLAZZ, [items] {
    // Items are saved by id and none is deleted, so stored items that the reply does not name
    // stay.
    for (ModelBase* item : *items) {
      if (!DataBaseService::getInstance()->saveOrUpdate(item, true, true))
        return false;
    }
    return true;
  }));
}

void CommandHandler::responseSwitchs(ModelBase* reply) {
  const ModelArray* changes = soundList<SwitchsInfo>(reply, "findSwitchs");
  if (!changes)
    return;
  // A failure is logged by writeTable; nothing else depends on it.
  static_cast<void>(writeTable(SwitchsInfo::CLAZZ, [changes] {
    for (ModelBase* record : *changes) {
      const auto* change = static_cast<SwitchsInfo*>(record);
      SwitchsInfo* stored = SwitchsInfoFinder::byId(change->getId(), Cache::kSkip).record();
      // A change with an unknown id is passed over without failing the others, and no row is made
      // for it. For a known id only the switch text is taken over.
      if (!stored)
        continue;
      stored->setSwitchs(change->getSwitchs());
      if (!DataBaseService::getInstance()->saveOrUpdate(stored, true, false))
        return false;
    }
    return true;
  }));
}

void CommandHandler::responseRoulettes(ModelBase* reply) {
  const ModelArray* slots = soundList<RouletteInfo>(reply, "findRoulettes");
  // An empty list must stop here: `replaceRows` would delete the stored slots and save none.
  // Otherwise the order of the reply decides the row numbers.
  if (!slots || slots->empty())
    return;
  // A failure is logged by writeTable; nothing else depends on it.
  static_cast<void>(writeTable(RouletteInfo::CLAZZ,
                               [slots] { return replaceRows(RouletteInfo::CLAZZ, *slots); }));
}
