/*
 * Reads table rows into records created by class name, asking the record cache before the file
 * where a read's rules allow it. The findUnique overloads are thin fronts of lookUp, which tries
 * the cache, then binds a one-row SELECT and applies the row; the list reads hand their statement
 * to readRecords, which makes one record per row. What is cached afterwards differs per read:
 * findPage stores nothing, and findBySql stores results of configuration classes. Applying a row
 * can start further lookups, so lookUp and readRecords share the counter nestedReads_, which
 * lookUp tests against the limit.
 */
#include "Service/DataBase/RecordReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "Model/Base/ClassFactory.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/RecordRows.h"
#include "Service/DataBase/RecordSql.h"
#include "engine/base/Log.h"

namespace {

// Counts the reads in progress, so that nested reads can be bounded.
class NestedReadScope {
 public:
  // Counting in the constructor and destructor keeps the depth right on every return path of a
  // read, the failing ones included.
  explicit NestedReadScope(int& depth) : depth_(depth) { ++depth_; }
  ~NestedReadScope() { --depth_; }
  // A copy would count down a second time for one read and leave the depth too low.
  NestedReadScope(const NestedReadScope&) = delete;
  NestedReadScope& operator=(const NestedReadScope&) = delete;

 private:
  int& depth_;
};

[[nodiscard]] DataBaseCache* cache() {
  return DataBaseCache::getInstance();
}

}  // namespace

ModelBase* RecordReader::newRecord(const std::string& className) {
  engine::Ref* object = ClassFactory::getInstance()->getClassByName<engine::Ref>(className);
  // The cast also takes a null object, so an unknown name and a registered class that is not a
  // record end in the same warning and null.
  auto* record = dynamic_cast<ModelBase*>(object);
  if (!record)
    LOG_WARNING("no record class named %s", className.c_str());
  return record;
}

sqlite3* RecordReader::connectionFor(const std::string& className) const {
  return connections_.get(DataBaseConnections::kindOf(className));
}

// A prepared statement belongs to the connection it was prepared on, so the kind must be derived
// here exactly as in connectionFor.
StatementCache* RecordReader::statementsFor(const std::string& className) const {
  return &connections_.statements(DataBaseConnections::kindOf(className));
}

Lookup<ModelBase> RecordReader::lookUp(const std::string& className, const std::string& property,
                                       const std::string& value, ModelBase* fill, bool useCache) {
  if (useCache) {
    // The cache is asked before the depth check, so a hit is answered even when the nesting limit
    // is reached.
    ModelBase* hit = cache()->findUniqueByProperty(className, property, value);
    if (hit)
      return Lookup<ModelBase>::ofRow(answerHit(hit, fill));
  }
  // With kMaxNestedReads reads in progress, one more is refused and answered as a failure, not as
  // a missing row; a caller must not take it for proof that the row does not exist.
  if (nestedReads_ >= kMaxNestedReads) {
    LOG_WARNING("records nested deeper than %d: %s %s = %s not read", kMaxNestedReads,
                className.c_str(), property.c_str(), value.c_str());
    return Lookup<ModelBase>::ofFailure();
  }
  NestedReadScope scope(nestedReads_);
  ModelBase* record = fill;
  if (!record) {
    record = newRecord(className);
    if (!record)
      return Lookup<ModelBase>::ofFailure();
    // Marks the new record as holding no row. If the SELECT finds nothing this record is the blank
    // answer, and RecordWriter tells a blank from a real row by this very id.
    RecordRows::setId(record, RecordRows::kNoRowId);
  }
  // The record's reflection picks the column: a nested record property "item" is compared on
  // "item_id", any other property on its own name. That is why a record must exist before the
  // statement can be built.
  SqlStatement statement(
      connectionFor(className),
      RecordSql::selectWhere(className, RecordRows::columnOf(record, property), true),
      statementsFor(className));
  bool found = false;
  if (!statement.bind(1, RecordRows::lookupValue(record, property, value)) ||
      !readFirstRow(statement, record, found)) {
    return Lookup<ModelBase>::ofFailure();
  }
  if (!found)
    return Lookup<ModelBase>::ofNoRow(record);
  // Only a record that holds its row is cached: a record to fill that found no row keeps an id
  // of its own, which must not come to stand for that id's row.
  if (useCache)
    cache()->cache(record);
  return Lookup<ModelBase>::ofRow(record);
}

