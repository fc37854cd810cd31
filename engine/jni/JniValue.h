// One typed value crossing the Java bridge: an argument of a call to the host, a host's answer,
// or an argument of a native. Java types map to C++ ones as boolean - bool, int - int,
// long - long long, float - float, double - double, String - std::string (UTF-8).
//
// Construction is implicit so that calls read naturally (`callStaticVoidMethod(info, 7, "x")`);
// types that have no single match (unsigned numbers, pointers other than text) do not compile,
// so nothing is silently turned into a flag. A null text pointer becomes "". Reading a value as
// another type than the one it holds answers that type's zero. Plain data: any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/jni/JniType.h"

namespace engine {
namespace jni {

class JniValue {
 public:
  JniValue() = default;  // no value: the answer of a void method
  JniValue(bool value) : value_(value) {}
  JniValue(int value) : value_(value) {}
  JniValue(long value) : value_(static_cast<long long>(value)) {}
  JniValue(long long value) : value_(value) {}
  JniValue(float value) : value_(value) {}
  JniValue(double value) : value_(value) {}
  JniValue(const char* text) : value_(std::string(text ? text : "")) {}
  JniValue(std::string text) : value_(std::move(text)) {}
  template <class Pointee>
  JniValue(Pointee*) = delete;

  // The zero of a type: false, 0, 0.0, "" or no value for void.
  static JniValue zeroOf(JniType type);
  // Reads text as a value of the type ("12", "-3", "1.5", "true" or "false", any text for a
  // String); nothing when the text is not exactly such a value or the type is void.
  static std::optional<JniValue> fromText(JniType type, std::string_view text);

  JniType getType() const;
  bool asBool() const { return holds<bool>(); }
  int asInt() const { return holds<int>(); }
  long long asLong() const { return holds<long long>(); }
  float asFloat() const { return holds<float>(); }
  double asDouble() const { return holds<double>(); }
  std::string asString() const { return holds<std::string>(); }

  // The value as recorded: numbers in decimal, flags as true/false, texts in double quotes
  // with '"', '\' and control characters escaped, so a recorded call stays on one line.
  std::string toText() const;

  bool operator==(const JniValue& other) const { return value_ == other.value_; }
  bool operator!=(const JniValue& other) const { return value_ != other.value_; }

 private:
  template <class Held>
  Held holds() const {
    const Held* held = std::get_if<Held>(&value_);
    return held ? *held : Held();
  }

  std::variant<std::monostate, bool, int, long long, float, double, std::string> value_;
};

// The types of the values, for log lines: "int, String".
std::string describeTypes(const std::vector<JniValue>& values);

}  // namespace jni
}  // namespace engine
