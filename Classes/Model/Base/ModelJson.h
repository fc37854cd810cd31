// Reads and writes records as JSON with RapidJSON, by their reflected properties (the rules are
// told at ModelBase::serialize and ModelBase::deSerialize). Text is parsed iteratively, never
// longer than ModelBase::kMaxJsonTextBytes, and a value is checked against
// ModelBase::kMaxNestingDepth before any field changes, so hostile reply text can neither
// overflow the stack nor leave a record half filled. Stateless; GL thread only.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Model/Base/ModelBase.h"

class ModelJson {
 public:
  using Allocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;

  // The record as compact JSON text.
  static std::string toText(const ModelBase& record);
  // Adds the record's members to `object` (which must be a JSON object); `depth` is how deep
  // the record already lies inside the text being written.
  static void write(const ModelBase& record, rapidjson::Value& object, Allocator& allocator,
                    int depth);

  // Parses the text and fills the record; false (logged, record unchanged) when refused.
  [[nodiscard]] static bool readText(ModelBase& record, const std::string& text);
  // Fills the record from a JSON object; false (logged, record unchanged) when refused.
  [[nodiscard]] static bool read(ModelBase& record, const rapidjson::Value& object);

  // True when no object or array lies more than `levels` levels deep (the value itself counts).
  [[nodiscard]] static bool fitsDepth(const rapidjson::Value& value, int levels);

 private:
  // `depth` counts the records above this one: a record that holds itself through its nested
  // records is not followed past kMaxNestingDepth.
  static void fill(ModelBase& record, const rapidjson::Value& object, int depth);
  static void fillArray(ModelArray& records, const std::string& className,
                        const rapidjson::Value& array, int depth);
  // A nested configuration record is read again from its table by its id, so a reply needs to
  // carry only the id of a configuration row.
  static void reloadConfiguration(ModelBase* nested);
};
