/*
 * Turns typed bridge values into text and text back into typed values. Reading is strict: text
 * that does not fit the wanted type gives nothing, so a caller can tell a bad text from a real
 * zero. The type of a value is not stored apart but follows from which variant alternative is
 * held, and writing chooses its format by that type.
 */
#include "engine/jni/JniValue.h"

#include <cstdio>
#include <limits>

#include "engine/base/NumberText.h"

namespace engine {
namespace jni {
namespace {

// Builds the text byte by byte. Quotes and backslashes are escaped too, so the closing quote can
// be told from one inside the text.
std::string quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        result += "\\\"";
        break;
      case '\\':
        result += "\\\\";
        break;
      case '\n':
        result += "\\n";
        break;
      case '\r':
        result += "\\r";
        break;
      case '\t':
        result += "\\t";
        break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61, count as
        // below 0x20 and be escaped, where it should pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char escaped[8];
          // Writes four characters and the terminator, so the byte 0x01 becomes \x01 and fits the
          // buffer.
          std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
          result += escaped;
        } else {
          result += c;
        }
    }
  }
  return result + "\"";
}

// Reads at long long width first, so that 2147483648 is seen to be out of range and refused;
// narrowing it unchecked would change the number.
std::optional<JniValue> intFromText(std::string_view text) {
  std::optional<long long> number = parseWholeInteger(text);
  if (!number || *number < std::numeric_limits<int>::min() ||
      *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return JniValue(static_cast<int>(*number));
}

std::optional<JniValue> floatFromText(std::string_view text) {
  std::optional<double> number = parseWholeDouble(text);
  // The range is checked before the cast, because converting a double beyond the float range is
  // undefined. 1e39 is refused, as the largest float is about 3.4e38. The lower bound is -max(),
  // since min() of a float is the smallest positive normal value.
  if (!number || *number > std::numeric_limits<float>::max() ||
      *number < -std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return JniValue(static_cast<float>(*number));
}

}  // namespace

JniValue JniValue::zeroOf(JniType type) {
  switch (type) {
    case JniType::VOID:
      return JniValue();
    case JniType::BOOLEAN:
      return JniValue(false);
    case JniType::INT:
      // The form of each literal picks the constructor and so the held type: 0 gives an int, 0LL a
      // long, 0.0f a float.
      return JniValue(0);
    case JniType::LONG:
      return JniValue(0LL);
    case JniType::FLOAT:
      return JniValue(0.0f);
    case JniType::DOUBLE:
      return JniValue(0.0);
    case JniType::STRING:
      return JniValue(std::string());
  }
  return JniValue();
}

std::optional<JniValue> JniValue::fromText(JniType type, std::string_view text) {
  switch (type) {
    // Only these two exact spellings count: "True" and "1" are refused.
    case JniType::BOOLEAN:
      if (text == "true")
        return JniValue(true);
      if (text == "false")
        return JniValue(false);
      return std::nullopt;
    case JniType::INT:
      return intFromText(text);
    case JniType::LONG: {
      std::optional<long long> number = parseWholeInteger(text);
      return number ? std::optional<JniValue>(JniValue(*number)) : std::nullopt;
    }
    case JniType::FLOAT:
      return floatFromText(text);
    case JniType::DOUBLE: {
      std::optional<double> number = parseWholeDouble(text);
      return number ? std::optional<JniValue>(JniValue(*number)) : std::nullopt;
    }
    case JniType::STRING:
      return JniValue(std::string(text));
    case JniType::VOID:
      return std::nullopt;
  }
  return std::nullopt;
}

JniType JniValue::getType() const {
  // Indexed by the variant's alternative, so the order must match the declaration of value_: index
  // 0 is the monostate (VOID), index 3 the long long (LONG). A new alternative needs its entry at
  // the same position here.
  static constexpr JniType kTypes[] = {JniType::VOID,  JniType::BOOLEAN, JniType::INT,
                                       JniType::LONG,  JniType::FLOAT,   JniType::DOUBLE,
                                       JniType::STRING};
  return kTypes[value_.index()];
}

std::string JniValue::toText() const {
  switch (getType()) {
    case JniType::VOID:
      return "";
    case JniType::BOOLEAN:
      return asBool() ? "true" : "false";
    case JniType::INT:
      return std::to_string(asInt());
    case JniType::LONG:
      return std::to_string(asLong());
    case JniType::FLOAT:
      return shortestText(asFloat());
    case JniType::DOUBLE:
      return shortestText(asDouble());
    case JniType::STRING:
      return quoted(std::get<std::string>(value_));
  }
  return "";
}

std::string describeTypes(const std::vector<JniValue>& values) {
  std::string list;
  for (const JniValue& value : values) {
    // A type name is not empty, so an empty list means that this is the first value.
    if (!list.empty())
      list += ", ";
    list += jniTypeName(value.getType());
  }
  return list;
}

}  // namespace jni
}  // namespace engine
