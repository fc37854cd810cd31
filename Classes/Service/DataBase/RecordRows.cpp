/*
 * Carries values between a record's reflected properties and table columns in both directions.
 * applyRow passes column texts to the record's setPropertyValue, while writtenColumns walks the
 * reflect map and has storedValue choose column and value by property type. Lookups use columnOf
 * and lookupValue together, so that the compared column and the bound value follow the same
 * property type.
 */
#include "Service/DataBase/RecordRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Model/Base/ModelBase.h"
#include "engine/base/NumberText.h"

namespace {

// The value printf "%f" writes, as a number: six places after the decimal point.
double roundedToSixPlaces(float value) {
  // The longest float text has a sign, 39 digits, a point and six decimals, 47 characters, so it
  // fits. The float nearest 0.1 widens to about 0.10000000149, is written "0.100000" and is stored
  // as 0.1.
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return std::strtod(text, nullptr);
}

SqlValue numberFromText(const std::string& text) {
  double number = engine::parseLeadingDouble(text);
  double whole = std::trunc(number);
  // "5" gives the integer 5 and "2.5" stays a double. The bound lies below 2^63, about 9.22e18,
  // because casting a double outside the 64-bit range is undefined.
  if (whole == number && std::fabs(whole) < 9.0e18)
    return static_cast<std::int64_t>(whole);
  return number;
}

// The stored value of one property, or nothing for a kind that is not written.
[[nodiscard]] bool storedValue(const std::string& name, Condition* property, std::string& column,
                               SqlValue& value) {
  column = name;
  switch (property->getType()) {
    case DataType::INT:
      value = static_cast<std::int64_t>(property->getValue<int>());
      return !(name == "id" && property->getValue<int>() == RecordRows::kNoRowId);
    case DataType::FLOAT:
      value = roundedToSixPlaces(property->getValue<float>());
      return true;
    case DataType::STRING:
      value = property->getValue<std::string>();
      return true;
    case DataType::INT64:
      value = property->getValue<std::int64_t>();
      return true;
    case DataType::MODEL: {
      // The property's address is that of the pointer to the nested record, hence the extra
      // dereference; a null pointer yields no column at all.
      const ModelBase* nested = *static_cast<ModelBase**>(property->getAddress());
      if (!nested)
        return false;
      column = name + "_id";
      value = static_cast<std::int64_t>(RecordRows::idOf(nested));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

int RecordRows::idOf(const ModelBase* record) {
  return record->getPropertyValue<IntEnc>("id").getValue();
}

void RecordRows::setId(ModelBase* record, int id) {
  record->setPropertyValue("id", id);
}

std::string RecordRows::columnOf(const ModelBase* record, const std::string& property) {
  return record->getPropertyType(property) == DataType::MODEL ? property + "_id" : property;
}

SqlValue RecordRows::lookupValue(const ModelBase* record, const std::string& property,
                                 const std::string& text) {
  if (record->getPropertyType(property) == DataType::STRING)
    return text;
  return numberFromText(text);
}

void RecordRows::applyRow(const SqlStatement& statement, ModelBase* record) {
  int columns = statement.columnCount();
  for (int column = 0; column < columns; ++column) {
    // Numbers arrive as text too, and setPropertyValue is left to convert them to the property's
    // type.
    const char* text = statement.columnText(column);
    std::string name = statement.columnName(column);
    if (text && !name.empty())
      record->setPropertyValue(name, std::string(text));
  }
}

ColumnValues RecordRows::writtenColumns(ModelBase* record) {
  ColumnValues columns;
  for (const auto& [name, property] : record->getReflectMap()) {
    if (!property || !property->getAddress())
      continue;
    std::string column;
    SqlValue value;
    if (storedValue(name, property, column, value))
      columns.emplace_back(column, value);
  }
  std::sort(columns.begin(), columns.end(),
            [](const auto& left, const auto& right) { return left.first < right.first; });
  return columns;
}
