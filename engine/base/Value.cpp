/*
 * Implements a tagged value on top of a variant, whose active alternative is the only record of
 * its type. Scalars and texts sit directly in the variant, while containers sit behind a
 * unique_ptr, so copying and comparing must look through the pointer. Scalar reads mostly funnel
 * into asNumber, with shortcuts where a detour through double is not wanted. Container reads and
 * writes share two templates that differ in what they do on a mismatch: reading leaves the value
 * alone, writing replaces its content.
 */
#include "engine/base/Value.h"

#include <type_traits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace engine {
namespace {

// Tells the visitors below at compile time whether an alternative is a unique_ptr, and so must be
// dereferenced rather than used as it is.
template <class Held>
struct IsBoxed : std::false_type {};
template <class Held>
struct IsBoxed<std::unique_ptr<Held>> : std::true_type {};

const char* typeName(Value::Type type) {
  switch (type) {
    case Value::Type::NONE:
      return "none";
    case Value::Type::INTEGER:
      return "int";
    case Value::Type::FLOAT:
      return "float";
    case Value::Type::DOUBLE:
      return "double";
    case Value::Type::BOOLEAN:
      return "bool";
    case Value::Type::STRING:
      return "string";
    case Value::Type::VECTOR:
      return "vector";
    case Value::Type::MAP:
      return "map";
    case Value::Type::INT_KEY_MAP:
      return "int-key map";
  }
  return "unknown";
}

}  // namespace

Value::Value() = default;
Value::Value(int value) : storage_(value) {}
Value::Value(float value) : storage_(value) {}
Value::Value(double value) : storage_(value) {}
Value::Value(bool value) : storage_(value) {}
Value::Value(const char* text) : storage_(std::string(text ? text : "")) {}
Value::Value(std::string text) : storage_(std::move(text)) {}
Value::Value(ValueVector values) : storage_(std::make_unique<ValueVector>(std::move(values))) {}
Value::Value(ValueMap values) : storage_(std::make_unique<ValueMap>(std::move(values))) {}
Value::Value(ValueMapIntKey values)
    : storage_(std::make_unique<ValueMapIntKey>(std::move(values))) {}
Value::Value(const Value& other) : storage_(copyOf(other.storage_)) {}
Value::Value(Value&& other) noexcept : storage_(std::move(other.storage_)) {
  // A moved-from variant keeps its alternative, which for a container would be a null pointer
  // under a container type. Resetting to null keeps the rule that a held box is never null, on
  // which copyOf, the container accessors and operator== rely when they dereference.
  other.storage_ = std::monostate();
}
Value& Value::operator=(const Value& other) {
  // copyOf finishes before the old content is destroyed, so assigning a value from an element
  // inside its own container works.
  if (this != &other)
    storage_ = copyOf(other.storage_);
  return *this;
}
Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    // Needed for a case such as v = std::move(v.asValueVector()[0]): the element's content is
    // taken out first, because the last assignment destroys the vector that holds the element.
    Storage taken = std::move(other.storage_);
    other.storage_ = std::monostate();
    storage_ = std::move(taken);  // the old content may own `other`
  }
  return *this;
}
Value::~Value() = default;

Value::Storage Value::copyOf(const Storage& storage) {
  return std::visit(
      [](const auto& held) -> Storage {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (IsBoxed<Held>::value) {
          // Copying the container copies its Values through their copy constructor, which comes
          // back here, so nested containers are duplicated at every depth.
          return std::make_unique<typename Held::element_type>(*held);
        } else {
          return held;
        }
      },
      storage);
}

// The cast holds only while both lists match: a text is alternative 5 of Storage and STRING is 5
// in Type. A new kind must go at the same position in both.
Value::Type Value::getType() const {
  // The alternatives of Storage are listed in the order of Type.
  return static_cast<Type>(storage_.index());
}

// Common path for numeric reads; kind only names the requested type in the log. Double holds every
// int and float exactly, so narrowing is left to the callers.
double Value::asNumber(const char* kind) const {
  switch (getType()) {
    case Type::NONE:
      return 0;
    case Type::INTEGER:
      return std::get<int>(storage_);
    case Type::FLOAT:
      return std::get<float>(storage_);
    case Type::DOUBLE:
      return std::get<double>(storage_);
    case Type::BOOLEAN:
      return std::get<bool>(storage_) ? 1 : 0;
    case Type::STRING:
      return parseLeadingDouble(std::get<std::string>(storage_));
    default:
      LOG_NOTE("Value: a %s read as %s answers 0", typeName(getType()), kind);
      return 0;
  }
}

