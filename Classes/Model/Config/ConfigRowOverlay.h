// The value-map overlay of the trigger actions. An event may carry a value map (the event datum
// "valueMap") whose keys are a table name, a point and a column name, for example
// "FiredBulletsInfo.pointOffsetX" or "EquipGunInfo.gunId". The action then works on a copy of
// its parameter row with the map laid over it: an integer or float column takes an entry that
// reads as a non-zero number, a text column an entry that is a non-empty text; every other
// column, and every column the map does not name, keeps the row's value. The cached row itself
// is never changed. Stateless; GL thread only.
#pragma once

#include "Model/Base/ModelBase.h"
#include "engine/base/Value.h"

class ConfigRowOverlay {
 public:
  // The row itself without a value map; otherwise a new record of the row's class (created by
  // name and autoreleased) holding the row's values with the map laid over them. Null for a
  // null row, or when the row's class cannot be created by name (logged).
  [[nodiscard]] static ModelBase* apply(ModelBase* row, const engine::ValueMap* valueMap);
  // Lays the entries of the map named "<class name>.<column>" over the record's columns.
  static void overlay(ModelBase* record, const engine::ValueMap& valueMap);
};
