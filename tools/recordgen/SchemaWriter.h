// Writes the CREATE TABLE statements of one database from the tables whose schema it is: one
// column per table column of the description (nested records as "<name>_id"), identifiers in
// double quotes, "id" the integer primary key. Single-threaded tool.
#pragma once

#include <string>

#include "recordgen/TableModel.h"

namespace recordgen {

class SchemaWriter {
 public:
  // The schema text of the database, tables in description order.
  static std::string write(const Description& description, const std::string& schema);
  static std::string createTable(const Table& table);
};

}  // namespace recordgen
