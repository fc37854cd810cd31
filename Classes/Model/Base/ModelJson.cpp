/*
 * Turns a record's reflected properties into a RapidJSON tree and back. On the way out `toText`
 * calls `write`, which reaches the records of an array through `recordArray` and so recurses. On
 * the way in `readText` limits the size and parses, `read` checks shape and depth, and only then
 * does `fill` change fields, recursing through `fillArray` and nested records. The directions are
 * not symmetric: `write` leaves out 64-bit integers, plain lists and nested records, which `fill`
 * accepts. Their depths differ too: `write` adds two per record, for the array and the object in
 * it, while `fill` adds one.
 */
#include "Model/Base/ModelJson.h"

#include <cstdint>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Model/Base/ModelBase.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

using Allocator = ModelJson::Allocator;

// The name is wrapped with its length and not copied, so it only has to live through the lookup. A
// JSON null counts as absent, which leaves callers one missing case to handle.
[[nodiscard]] const rapidjson::Value* memberOf(const rapidjson::Value& object,
                                               const std::string& name) {
  auto found = object.FindMember(rapidjson::StringRef(name.data(), name.size()));
  if (found == object.MemberEnd() || found->value.IsNull())
    return nullptr;
  return &found->value;
}

// Given the allocator, RapidJSON copies the characters, so the value stays valid after `text`
// changes or is destroyed.
rapidjson::Value textValue(const std::string& text, Allocator& allocator) {
  return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

std::string textOf(const rapidjson::Value& value) {
  return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

// A record written `depth` levels below the top lies at JSON level depth + 1 and its arrays one
// level further: everything written stays within what deSerialize reads back.
[[nodiscard]] bool nestingFits(int depth, const ModelBase& record) {
  if (depth + 2 <= ModelBase::kMaxNestingDepth)
    return true;
  LOG_WARNING("ModelBase::serialize: records nested deeper than %d in %s are not written",
              ModelBase::kMaxNestingDepth, record.getClassName().c_str());
  return false;
}

// With the owner at depth 0, its object is level 1, the array level 2, the elements level 3 and
// their own arrays level 4. A limit below 4 therefore gives an empty array instead of elements
// that could not be read back.
rapidjson::Value recordArray(const ModelArray& records, const ModelBase& owner,
                             Allocator& allocator, int depth) {
  rapidjson::Value array(rapidjson::kArrayType);
  if (!nestingFits(depth + 2, owner))  // the elements lie one level below the array
    return array;
  for (ModelBase* element : records) {
    rapidjson::Value object(rapidjson::kObjectType);
    ModelJson::write(*element, object, allocator, depth + 2);
    // PushBack moves the object into the array and leaves it null, so the loop makes a new one for
    // the next element.
    array.PushBack(object, allocator);
  }
  return array;
}

// The JSON form of one property, or a null value when the property writes no member. The
// server reads these texts, so their form is the peer's: integers, non-empty strings and arrays
// of records only.
rapidjson::Value valueOf(Condition* property, const ModelBase& owner, Allocator& allocator,
                         int depth) {
  switch (property->getType()) {
    case DataType::INT:
      return rapidjson::Value(property->getValue<int>());
    case DataType::STRING: {
      const std::string& text = property->getValue<std::string>();
      return text.empty() ? rapidjson::Value() : textValue(text, allocator);
    }
    case DataType::MODEL_ARRAY:
      return recordArray(*static_cast<ModelArray*>(property->getAddress()), owner, allocator,
                         depth);
    default:
      return rapidjson::Value();
  }
}

// The result is -1 for an absent member, a non-integer and a number outside the int range:
// 3000000000 gives -1 here, while `integer64Of` returns it whole.
int integerOf(const rapidjson::Value* member) {
  return member && member->IsInt() ? member->GetInt() : -1;
}

std::int64_t integer64Of(const rapidjson::Value* member) {
  return member && member->IsInt64() ? member->GetInt64() : -1;
}

// Elements go after those the list already holds. One that is no int is stored as 0 to keep the
// later ones in position: [1, "x", 3] appends 1, 0, 3.
void appendIntegers(std::vector<int>& list, const rapidjson::Value* member) {
  if (!member || !member->IsArray())
    return;
  for (const rapidjson::Value& element : member->GetArray()) {
    list.push_back(element.IsInt() ? element.GetInt() : 0);
  }
}

void appendTexts(std::vector<std::string>& list, const rapidjson::Value* member) {
  if (!member || !member->IsArray())
    return;
  for (const rapidjson::Value& element : member->GetArray()) list.push_back(textOf(element));
}

// A new record of the class, or null (logged) when the name makes no record.
engine::RefPtr<ModelBase> makeRecord(const std::string& className) {
  const auto made = engine::RefPtr<engine::Ref>::adopt(
      static_cast<engine::Ref*>(ClassFactory::getInstance()->createByName(className)));
  // A null from the factory and an object of a class that is no record both end as null here, so
  // one test covers them.
  auto* record = dynamic_cast<ModelBase*>(made.get());
  if (!record)
    LOG_ERROR("ModelBase::deSerialize: \"%s\" makes no record", className.c_str());
  return record;
}

}  // namespace

std::string ModelJson::toText(const ModelBase& record) {
  rapidjson::Document document(rapidjson::kObjectType);
  // The members must come from the document's own allocator, so that they live as long as the tree
  // that is printed below.
  write(record, document, document.GetAllocator(), 0);
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document.Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}

void ModelJson::write(const ModelBase& record, rapidjson::Value& object, Allocator& allocator,
                      int depth) {
  if (!object.IsObject()) {
    LOG_ERROR("ModelBase::serializeWithItem: %s needs a JSON object",
              record.getClassName().c_str());
    return;
  }
  for (const auto& [name, property] : record.getReflectMap()) {
    if (!property->getAddress())
      continue;
    // Null is the sign for "no member". An array without elements is not null, so it is still
    // written, as [].
    rapidjson::Value value = valueOf(property, record, allocator, depth);
    if (!value.IsNull())
      object.AddMember(textValue(name, allocator), value, allocator);
  }
}

bool ModelJson::readText(ModelBase& record, const std::string& text) {
  // The size is tested before parsing, so an oversized text costs no parser work. An empty text
  // passes this test but is refused as a parse error.
  if (text.size() > ModelBase::kMaxJsonTextBytes) {
    LOG_WARNING("ModelBase::deSerialize: %zu bytes of JSON for %s, more than %zu", text.size(),
                record.getClassName().c_str(), ModelBase::kMaxJsonTextBytes);
    return false;
  }
  rapidjson::Document document;
  // The iterative parser does not recurse per nesting level. This matters because the depth can
  // only be checked in `read`, after the whole text has been parsed.
  document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (document.HasParseError()) {
    LOG_WARNING("ModelBase::deSerialize: JSON for %s does not parse at %zu: %s",
                record.getClassName().c_str(), document.GetErrorOffset(),
                rapidjson::GetParseError_En(document.GetParseError()));
    return false;
  }
  return read(record, document);
}

bool ModelJson::read(ModelBase& record, const rapidjson::Value& object) {
  if (!object.IsObject()) {
    LOG_WARNING("ModelBase::deSerialize: JSON for %s is not an object",
                record.getClassName().c_str());
    return false;
  }
  if (!fitsDepth(object, ModelBase::kMaxNestingDepth)) {
    LOG_WARNING("ModelBase::deSerialize: JSON for %s nests deeper than %d",
                record.getClassName().c_str(), ModelBase::kMaxNestingDepth);
    return false;
  }
  fill(record, object, 0);
  return true;
}

// Scalars use no level. For {"a":[{"b":1}]} and 3 levels, the outer object is tested with 3, the
// array with 2 and the inner object with 1, so it fits; with 2 levels the inner object meets 0 and
// the answer is false. The recursion itself stops at the limit.
bool ModelJson::fitsDepth(const rapidjson::Value& value, int levels) {
  if (value.IsObject()) {
    if (levels <= 0)
      return false;
    for (const auto& member : value.GetObject()) {
      if (!fitsDepth(member.value, levels - 1))
        return false;
    }
  } else if (value.IsArray()) {
    if (levels <= 0)
      return false;
    for (const rapidjson::Value& element : value.GetArray()) {
      if (!fitsDepth(element, levels - 1))
        return false;
    }
  }
  return true;
}

// Absent members are not skipped alike: integers become -1 and strings empty, while lists and
// record arrays keep their contents and only gain elements.
void ModelJson::fill(ModelBase& record, const rapidjson::Value& object, int depth) {
  static const rapidjson::Value kEmptyObject(rapidjson::kObjectType);
  if (depth > ModelBase::kMaxNestingDepth) {
    LOG_WARNING("ModelBase::deSerialize: records nested deeper than %d in %s are not filled",
                ModelBase::kMaxNestingDepth, record.getClassName().c_str());
    return;
  }
  for (const auto& [name, property] : record.getReflectMap()) {
    void* address = property->getAddress();
    if (!address)
      continue;
    const rapidjson::Value* member = memberOf(object, name);
    switch (property->getType()) {
      case DataType::INT:
        property->getValue<int>() = integerOf(member);
        break;
      case DataType::INT64:
        property->getValue<std::int64_t>() = integer64Of(member);
        break;
      case DataType::STRING:
        property->getValue<std::string>() = member ? textOf(*member) : std::string();
        break;
      case DataType::INT_LIST:
        appendIntegers(*static_cast<std::vector<int>*>(address), member);
        break;
      case DataType::STRING_LIST:
        appendTexts(*static_cast<std::vector<std::string>*>(address), member);
        break;
      case DataType::MODEL_ARRAY:
        if (member && member->IsArray()) {
          fillArray(*static_cast<ModelArray*>(address), property->getGeneric(), *member, depth + 1);
        }
        break;
      case DataType::MODEL:
        if (ModelBase* nested = ModelBase::ensureNestedRecord(property)) {
          // A nested record is filled even when the JSON has no object for it, so that its fields
          // get the same defaults. The recursion can thus go deeper than the JSON does, which is
          // why `fill` needs its own depth limit besides `fitsDepth`.
          fill(*nested, member && member->IsObject() ? *member : kEmptyObject, depth + 1);
          // This must follow the fill, which is what puts the reply's id into the record.
          reloadConfiguration(nested);
        }
        break;
      default:
        break;
    }
  }
}

void ModelJson::fillArray(ModelArray& records, const std::string& className,
                          const rapidjson::Value& array, int depth) {
  // Elements that are no objects are dropped without a placeholder, so positions in `records` can
  // differ from those in the JSON array.
  for (const rapidjson::Value& element : array.GetArray()) {
    if (!element.IsObject())
      continue;
    const engine::RefPtr<ModelBase> record = makeRecord(className);
    // The class name is the same for the whole array, so going on would only fail and log again
    // for the remaining elements.
    if (!record)
      return;
    fill(*record, element, depth);
    records.pushBack(record.get());
  }
}

void ModelJson::reloadConfiguration(ModelBase* nested) {
  // The test is for "Info" anywhere in the class name, not just at its end, so the name of a new
  // record class decides whether its table is read here.
  if (nested->getClassName().find("Info") == std::string::npos)
    return;
  const Condition* id = nested->getCondition("id");
  if (!id || id->getType() != DataType::INT)
    return;
  ModelBase::loadById(nested, nested->getPropertyIntEncValue("id").getValue());
}
