/*
 * Keeps record objects in memory and answers lookups from four stores that overlap: one object can
 * be held by id, by key, in a whole table and in query results. Records enter the id and key
 * stores through cache, which cacheAll also calls for each element before it keeps the array. The
 * removal methods differ in the stores they clear, so an object dropped from one store may still
 * be found through another.
 */
#include "Service/DataBase/DataBaseCache.h"

#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/RecordRows.h"
#include "engine/base/NumberText.h"

namespace {

const char* const kLeaderboardClass = "Rank";
const char* const kKeyProperty = "key";

// A record whose key property is missing or not a string stays out of the keyed store.
[[nodiscard]] bool hasKey(const ModelBase* record) {
  return record->getPropertyType(kKeyProperty) == DataType::STRING;
}

std::string keyedName(const std::string& className, const std::string& key) {
  return className + "_" + key;
}

int integerOf(const std::string& text) {
  return engine::clampToInt(engine::parseLeadingInteger(text));
}

// Collects the records to keep and swaps them in, so nothing is erased from the array while the
// loop walks it. The old array, with its references, goes when the function returns.
template <typename Predicate>
void eraseMatching(ModelArray& records, Predicate matches) {
  ModelArray kept;
  for (ModelBase* record : records) {
    if (!matches(record))
      kept.pushBack(record);
  }
  records.swap(kept);
}

}  // namespace

DataBaseCache* DataBaseCache::getInstance() {
  static DataBaseCache* instance = nullptr;
  if (!instance) {
    instance = new DataBaseCache();
    // The pointer is already set here, so a getInstance call made while init loads the
    // dictionaries would get this object instead of creating a second one.
    if (!instance->init())
      engine::safeRelease(instance);
  }
  return instance;
}

bool DataBaseCache::init() {
  DataBaseService* service = DataBaseService::getInstance();
  service->findAll("NavicatDictionary");
  service->findAll("NavicatDictionaryInfo");
  return true;
}

bool DataBaseCache::isStorable(const ModelBase* record) {
  return record && record->getClassName() != kLeaderboardClass &&
         RecordRows::idOf(record) != RecordRows::kNoRowId;
}

void DataBaseCache::cache(ModelBase* record) {
  if (!isStorable(record))
    return;
  records_[record->getClassName()][RecordRows::idOf(record)] = record;
  if (hasKey(record))
    storeKeyed(record);
}

void DataBaseCache::storeKeyed(ModelBase* record) {
  std::string name =
      keyedName(record->getClassName(), record->getPropertyValue<std::string>(kKeyProperty));
  keyed_[name] = record;
}

void DataBaseCache::cacheAll(const std::string& className, const ModelArray& records) {
  if (className == kLeaderboardClass)
    return;
  for (ModelBase* record : records) cache(record);
  // The first array kept for a class stays: a later call refreshes the id and key stores but not
  // the table. An empty array is not kept, so findAll answers null for it.
  if (!records.empty() && wholeTables_.count(className) == 0)
    wholeTables_[className] = records;
}

void DataBaseCache::cachePropetries(const std::string& className, const std::string& sql,
                                    const ModelArray& records) {
  queries_[sql] = records;
  // Notes the class beside the SQL text so that dropTable can find the queries to drop; both maps
  // must change together.
  queryClasses_[sql] = className;
}

const ModelArray* DataBaseCache::findAll(const std::string& className) const {
  auto found = wholeTables_.find(className);
  return found == wholeTables_.end() ? nullptr : &found->second;
}

const ModelArray* DataBaseCache::findByPropetries(const std::string& /*className*/,
                                                  const std::string& sql) const {
  auto found = queries_.find(sql);
  return found == queries_.end() ? nullptr : &found->second;
}

ModelBase* DataBaseCache::findUniqueByProperty(const std::string& className,
                                               const std::string& property,
                                               const std::string& value) const {
  if (className == kLeaderboardClass)
    return nullptr;
  // A class entry, once made, is only ever emptied and not removed, so key lookups still work
  // after delCache.
  auto classRecords = records_.find(className);
  if (classRecords == records_.end())
    return nullptr;
  if (property == "id")
    return findById(className, integerOf(value));
  if (property == kKeyProperty) {
    auto found = keyed_.find(keyedName(className, value));
    return found == keyed_.end() ? nullptr : found->second.get();
  }
  // The map is ordered by id, so the lowest id wins when several records match.
  for (const auto& [id, record] : classRecords->second) {
    if (matches(record.get(), property, value))
      return record.get();
  }
  return nullptr;
}

