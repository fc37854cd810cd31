// Typed lookups of one row of a record class's table: each answers found (with the record as
// a T), missing or failed (see Lookup), through DataBaseService::lookUpByProperty.
//
// recordgen derives a finder from it for every record class,
// "Service/DataBase/Finders/<Class>Finder.h", with one lookup per column that takes the
// column's value type (`GoodsInfoFinder::byId(5)`, `NavicatDictionaryInfoFinder::byKey("x")`).
// `find` serves what those do not: a record to fill, a property chosen at run time.
//
// A lookup through the cache answers the cached record itself (changes to it are seen by every
// later cached lookup); one that skips the cache answers a record of its own. Stateless; GL
// thread only.
#pragma once

#include <string>

#include "Model/Base/Lookup.h"
#include "Model/Base/ModelBase.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

// Whether a lookup answers from the record cache first and caches the row it reads, or reads
// the file only.
enum class Cache { kUse, kSkip };

template <typename T>
class RecordFinder {
 public:
  // The first row whose property equals the value; with `fill` the row is read into that
  // record (a missing row leaves it unchanged and answers it as the blank).
  static Lookup<T> find(const std::string& property, int value, Cache cache = Cache::kUse,
                        T* fill = nullptr) {
    return typed(DataBaseService::getInstance()->lookUpByProperty(T::CLAZZ, property, value, fill,
                                                                  cache == Cache::kUse));
  }
  static Lookup<T> find(const std::string& property, const std::string& value,
                        Cache cache = Cache::kUse, T* fill = nullptr) {
    return typed(DataBaseService::getInstance()->lookUpByProperty(T::CLAZZ, property, value, fill,
                                                                  cache == Cache::kUse));
  }

 private:
  // The database layer makes records by class name, so a record of another class means the
  // registry holds a wrong class under T's name: a failure, never a cast to the wrong type.
  static Lookup<T> typed(const Lookup<ModelBase>& lookup) {
    ModelBase* record = lookup.recordOrBlank();
    auto* typedRecord = dynamic_cast<T*>(record);
    if (record && !typedRecord) {
      LOG_ERROR("a %s lookup answered a record of class %s", T::CLAZZ.c_str(),
                record->getClassName().c_str());
      return Lookup<T>::ofFailure();
    }
    if (lookup.found())
      return Lookup<T>::ofRow(typedRecord);
    return lookup.missing() ? Lookup<T>::ofNoRow(typedRecord) : Lookup<T>::ofFailure();
  }
};
