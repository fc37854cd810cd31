// Writes the typed finder of one record class, "<Class>Finder" in
// "Service/DataBase/Finders/<Class>Finder.h": a RecordFinder of the class with one lookup per
// registered column that a row can be looked up by, `by<Stem>`, taking the column's value type
// (int for an int column and for a nested record's id, text for a text column). Float columns
// (equality on a float is no key) and 64-bit ones (the lookup compares through text) get none.
// Single-threaded tool.
#pragma once

#include <string>

#include "recordgen/TableModel.h"

namespace recordgen {

class FinderWriter {
 public:
  // The header's path under the generated include folder.
  static std::string path(const Table& table);
  static std::string header(const Table& table);
};

}  // namespace recordgen