ModelBase* DataBaseCache::findById(const std::string& className, int id) const {
  auto classRecords = records_.find(className);
  if (classRecords == records_.end())
    return nullptr;
  auto found = classRecords->second.find(id);
  return found == classRecords->second.end() ? nullptr : found->second.get();
}

bool DataBaseCache::findByProperty(const std::string& className, const std::string& property,
                                   const std::string& value, ModelArray& found) const {
  // Cleared first, so that a false return also leaves the array empty.
  found.clear();
  if (className == kLeaderboardClass)
    return false;
  auto classRecords = records_.find(className);
  if (classRecords == records_.end())
    return false;
  // An id or a key names at most one record, so no whole table is needed. The answer is true even
  // when nothing matched.
  if (property == "id" || property == kKeyProperty) {
    ModelBase* record = findUniqueByProperty(className, property, value);
    if (record)
      found.pushBack(record);
    return true;
  }
  // With only part of the table cached a scan could miss rows, so the caller gets false instead of
  // a list that may be short.
  if (wholeTables_.count(className) == 0)
    return false;
  for (const auto& [id, record] : classRecords->second) {
    DataType type = record->getPropertyType(property);
    if ((type == DataType::STRING || type == DataType::INT) &&
        matches(record.get(), property, value)) {
      found.pushBack(record.get());
    }
  }
  return true;
}

// The type of the record's property decides how the text is read. A null nested record matches
// nothing, nor does a property of another type.
bool DataBaseCache::matches(ModelBase* record, const std::string& property,
                            const std::string& value) {
  switch (record->getPropertyType(property)) {
    case DataType::STRING:
      return record->getPropertyValue<std::string>(property) == value;
    case DataType::INT:
      return record->getPropertyValue<IntEnc>(property).getValue() == integerOf(value);
    case DataType::MODEL: {
      const ModelBase* nested = record->getPropertyValue<ModelBase*>(property);
      return nested && RecordRows::idOf(nested) == integerOf(value);
    }
    default:
      return false;
  }
}

void DataBaseCache::delCache(const std::string& className) {
  auto classRecords = records_.find(className);
  if (classRecords != records_.end())
    releaseAll(classRecords->second);
  wholeTables_.erase(className);
}

void DataBaseCache::dropTable(const std::string& className) {
  delCache(className);
  // Erasing invalidates the iterator, so the loop steps forward itself only when it keeps an
  // entry.
  for (auto keyed = keyed_.begin(); keyed != keyed_.end();) {
    if (keyed->second->getClassName() == className)
      keyed = keyed_.erase(keyed);
    else
      ++keyed;
  }
  for (auto query = queryClasses_.begin(); query != queryClasses_.end();) {
    if (query->second != className) {
      ++query;
      continue;
    }
    // Must come before the next line, which destroys the entry whose SQL text is used as the key
    // here.
    queries_.erase(query->first);
    query = queryClasses_.erase(query);
  }
}

void DataBaseCache::delAllCache() {
  for (auto& [className, records] : records_) releaseAll(records);
}

void DataBaseCache::removeRecord(ModelBase* record) {
  if (!record)
    return;
  const std::string className = record->getClassName();
  const int id = RecordRows::idOf(record);
  // Compares class and id, not addresses, because the stores may hold different objects for the
  // same row.
  auto isTheRow = [&className, id](const ModelBase* cached) {
    return cached->getClassName() == className && RecordRows::idOf(cached) == id;
  };
  ModelArray held;  // keeps the dropped objects alive until every store let go of them
  auto classRecords = records_.find(className);
  if (classRecords != records_.end()) {
    auto found = classRecords->second.find(id);
    if (found != classRecords->second.end()) {
      held.pushBack(found->second.get());
      classRecords->second.erase(found);
    }
  }
  // The whole store is walked because an entry's name was built from the key text at caching time,
  // and the record's key may have changed since.
  for (auto keyed = keyed_.begin(); keyed != keyed_.end();) {
    if (!isTheRow(keyed->second.get())) {
      ++keyed;
      continue;
    }
    held.pushBack(keyed->second.get());
    keyed = keyed_.erase(keyed);
  }
  auto table = wholeTables_.find(className);
  if (table != wholeTables_.end())
    eraseMatching(table->second, isTheRow);
  for (auto& [sql, records] : queries_) eraseMatching(records, isTheRow);
}

void DataBaseCache::releaseAll(RecordsById& records) {
  // Released only once the store is empty.
  RecordsById dropped;
  // The references go when the local map leaves scope, so a record destructor that looked into
  // this store would not find it half cleared.
  dropped.swap(records);
}
