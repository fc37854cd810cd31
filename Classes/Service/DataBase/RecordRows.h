// The mapping between a record's reflected properties and the columns of its table.
//
// Reading: every column of a row whose name and value are both present is handed to the
// record's setPropertyValue (a NULL column keeps the record's value; a column that matches no
// property changes nothing; "<nested>_id" loads that nested record). Writing: the columns a
// record stores and their values, by property kind:
//   INT    -> the integer (the property "id" is left out while it is -1: SQLite assigns it)
//   FLOAT  -> the float rounded to six places after the decimal point
//   STRING -> the text
//   INT64  -> the 64-bit integer
//   MODEL  -> column "<name>_id", the nested record's id
//   BOOL, lists, arrays of records -> not written
// Columns come sorted by name, so the same record class always gives the same statement text.
// Stateless; GL thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Model/Base/DataType.h"
#include "Service/DataBase/SqlStatement.h"

class ModelBase;

using ColumnValues = std::vector<std::pair<std::string, SqlValue>>;

class RecordRows {
 public:
  // The record id that stands for "no row".
  static constexpr int kNoRowId = -1;

  static int idOf(const ModelBase* record);
  static void setId(ModelBase* record, int id);

  // The column a property is compared on: "<name>_id" for a nested record, the name otherwise.
  static std::string columnOf(const ModelBase* record, const std::string& property);
  // The value a lookup compares with: the text itself for a string property, otherwise the
  // text read as a number.
  static SqlValue lookupValue(const ModelBase* record, const std::string& property,
                              const std::string& text);

  static void applyRow(const SqlStatement& statement, ModelBase* record);
  static ColumnValues writtenColumns(ModelBase* record);
};