int Value::asInt() const {
  if (getType() == Type::INTEGER)
    return std::get<int>(storage_);
  // Text goes to the integer parser here, not through asNumber and its double.
  if (getType() == Type::STRING) {
    return clampToInt(parseLeadingInteger(std::get<std::string>(storage_)));
  }
  return clampToInt(asNumber("int"));
}

float Value::asFloat() const {
  if (getType() == Type::FLOAT)
    return std::get<float>(storage_);
  return clampToFloat(asNumber("float"));
}

double Value::asDouble() const {
  return asNumber("double");
}

bool Value::asBool() const {
  if (getType() == Type::BOOLEAN)
    return std::get<bool>(storage_);
  if (getType() == Type::STRING) {
    // Only the exact lowercase words are special. Other text is judged as a number, so "2" is
    // true, while "0" and "yes" are both false.
    const std::string& text = std::get<std::string>(storage_);
    if (text == "true")
      return true;
    if (text == "false")
      return false;
  }
  return asNumber("bool") != 0;
}

std::string Value::asString() const {
  switch (getType()) {
    case Type::NONE:
      return "";
    case Type::INTEGER:
      return std::to_string(std::get<int>(storage_));
    case Type::FLOAT:
      return shortestText(std::get<float>(storage_));
    case Type::DOUBLE:
      return shortestText(std::get<double>(storage_));
    case Type::BOOLEAN:
      return std::get<bool>(storage_) ? "true" : "false";
    case Type::STRING:
      return std::get<std::string>(storage_);
    default:
      LOG_NOTE("Value: a %s read as string answers \"\"", typeName(getType()));
      return "";
  }
}

template <class Container>
const Container& Value::containerOrEmpty(const char* kind) const {
  if (auto* box = std::get_if<std::unique_ptr<Container>>(&storage_))
    return **box;
  // One shared empty container per container type, which outlives the call, so a reference can be
  // returned without changing this value. A null value gets it without a log entry.
  static const Container empty;
  if (!isNull())
    LOG_NOTE("Value: a %s read as %s answers an empty one", typeName(getType()), kind);
  return empty;
}

template <class Container>
Container& Value::containerForWriting(const char* kind) {
  if (auto* box = std::get_if<std::unique_ptr<Container>>(&storage_))
    return **box;
  if (!isNull())
    LOG_NOTE("Value: a %s replaced by an empty %s", typeName(getType()), kind);
  auto made = std::make_unique<Container>();
  // The reference is taken before the move and stays good after it, since moving the unique_ptr
  // does not move the container on the heap. It lasts until this value is assigned, moved from or
  // destroyed.
  Container& result = *made;
  storage_ = std::move(made);
  return result;
}

const ValueVector& Value::asValueVector() const {
  return containerOrEmpty<ValueVector>("vector");
}
const ValueMap& Value::asValueMap() const {
  return containerOrEmpty<ValueMap>("map");
}
const ValueMapIntKey& Value::asIntKeyMap() const {
  return containerOrEmpty<ValueMapIntKey>("int-key map");
}
ValueVector& Value::asValueVector() {
  return containerForWriting<ValueVector>("vector");
}
ValueMap& Value::asValueMap() {
  return containerForWriting<ValueMap>("map");
}
ValueMapIntKey& Value::asIntKeyMap() {
  return containerForWriting<ValueMapIntKey>("int-key map");
}

bool Value::operator==(const Value& other) const {
  if (getType() != other.getType())
    return false;
  return std::visit(
      [&other](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        // The type check above guarantees that the other side holds the same alternative, so this
        // get cannot throw.
        const Held& theirs = std::get<Held>(other.storage_);
        if constexpr (IsBoxed<Held>::value) {
          // Compares the containers, not their addresses, so a copy equals its original; elements
          // are compared by this same operator.
          return *held == *theirs;
        } else {
          return held == theirs;
        }
      },
      storage_);
}

}  // namespace engine
