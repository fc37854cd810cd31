// Reads *.tables files (format: Classes/Model/Tables/README.md) into a Description and checks
// it: every fault is collected with its file and line, so one run reports them all. A
// description with faults generates nothing. Single-threaded tool.
#pragma once

#include <string>
#include <vector>

#include "recordgen/TableModel.h"

namespace recordgen {

class DescriptionParser {
 public:
  // Adds the tables of one file to the description; answers false when the file has faults.
  bool parseFile(const std::string& text, const std::string& sourceName, Description& into);
  // Checks across files: table names unique, nested classes described, no table that holds
  // itself through its nested records (its constructor would never end).
  bool validate(const Description& description);

  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void parseLine(const std::string& line);
  void parseColumn(const std::vector<std::string>& words);
  bool applyOption(Column& column, const std::string& option);
  void checkTable(const Table& table);
  void fail(const std::string& message);
  void failAt(const std::string& source, int line, const std::string& message);

  std::vector<std::string> errors_;
  Description* description_ = nullptr;
  Table* table_ = nullptr;
  std::string source_;
  std::string folder_;
  std::string schema_;
  bool autoIncrement_ = false;
  int line_ = 0;
};

}  // namespace recordgen