Lookup<ModelBase> RecordReader::lookUp(const std::string& className, const std::string& property,
                                       int value, ModelBase* fill, bool useCache) {
  // Only "id" has an integer path into the cache. Other properties, and an id the cache lacks, go
  // on as text: 5 becomes "5", which lookupValue turns back into a number unless the property is a
  // string.
  if (useCache && property == "id") {
    ModelBase* hit = cache()->findById(className, value);
    if (hit)
      return Lookup<ModelBase>::ofRow(answerHit(hit, fill));
  }
  return lookUp(className, property, std::to_string(value), fill, useCache);
}

ModelBase* RecordReader::findUnique(const std::string& className, const std::string& property,
                                    const std::string& value, ModelBase* fill, bool useCache) {
  // Found and missing both give a record here and a failure gives null; without `fill`, the blank
  // of a missing row shows by its id kNoRowId.
  return lookUp(className, property, value, fill, useCache).recordOrBlank();
}

ModelBase* RecordReader::findUnique(const std::string& className, const std::string& property,
                                    int value, ModelBase* fill, bool useCache) {
  return lookUp(className, property, value, fill, useCache).recordOrBlank();
}

ModelBase* RecordReader::answerHit(ModelBase* hit, ModelBase* fill) {
  if (!fill)
    return hit;
  // The caller may pass the cached record itself as the one to fill; it already holds the values,
  // so copying it onto itself is skipped.
  if (hit != fill)
    fill->copyWiteOther(hit);
  return fill;
}

bool RecordReader::readFirstRow(SqlStatement& statement, ModelBase* record, bool& found) {
  // nextRow answers false both at the end of the rows and on an error, so `found` alone does not
  // settle the outcome; the return value tells the two apart.
  found = statement.nextRow();
  if (found)
    RecordRows::applyRow(statement, record);
  return !statement.failed();
}

ModelArray RecordReader::findWhere(const std::string& className, const std::string& property,
                                   int value) {
  ModelArray records;
  const std::string text = std::to_string(value);
  // An empty answer from the cache is not trusted to mean "no such rows"; the file is read then.
  if (cache()->findByProperty(className, property, text, records) && !records.empty()) {
    return records;
  }
  // The probe serves only to ask for the property's type when naming the column; it is not part of
  // the answer.
  ModelBase* probe = newRecord(className);
  if (!probe)
    return records;
  SqlStatement statement(
      connectionFor(className),
      RecordSql::selectWhere(className, RecordRows::columnOf(probe, property), false),
      statementsFor(className));
  // A failed read leaves no rows (the statement logs why), which is this answer then.
  if (statement.bind(1, static_cast<std::int64_t>(value))) {
    static_cast<void>(readRecords(className, statement, records));
  }
  for (ModelBase* record : records) cache()->cache(record);
  return records;
}

ModelArray RecordReader::findAll(const std::string& className) {
  const ModelArray* table = cache()->findAll(className);
  // A stored table without records counts as not stored and is read again.
  if (table && !table->empty())
    return *table;
  ModelArray records;
  SqlStatement statement(connectionFor(className), RecordSql::selectAll(className),
                         statementsFor(className));
  // The array is stored as the whole table, so it goes in only after a complete read; a partial
  // one would hide the remaining rows from later calls.
  if (readRecords(className, statement, records))
    cache()->cacheAll(className, records);
  return records;
}

ModelArray RecordReader::findBySql(const std::string& className, const std::string& sql,
                                   bool useCache) {
  return findBySql(className, sql, {}, useCache);
}

