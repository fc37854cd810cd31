/*
 * Computes names and the channel answer from the description's plain data on each call, caching
 * nothing.
 */
#include "recordgen/TableModel.h"

#include <cctype>

namespace recordgen {

std::string Column::memberName() const {
  std::string member;
  for (char c : name) {
    // Without the cast a negative char would make isalnum undefined; "need-num" yields "neednum_".
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
      member += c;
  }
  return member + "_";
}

std::string Column::sqlName() const {
  return kind == ColumnKind::Nested ? name + "_id" : name;
}

bool Table::hasChannelColumn() const {
  for (const Column& column : columns) {
    if (column.channel)
      return true;
  }
  return false;
}

}  // namespace recordgen
