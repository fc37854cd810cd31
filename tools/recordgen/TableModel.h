// The description of record tables as recordgen reads it from the *.tables files: plain data,
// filled by DescriptionParser and read by RecordWriter and SchemaWriter. Single-threaded tool.
#pragma once

#include <string>
#include <vector>

namespace recordgen {

enum class ColumnKind { Int, Float, Text, Int64, Nested };

struct Column {
  ColumnKind kind = ColumnKind::Int;
  std::string name;          // column and property name, exactly as the table has it
  std::string nestedClass;   // for ColumnKind::Nested: the class of the held record
  std::string accessorStem;  // getX / setX use this stem
  std::string fresh;         // C++ initialiser of a fresh record; empty: 0, 0.0f or ""
  bool hasGetter = true;
  bool hasSetter = true;
  bool registered = true;     // registered with ReflectBase::setProperty
  bool isTableColumn = true;  // a column of the table
  bool hasMember = true;
  bool channel = false;  // registered only when the channel column is asked for
  bool generic = false;  // a nested record registered with its class name
  int line = 0;

  // The member of the column: its name reduced to letters, digits and '_', then '_'.
  std::string memberName() const;
  // The name of the table's column: a nested record is stored as "<name>_id".
  std::string sqlName() const;
  // Whether the record class names the column with a constant: every column of the table and
  // every registered property.
  bool hasNameConstant() const { return isTableColumn || registered; }
  // The constant that holds the column's name: "k" and the accessors' stem ("kNeedNum").
  std::string nameConstant() const { return "k" + accessorStem; }
};

struct Table {
  std::string name;
  std::vector<std::string> doc;
  std::vector<Column> columns;
  std::vector<std::string> includes;
  std::vector<std::string> declarations;
  // Each index of the table: the table columns it orders by, in order.
  std::vector<std::vector<std::string>> indexes;
  std::string registrar = "SetPropertys";
  std::string folder;          // include folder of the generated files, e.g. "Model/Config"
  std::string schema;          // database whose schema lists the table, e.g. "Grimwarden_info"
  bool autoIncrement = false;  // ids assigned by AUTOINCREMENT, never reused (save tables)
  std::string sourceFile;
  int line = 0;

  bool registersWithSetPropertys() const { return registrar == "SetPropertys"; }
  bool hasChannelColumn() const;
};

struct Description {
  std::vector<Table> tables;
};

}  // namespace recordgen