ModelArray RecordReader::findBySql(const std::string& className, const std::string& sql,
                                   const std::vector<SqlValue>& values, bool useCache) {
  // Results of other classes are not kept by query text, and their records are not cached here
  // either, even with `useCache` set.
  const bool useQueryStore = useCache && DataBaseConnections::isInfo(className);
  const std::string key = queryKey(sql, values);
  if (useQueryStore) {
    const ModelArray* stored = cache()->findByPropetries(className, key);
    // Unlike in findAll, a stored result that is empty is a valid answer and saves the read.
    if (stored)
      return *stored;
  }
  ModelArray records;
  SqlStatement statement(connectionFor(className), sql);
  if (!statement.bindAll(values))
    return records;
  if (readRecords(className, statement, records) && useQueryStore) {
    cache()->cachePropetries(className, key, records);
    for (ModelBase* record : records) cache()->cache(record);
  }
  return records;
}

// The statement "S" with the values 1 and "ab" gives S, \x1f, "i1", \x1f, "t2:ab". The kind
// letters must stay outside a to f: a hex escape takes in the hex digits that follow it, so such a
// letter would become part of the escape.
std::string RecordReader::queryKey(const std::string& sql, const std::vector<SqlValue>& values) {
  std::string key = sql;
  for (const SqlValue& value : values) {
    // Each value is written with its kind (so that 1 and '1' stay apart) and texts with their
    // length, so that no two lists of values give the same key.
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      key += "\x1fi" + std::to_string(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
      // Seventeen significant digits tell any two different doubles apart, so close values do not
      // share a stored result.
      key += engine::formatText("\x1fr%.17g", *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      key += "\x1ft" + std::to_string(text->size()) + ":" + *text;
    } else {
      key += "\x1fn";
    }
  }
  return key;
}

ModelArray RecordReader::findPage(const std::string& className, int pageSize, int pageIndex) {
  ModelArray records;
  // SQLite takes a negative LIMIT as no limit, so a negative size would read the whole table.
  if (pageSize < 0 || pageIndex < 0) {
    LOG_WARNING("page %d of size %d of %s: no such page", pageIndex, pageSize, className.c_str());
    return records;
  }
  SqlStatement statement(connectionFor(className), RecordSql::selectPage(className),
                         statementsFor(className));
  // Widened before multiplying, because the product may not fit an int: size 100000 and index
  // 100000 give 10000000000. Pages count from 0, so size 20 and index 2 skip 40 rows.
  const auto offset = static_cast<std::int64_t>(pageSize) * pageIndex;
  // As above: a failed read answers no rows.
  if (statement.bind(1, static_cast<std::int64_t>(pageSize)) && statement.bind(2, offset)) {
    static_cast<void>(readRecords(className, statement, records));
  }
  return records;
}

int RecordReader::aggregate(const std::string& sql, DataBaseKind kind) {
  return aggregate(sql, {}, kind);
}

int RecordReader::aggregate(const std::string& sql, const std::vector<SqlValue>& values,
                            DataBaseKind kind) {
  SqlStatement statement(connections_.get(kind), sql);
  if (!statement.bindAll(values))
    return 0;
  int answer = 0;
  // Each row overwrites the answer, so the last one counts; atoi keeps the leading integer, as in
  // "3.7" giving 3.
  while (statement.nextRow()) {
    const char* text = statement.columnCount() > 0 ? statement.columnText(0) : nullptr;
    answer = text ? std::atoi(text) : 0;
  }
  // An error after some rows discards the value already taken from them.
  return statement.failed() ? 0 : answer;
}

bool RecordReader::readRecords(const std::string& className, SqlStatement& statement,
                               ModelArray& records) {
  if (!statement.isValid())
    return false;
  // A list read counts as one level while its rows are applied, so the lookups its nested records
  // start are bounded from there.
  NestedReadScope scope(nestedReads_);
  while (statement.nextRow()) {
    ModelBase* record = newRecord(className);
    if (!record)
      return false;
    RecordRows::applyRow(statement, record);
    records.pushBack(record);
  }
  // Rows read before the error are dropped, so that a caller does not take part of a result for
  // all of it.
  if (statement.failed())
    records.clear();
  return !statement.failed();
}
