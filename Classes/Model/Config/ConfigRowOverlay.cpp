/*
 * Lays event values over a copy of a configuration row, so callers may receive either the shared
 * row itself or a fresh record. An empty map still produces a copy; only a null one returns the
 * row.
 */
#include "Model/Config/ConfigRowOverlay.h"

#include <string>

#include "Model/Base/ClassFactory.h"
#include "engine/base/Log.h"

ModelBase* ConfigRowOverlay::apply(ModelBase* row, const engine::ValueMap* valueMap) {
  if (!row || !valueMap)
    return row;
  const std::string className = row->getClassName();
  auto* copy = ClassFactory::getInstance()->getClassByName<ModelBase>(className);
  if (!copy) {
    LOG_ERROR("ConfigRowOverlay: %s cannot be created by name", className.c_str());
    return nullptr;
  }
  // The row's values go in first, because `overlay` writes only the columns the map names.
  copy->copyWiteOther(row);
  overlay(copy, *valueMap);
  return copy;
}

void ConfigRowOverlay::overlay(ModelBase* record, const engine::ValueMap& valueMap) {
  const std::string prefix = record->getClassName() + ".";
  for (const auto& [name, property] : record->getReflectMap()) {
    const auto entry = valueMap.find(prefix + name);
    if (entry == valueMap.end())
      continue;
    const engine::Value& value = entry->second;
    switch (property->getType()) {
      case DataType::INT:
        // An entry of 0 counts as not given, so a map can replace a 5 with 3 but cannot set it to
        // 0.
        if (value.asInt() != 0)
          property->getValue<int>() = value.asInt();
        break;
      case DataType::FLOAT:
        if (value.asFloat() != 0.0f)
          property->getValue<float>() = value.asFloat();
        break;
      case DataType::STRING:
        if (!value.asString().empty())
          property->getValue<std::string>() = value.asString();
        break;
      default:
        break;
    }
  }
}
