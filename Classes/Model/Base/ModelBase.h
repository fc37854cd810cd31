// The base of every configuration record, save record and server message record: a
// reference-counted object whose fields are reachable by name through ReflectBase. On that view
// it sets fields from database column text, reads them by name, copies records and reads and
// writes them as JSON. A record's class name is its table name and its registry key.
//
// A record class (usually generated) follows one pattern:
//
//   class CrossInfo : public ModelBase {
//     DECLARE_MODEL_CLASS(CrossInfo)
//    public:
//     CrossInfo() : winTrigger(new TriggerInfo()) { SetPropertys(); }
//     void SetPropertys() override {
//       setProperty("id", DataType::INT, &id);
//       setProperty("name", DataType::STRING, &name);
//       setProperty("speed", DataType::FLOAT, &speed);
//       setProperty("winTrigger", DataType::MODEL, &winTrigger);   // column "winTrigger_id"
//       setProperty("items", DataType::MODEL_ARRAY, &items, NoticeInfo::CLAZZ);
//     }
//     TriggerInfo* getWinTrigger() const { return static_cast<TriggerInfo*>(winTrigger); }
//    private:
//     IntEnc id; std::string name; float speed = 0; ModelBase* winTrigger; ModelArray items;
//   };
//
// Ownership: a nested-record member (DataType::MODEL) is a `ModelBase*` that the constructor
// fills with a fresh empty record holding one reference; this base releases it on destruction,
// so a nested record is never null while its owner lives (a setter that replaces it uses
// engine::assignRetained). An array-of-records member is a ModelArray, which owns its elements.
// Every record reports its construction and destruction to CheckMemory. GL thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <rapidjson/fwd.h>

#include "Model/Base/ClassRegistration.h"
#include "Model/Base/Condition.h"
#include "Model/Base/DataType.h"
#include "Model/Base/IntEnc.h"
#include "Model/Base/ReflectBase.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

class ModelBase;
using ModelArray = engine::Vector<ModelBase*>;

class ModelBase : public engine::Ref, public ReflectBase {
  DECLARE_CLASS(ModelBase)

 public:
  // JSON text longer than this is refused before parsing.
  static constexpr std::size_t kMaxJsonTextBytes = 1024 * 1024;
  // Records nested in records (and arrays of them) deeper than this are refused by the JSON
  // reader, not written by the JSON writer and not followed by copyWiteOther.
  static constexpr int kMaxNestingDepth = 32;

  // Fills `record` from the row of its own class's table whose id is `id` (through the record
  // cache); a missing row leaves it unchanged. The database layer is the loader of the
  // program; tests may put in their own.
  using NestedRecordLoader = std::function<void(ModelBase* record, int id)>;
  static void setNestedRecordLoader(NestedRecordLoader loader);

  ModelBase();
  ~ModelBase() override;

  virtual std::string getClassName() const;
  // Called as the last step of copyWiteOther; no effect here.
  virtual void serializeEnd() {}
  // Registers the class's fields; a record's constructor calls its own. Empty here.
  virtual void SetPropertys() {}

  // Sets a field from the text of a database column: INT like atoi, FLOAT like strtod narrowed
  // to 32 bits, INT64 exactly, STRING as it is; other kinds are left alone. A name that is not
  // registered but reads "<nested property>_id" loads row <text as integer> into that nested
  // record; any other name changes nothing.
  void setPropertyValue(const std::string& name, const std::string& text);
  // Sets an INT property; nothing for another name.
  void setPropertyValue(const std::string& name, int value);
  // MODEL: copies the record into the held nested record. Nothing otherwise.
  void setPropertyValue(const std::string& name, const ModelBase* record);
  // MODEL_ARRAY: appends every record of the array. Nothing otherwise.
  void setPropertyValue(const std::string& name, const ModelArray& records);

  // The property's kind, DataType::UNKNOWN when the name is not registered.
  DataType getPropertyType(const std::string& name) const;
  // T is std::string (a copy of a STRING, "" otherwise), IntEnc (an INT, 0 otherwise),
  // float (a FLOAT or INT, 0 otherwise), ModelBase* (the nested record of a MODEL, null
  // otherwise) or ModelArray* (the array of a MODEL_ARRAY, null otherwise).
  template <typename T>
  T getPropertyValue(const std::string& name) const;
  // The integer of an INT property, writable. For another name a shared integer that is set
  // to 0 on every such call, so a write through it never shows up in a later read.
  IntEnc& getPropertyIntEncValue(const std::string& name);

  // Copies the other record's values into this one, by this record's property names: INT,
  // FLOAT (an INT there converts), STRING and INT64 from the same name, their neutral value when
  // the other has no such property; nested records are copied value by value into the held
  // nested record (never shared); booleans, lists and arrays are not copied. Then serializeEnd.
  void copyWiteOther(const ModelBase* other);

  // The record as compact JSON, in the property map's order: INT as an integer, a non-empty
  // STRING as a string, MODEL_ARRAY as an array (possibly empty) of objects written by the same
  // rules. BOOL, FLOAT, INT64, the lists and nested records write no member: the server reads
  // these texts and knows only that form. Writes into `out` and also answers it.
  std::string serialize(std::string& out) const;
  std::string serialize() const;
  // Adds this record's members to a JSON object.
  void serializeWithItem(rapidjson::Value& object,
                         rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const;
  // Fills the record from a JSON object: INT and INT64 from their member (-1 when missing, null
  // or not an integer of that size), STRING (empty when missing or not a string), lists and
  // arrays appended, nested records filled member by member (and, for configuration records,
  // reloaded by their id). Text over kMaxJsonTextBytes, text that does not parse, a value that
  // is not an object and nesting beyond kMaxNestingDepth are refused with a log line: the
  // answer is false and the record is left unchanged.
  [[nodiscard]] bool deSerialize(const std::string& text);
  [[nodiscard]] bool deSerialize(const rapidjson::Value& value);

 private:
  friend class ModelJson;

  // The record held by a MODEL property; when a class left it null, a fresh record of the
  // property's generic class is put in (null when that class is unknown).
  [[nodiscard]] static ModelBase* ensureNestedRecord(const Condition* property);
  // Runs the nested record loader (logged and skipped when none is set).
  static void loadById(ModelBase* record, int id);
  void copyFrom(const ModelBase* other, int depth);
  void loadNestedByColumn(const std::string& columnName, const std::string& text);
};

template <>
std::string ModelBase::getPropertyValue<std::string>(const std::string& name) const;
template <>
IntEnc ModelBase::getPropertyValue<IntEnc>(const std::string& name) const;
template <>
float ModelBase::getPropertyValue<float>(const std::string& name) const;
template <>
ModelBase* ModelBase::getPropertyValue<ModelBase*>(const std::string& name) const;
template <>
ModelArray* ModelBase::getPropertyValue<ModelArray*>(const std::string& name) const;
