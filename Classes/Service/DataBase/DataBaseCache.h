// The record cache: the live record objects that have been read or written, so that repeated
// lookups (by id, by dictionary key, whole configuration tables, repeated configuration queries)
// are answered from memory. A cached record is the same object every time: a change a caller
// makes to it is seen by every later cached read, saved or not.
//
// Four stores, each holding one reference on what it contains:
//   records by class, then id      <- cache
//   keyed records                   <- cache, for records with a string property "key", under
//                                      "<class>_<key>"
//   whole tables by class           <- cacheAll
//   query results by SQL text       <- cachePropetries
// Nothing of the leaderboard class "Rank" and no record whose id is -1 is ever stored. Records
// of a class are kept in id order, so every scan answers the same way in every run.
//
// Created on first use; `init` loads the save dictionary "NavicatDictionary" and the
// configuration dictionary "NavicatDictionaryInfo" whole through the database service. Lives
// until the process ends. GL thread only.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "Model/Base/ModelBase.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class DataBaseCache : public engine::Ref {
 public:
  [[nodiscard]] static DataBaseCache* getInstance();

  [[nodiscard]] bool init();

  // Stores the record under its class and id (and its key), replacing another object there.
  void cache(ModelBase* record);
  // Caches every record; stores the array as the class's whole table when none is stored yet
  // and the array is not empty.
  void cacheAll(const std::string& className, const ModelArray& records);
  // Stores the result of a query of the class's table under its SQL text.
  void cachePropetries(const std::string& className, const std::string& sql,
                       const ModelArray& records);

  // The class's whole table, or null.
  [[nodiscard]] const ModelArray* findAll(const std::string& className) const;
  // The array stored under the SQL text (possibly empty), or null.
  [[nodiscard]] const ModelArray* findByPropetries(const std::string& className,
                                                   const std::string& sql) const;
  // One cached record whose property equals the value, or null: "id" and "key" are direct
  // lookups; another property scans the class's records (a string equal to the text, an
  // integer equal to the text read as an integer, a nested record with that id).
  [[nodiscard]] ModelBase* findUniqueByProperty(const std::string& className,
                                                const std::string& property,
                                                const std::string& value) const;
  // The record cached under the class and id, or null: the lookup of every read by id.
  [[nodiscard]] ModelBase* findById(const std::string& className, int id) const;
  // The cached records whose property equals the value; false when the cache cannot answer
  // (the class "Rank", nothing of the class cached, or a property other than "id" and "key"
  // while the class's whole table is not stored).
  [[nodiscard]] bool findByProperty(const std::string& className, const std::string& property,
                                    const std::string& value, ModelArray& found) const;

  // Drops the class's records by id and its whole table; keyed records and query results stay.
  void delCache(const std::string& className);
  // Drops everything cached of the class's table (records by id and key, the whole table and
  // the query results of the class): its rows were changed behind the records' back.
  void dropTable(const std::string& className);
  // Drops the records by id of every class; keyed records, whole tables and queries stay.
  void delAllCache();
  // Takes the row of the record (its class and id) out of every store: the row was deleted.
  void removeRecord(ModelBase* record);

 private:
  using RecordsById = std::map<int, engine::RefPtr<ModelBase>>;

  DataBaseCache() = default;
  [[nodiscard]] static bool isStorable(const ModelBase* record);
  [[nodiscard]] static bool matches(ModelBase* record, const std::string& property,
                                    const std::string& value);
  static void releaseAll(RecordsById& records);
  void storeKeyed(ModelBase* record);

  std::unordered_map<std::string, RecordsById> records_;
  std::unordered_map<std::string, engine::RefPtr<ModelBase>> keyed_;
  std::unordered_map<std::string, ModelArray> wholeTables_;
  std::unordered_map<std::string, ModelArray> queries_;
  // The class whose table each stored query read.
  std::unordered_map<std::string, std::string> queryClasses_;
};
