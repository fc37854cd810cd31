// Writes the C++ header and source of one record class from its table description: the
// constants that name its columns (`kId` = "id"), the members with their fresh values, the
// virtual getter and setter of every column in column order,
// `SetPropertys` (or the table's registrar), `getClassName` and the class's registration by
// name. The hand-written members the description declares are defined in
// Classes/<folder>/<Class>Extras.cpp. Single-threaded tool.
#pragma once

#include <string>

#include "recordgen/TableModel.h"

namespace recordgen {

class RecordWriter {
 public:
  // The description answers the folders of nested classes; it must outlive the writer.
  explicit RecordWriter(const Description& description) : description_(description) {}

  std::string header(const Table& table) const;
  std::string source(const Table& table) const;

 private:
  std::string folderOf(const std::string& className) const;

  const Description& description_;
};

}  // namespace recordgen
