/*
 * Works on a record's fields through the reflected properties that its class registers, so one set
 * of methods serves every record class. Each access looks a name up, checks kind and address, and
 * then writes through a reference or pointer to the real member. Nested records are reached
 * through the variable that holds them, are created on demand by ensureNestedRecord and are
 * released by the destructor. Loading a nested row goes through one loader shared by all records,
 * which must be set beforehand. JSON work is passed to ModelJson.
 */
#include "Model/Base/ModelBase.h"

#include <utility>

#include "Model/Base/ModelJson.h"
#include "Util/CheckMemory.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

IMPLEMENT_CLASS(ModelBase)

namespace {

// A static inside a function is built on first use, so the loader can be set even while other
// globals are being initialised. It starts empty, which loadById checks for.
ModelBase::NestedRecordLoader& nestedRecordLoader() {
  static ModelBase::NestedRecordLoader loader;
  return loader;
}

// The property's address is that of the pointer variable, not of the record, hence the double
// pointer. The member must be declared as ModelBase*, because the cast from void* adjusts nothing
// for a derived type.
[[nodiscard]] ModelBase** nestedSlot(const Condition* property) {
  return static_cast<ModelBase**>(property->getAddress());
}

// The address is not tested here; the typed reads answer 0 by themselves when it is null.
[[nodiscard]] bool isNumber(const Condition* property) {
  return property &&
         (property->getType() == DataType::INT || property->getType() == DataType::FLOAT);
}

[[nodiscard]] bool isOfType(const Condition* property, DataType type) {
  return property && property->getType() == type && property->getAddress();
}

}  // namespace

void ModelBase::setNestedRecordLoader(NestedRecordLoader loader) {
  nestedRecordLoader() = std::move(loader);
}

ModelBase::ModelBase() {
  CheckMemory::getInstance()->addObj(this);
}

ModelBase::~ModelBase() {
  for (const auto& entry : getReflectMap()) {
    // Drops the one reference that the slot holds. A derived class that released the record itself
    // without clearing the slot would make this a second release.
    if (isOfType(entry.second, DataType::MODEL))
      engine::safeRelease(*nestedSlot(entry.second));
  }
  CheckMemory::getInstance()->delObj(this);
}

std::string ModelBase::getClassName() const {
  return CLAZZ;
}

void ModelBase::setPropertyValue(const std::string& name, const std::string& text) {
  Condition* property = getCondition(name);
  if (!property) {
    // Only an unregistered name is tried as a nested column; a registered one is set directly even
    // if it ends in "_id".
    loadNestedByColumn(name, text);
    return;
  }
  if (!property->getAddress())
    return;
  switch (property->getType()) {
    case DataType::INT:
      // The assignment reaches the member because the kind and address were checked first. On a
      // mismatch getValue would return a scratch value and the write would be lost.
      property->getValue<int>() = engine::clampToInt(engine::parseLeadingInteger(text));
      break;
    case DataType::FLOAT:
      property->getValue<float>() = engine::clampToFloat(engine::parseLeadingDouble(text));
      break;
    case DataType::INT64:
      property->getValue<std::int64_t>() = engine::parseLeadingInteger(text);
      break;
    case DataType::STRING:
      property->getValue<std::string>() = text;
      break;
    default:
      break;
  }
}

void ModelBase::loadNestedByColumn(const std::string& columnName, const std::string& text) {
  // For "winTrigger_id" the suffix is found at 10, which leaves "winTrigger" as the property to
  // look up.
  std::size_t suffix = columnName.find("_id");
  if (suffix == std::string::npos)
    return;
  Condition* property = getCondition(columnName.substr(0, suffix));
  if (!isOfType(property, DataType::MODEL))
    return;
  ModelBase* nested = ensureNestedRecord(property);
  if (!nested)
    return;
  loadById(nested, engine::clampToInt(engine::parseLeadingInteger(text)));
}

void ModelBase::setPropertyValue(const std::string& name, int value) {
  Condition* property = getCondition(name);
  if (isOfType(property, DataType::INT))
    property->getValue<int>() = value;
}

void ModelBase::setPropertyValue(const std::string& name, const ModelBase* record) {
  Condition* property = getCondition(name);
  if (!record || !isOfType(property, DataType::MODEL))
    return;
  ModelBase* nested = ensureNestedRecord(property);
  // The copy starts at depth 1 because the nested record already lies one level below this one.
  // The held object stays in place, so pointers to it remain valid.
  if (nested && nested != record)
    nested->copyFrom(record, 1);
}

void ModelBase::setPropertyValue(const std::string& name, const ModelArray& records) {
  Condition* property = getCondition(name);
  if (!isOfType(property, DataType::MODEL_ARRAY))
    return;
  static_cast<ModelArray*>(property->getAddress())->pushBack(records);
}

DataType ModelBase::getPropertyType(const std::string& name) const {
  const Condition* property = getCondition(name);
  return property ? property->getType() : DataType::UNKNOWN;
}

template <>
std::string ModelBase::getPropertyValue<std::string>(const std::string& name) const {
  Condition* property = getCondition(name);
  // A property of another kind gives the empty text, since getValue then returns its cleared
  // scratch string.
  return property ? property->getValue<std::string>() : std::string();
}

template <>
IntEnc ModelBase::getPropertyValue<IntEnc>(const std::string& name) const {
  Condition* property = getCondition(name);
  return isOfType(property, DataType::INT) ? IntEnc(property->getValue<int>()) : IntEnc(0);
}

