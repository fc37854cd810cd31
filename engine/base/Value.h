// A loosely typed value: nothing, an int, a float, a double, a bool, a text, or a container of
// values (a list, a map by text, a map by int). The tiled-map reader, the screen files and the
// level records hand properties around as `ValueMap`s whose values are the texts of XML
// attributes, and read them with the conversions below.
//
// Conversions never fail: text is read as a decimal number in the C locale after optional
// blanks and a '+' sign ("12" -> 12, "1.5" -> 1.5f, "12abc" -> 12, "abc" -> 0); a number that
// does not fit an int is clamped to the int range (NaN gives 0); a bool reads true from "true",
// false from "false", and otherwise true when the number is not zero. Numbers are written as the
// shortest text that reads back as the same number ("1.5", "100", "1e+20"). A container read as
// a scalar, or a scalar read as a container, answers 0, "", false or an empty container and logs
// the misuse. Values are copied deeply. Not thread-safe: one value per thread at a time.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

class Value {
 public:
  enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };

  Value();
  explicit Value(int value);
  explicit Value(float value);
  explicit Value(double value);
  explicit Value(bool value);
  explicit Value(const char* text);  // null reads as ""
  explicit Value(std::string text);
  explicit Value(ValueVector values);
  explicit Value(ValueMap values);
  explicit Value(ValueMapIntKey values);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Type getType() const;
  bool isNull() const { return getType() == Type::NONE; }

  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  std::string asString() const;

  // The container held; an empty one (logged) when the value holds something else.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  const ValueMapIntKey& asIntKeyMap() const;
  // Writable access. A null value becomes an empty container of the kind asked for, so nested
  // containers can be built in place; any other kind is logged and replaced by an empty one.
  ValueVector& asValueVector();
  ValueMap& asValueMap();
  ValueMapIntKey& asIntKeyMap();

  // Same kind and same content: Value(1) differs from Value(1.0) and from Value("1").
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

 private:
  using Storage = std::variant<std::monostate, int, float, double, bool, std::string,
                               std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>,
                               std::unique_ptr<ValueMapIntKey>>;

  static Storage copyOf(const Storage& storage);
  template <class Container>
  const Container& containerOrEmpty(const char* kind) const;
  template <class Container>
  Container& containerForWriting(const char* kind);
  double asNumber(const char* kind) const;

  Storage storage_;
};

}  // namespace engine
