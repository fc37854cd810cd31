// The reads of the record mapping: rows of a record class's table made into records created by
// class name, answered from and put into the record cache as each read's rules say.
//
// Records made by a read are autoreleased and kept alive by the answered array or the cache;
// a caller that keeps one beyond the frame retains it. A read that fails in SQLite logs the
// message and answers null (single records), a failed Lookup or an empty array. Nested records read
// through
// "_id" columns are followed at most kMaxNestedReads deep, so rows that refer to each other in
// a circle cannot recurse without end. Borrows the connections; GL thread only.
#pragma once

#include <string>
#include <vector>

#include "Model/Base/Lookup.h"
#include "Model/Base/ModelBase.h"
#include "Service/DataBase/DataBaseConnections.h"
#include "Service/DataBase/SqlStatement.h"

class RecordReader {
 public:
  static constexpr int kMaxNestedReads = ModelBase::kMaxNestingDepth;

  explicit RecordReader(DataBaseConnections& connections) : connections_(connections) {}

  // The first row whose property equals the value, found, missing or failed (see
  // DataBaseService::lookUpByProperty).
  Lookup<ModelBase> lookUp(const std::string& className, const std::string& property,
                           const std::string& value, ModelBase* fill, bool useCache);
  // The same for an integer value; a lookup by id is answered from the cache without text.
  Lookup<ModelBase> lookUp(const std::string& className, const std::string& property, int value,
                           ModelBase* fill, bool useCache);
  // The record of those lookups: the row's, the blank one of a missing row, null on a failure
  // (see DataBaseService::findUniqueByProperty).
  [[nodiscard]] ModelBase* findUnique(const std::string& className, const std::string& property,
                                      const std::string& value, ModelBase* fill, bool useCache);
  [[nodiscard]] ModelBase* findUnique(const std::string& className, const std::string& property,
                                      int value, ModelBase* fill, bool useCache);
  ModelArray findWhere(const std::string& className, const std::string& property, int value);
  ModelArray findAll(const std::string& className);
  ModelArray findBySql(const std::string& className, const std::string& sql, bool useCache);
  // The same with the statement's `?` parameters bound to the values, in order; the query store
  // keys such a result by the text and the values together.
  ModelArray findBySql(const std::string& className, const std::string& sql,
                       const std::vector<SqlValue>& values, bool useCache);
  ModelArray findPage(const std::string& className, int pageSize, int pageIndex);
  // The first column of the last row as an integer; 0 without a row, for NULL or on failure.
  int aggregate(const std::string& sql, DataBaseKind kind);
  int aggregate(const std::string& sql, const std::vector<SqlValue>& values, DataBaseKind kind);

  // A new autoreleased record of the class, or null (logged) for a name that is not a
  // registered record class.
  [[nodiscard]] static ModelBase* newRecord(const std::string& className);

 private:
  // The cache's hit as the read answers it: copied into `fill` when given.
  [[nodiscard]] static ModelBase* answerHit(ModelBase* hit, ModelBase* fill);
  // One record per row of the statement; false (logged) on an error.
  [[nodiscard]] bool readRecords(const std::string& className, SqlStatement& statement,
                                 ModelArray& records);
  // Applies the first row, if any, to the record; `found` tells whether there was one. False
  // (logged) on an error.
  [[nodiscard]] bool readFirstRow(SqlStatement& statement, ModelBase* record, bool& found);
  // The query store's key of a statement and its bound values.
  static std::string queryKey(const std::string& sql, const std::vector<SqlValue>& values);
  [[nodiscard]] sqlite3* connectionFor(const std::string& className) const;
  [[nodiscard]] StatementCache* statementsFor(const std::string& className) const;

  DataBaseConnections& connections_;
  int nestedReads_ = 0;
};