template <>
float ModelBase::getPropertyValue<float>(const std::string& name) const {
  Condition* property = getCondition(name);
  return isNumber(property) ? property->getValue<float>() : 0.0f;
}

template <>
ModelBase* ModelBase::getPropertyValue<ModelBase*>(const std::string& name) const {
  const Condition* property = getCondition(name);
  return isOfType(property, DataType::MODEL) ? *nestedSlot(property) : nullptr;
}

template <>
ModelArray* ModelBase::getPropertyValue<ModelArray*>(const std::string& name) const {
  const Condition* property = getCondition(name);
  return isOfType(property, DataType::MODEL_ARRAY)
             ? static_cast<ModelArray*>(property->getAddress())
             : nullptr;
}

IntEnc& ModelBase::getPropertyIntEncValue(const std::string& name) {
  Condition* property = getCondition(name);
  if (isOfType(property, DataType::INT))
    return *static_cast<IntEnc*>(property->getAddress());
  // All failed lookups share this one object, so a reference kept from an earlier failure is reset
  // to 0 by the next one.
  static IntEnc sharedZero;
  sharedZero.setValue(0);
  return sharedZero;
}

void ModelBase::copyWiteOther(const ModelBase* other) {
  if (!other) {
    LOG_WARNING("ModelBase::copyWiteOther: no record to copy into %s", getClassName().c_str());
    return;
  }
  copyFrom(other, 0);
}

void ModelBase::copyFrom(const ModelBase* other, int depth) {
  // The limit also ends the recursion when records refer back to each other in a circle. Values
  // copied at the levels above are kept.
  if (depth > kMaxNestingDepth) {
    LOG_WARNING("ModelBase::copyWiteOther: records nested deeper than %d in %s", kMaxNestingDepth,
                getClassName().c_str());
    return;
  }
  // Returns before the loop and before serializeEnd, so copying a record onto itself does not
  // trigger the hook.
  if (other == this)
    return;
  for (const auto& [name, mine] : getReflectMap()) {
    if (!mine->getAddress())
      continue;
    Condition* theirs = other->getCondition(name);
    switch (mine->getType()) {
      case DataType::INT:
        // A float source is truncated, so 2.9 arrives as 2. A missing or non-numeric source
        // overwrites the old value with 0 rather than keeping it.
        mine->getValue<int>() = isNumber(theirs) ? theirs->getValue<int>() : 0;
        break;
      case DataType::FLOAT:
        mine->getValue<float>() = isNumber(theirs) ? theirs->getValue<float>() : 0.0f;
        break;
      case DataType::STRING:
        mine->getValue<std::string>() = theirs ? theirs->getValue<std::string>() : std::string();
        break;
      case DataType::INT64:
        // Only an INT64 source carries over; an INT of the same name reads as 0 here.
        mine->getValue<std::int64_t>() = theirs ? theirs->getValue<std::int64_t>() : 0;
        break;
      case DataType::MODEL: {
        const ModelBase* source = other->getPropertyValue<ModelBase*>(name);
        // Without a source record the nested one keeps its present values, unlike the plain
        // fields, which are reset.
        ModelBase* target = source ? ensureNestedRecord(mine) : nullptr;
        if (target && target != source)
          target->copyFrom(source, depth + 1);
        break;
      }
      default:
        break;
    }
  }
  // Nested copies have already finished and run their own serializeEnd, so the hook runs from the
  // innermost record outwards.
  serializeEnd();
}

ModelBase* ModelBase::ensureNestedRecord(const Condition* property) {
  ModelBase** slot = nestedSlot(property);
  if (!slot)
    return nullptr;
  if (*slot)
    return *slot;
  // The generic name says which class to make, so a MODEL property whose slot can be null needs
  // one that the class factory knows.
  const std::string& className = property->getGeneric();
  auto* made = static_cast<engine::Ref*>(ClassFactory::getInstance()->createByName(className));
  auto* record = dynamic_cast<ModelBase*>(made);
  if (!record) {
    LOG_ERROR("ModelBase: nested record \"%s\" is null and \"%s\" makes no record",
              property->getName().c_str(), className.c_str());
    // The factory may have made an object that is not a record; it is released here because no
    // slot takes it over.
    engine::safeRelease(made);
    return nullptr;
  }
  *slot = record;
  // The slot now keeps the new object's reference, which the owner's destructor gives up. Callers
  // only borrow the pointer.
  return record;
}

void ModelBase::loadById(ModelBase* record, int id) {
  // Calling an empty std::function would throw, so a missing loader is logged and the record stays
  // as it is.
  if (!nestedRecordLoader()) {
    LOG_ERROR("ModelBase: no loader for the nested record %s %d", record->getClassName().c_str(),
              id);
    return;
  }
  nestedRecordLoader()(record, id);
}

std::string ModelBase::serialize(std::string& out) const {
  out = ModelJson::toText(*this);
  return out;
}

std::string ModelBase::serialize() const {
  return ModelJson::toText(*this);
}

void ModelBase::serializeWithItem(
    rapidjson::Value& object,
    rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const {
  // Counting starts at 0, so this record is treated as the outermost one even if the object
  // belongs to a larger document.
  ModelJson::write(*this, object, allocator, 0);
}

bool ModelBase::deSerialize(const std::string& text) {
  return ModelJson::readText(*this, text);
}

bool ModelBase::deSerialize(const rapidjson::Value& value) {
  return ModelJson::read(*this, value);
}
