// One named, typed value: a reflected field of a record or sprite (pointing at the owner's
// member), or a value of its own (made from a number, a bool or literal text). The level scripts
// combine values with `compute`.
//
// Ownership: a Condition made by `create(type, address, name)` points into another object and is
// valid only while that object lives; the makers from a value or from literal text own their
// value. Every maker answers an autoreleased object: a caller that keeps one retains it.
// GL thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Model/Base/DataType.h"
#include "Model/Base/IntEnc.h"
#include "engine/base/Ref.h"

class Condition : public engine::Ref {
 public:
  // A value of the kind at the address (not owned), named `name`. The address points at a
  // member of the kind's C++ type (see DataType); for MODEL at a variable holding an object
  // pointer.
  [[nodiscard]] static Condition* create(DataType type, void* address, const std::string& name);
  // Values of their own; the kind follows the C++ type. Name and generic are empty.
  [[nodiscard]] static Condition* createByValue(float value);
  [[nodiscard]] static Condition* createByValue(IntEnc value);
  [[nodiscard]] static Condition* createByValue(int value);
  [[nodiscard]] static Condition* createByValue(bool value);
  // A value read from literal text:
  //   "abc" between double quotes -> the string abc (a lone double quote -> the empty string);
  //   otherwise text with a full stop -> a float read like strtod ("1." -> 1.0, "." -> 0.0);
  //   otherwise the empty text -> the boolean false;
  //   otherwise an integer read like atoi ("12abc" -> 12, "true" -> 0), clamped to 32 bits.
  [[nodiscard]] static Condition* create(const std::string& literal);

  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  // For MODEL_ARRAY and MODEL: the class name of the records; empty otherwise.
  const std::string& getGeneric() const { return generic_; }
  void setGeneric(const std::string& generic) { generic_ = generic; }
  DataType getType() const { return type_; }
  // The raw address of the value (the registered member for a reflected field).
  [[nodiscard]] void* getAddress() const { return value_; }

  // Typed reads. int: an integer itself (writing through the reference writes the member), a
  // float truncated toward zero (NaN 0, out of range clamped). float: a float itself, an integer
  // converted. bool: the byte of a boolean. string: the text of a string. int64: the value of
  // a 64-bit integer. A read of a kind that does not fit answers a zeroed scratch value, never
  // the storage of another type.
  template <typename T>
  T& getValue();

  // Applies the binary operator with this value on the left: "^", "*", "/", "+", "-", "=", "==",
  // "!=", ">", "<", "!<", ">=", "!>", "<=", "&&", "||". Answers a new autoreleased value, or
  // this value itself for any other operator text or a null right operand. Arithmetic needs two
  // numbers (integers or floats); otherwise it answers this value and logs. Integer division by
  // zero answers 0; INT_MIN / -1 wraps to INT_MIN. Comparisons and logic answer a boolean.
  [[nodiscard]] Condition* compute(const std::string& op, Condition* right);
  // The same, with the result written into `result` (a value that owns its storage, made by
  // createByValue or from literal text) instead of a new value: answers `result`, or this value
  // where `compute` answers it. Lets an evaluator reuse one value per step.
  [[nodiscard]] Condition* computeInto(const std::string& op, Condition* right, Condition* result);

  // Makes a value that owns its storage hold a boolean, integer or float of its own; refused
  // (logged) on a value that points into another object, whose field must not change kind.
  void assign(bool value);
  void assign(int value);
  void assign(float value);

 private:
  Condition() = default;
  [[nodiscard]] static Condition* makeAutoreleased();
  [[nodiscard]] bool holds(DataType type) const { return type_ == type && value_ != nullptr; }
  // True for a value that owns its storage; logs the refusal otherwise.
  [[nodiscard]] bool mayAssign() const;

  std::string name_;
  std::string generic_;
  DataType type_ = DataType::UNKNOWN;
  void* value_ = nullptr;
  // Storage of an owned value: value_ points at one of these when the value is this object's.
  bool ownedBool_ = false;
  IntEnc ownedInt_;
  float ownedFloat_ = 0.0f;
  std::string ownedText_;
  // Scratch values the converting reads hand out.
  int scratchInt_ = 0;
  float scratchFloat_ = 0.0f;
  bool scratchBool_ = false;
  std::string scratchText_;
  std::int64_t scratchInt64_ = 0;
};

template <>
int& Condition::getValue<int>();
template <>
float& Condition::getValue<float>();
template <>
bool& Condition::getValue<bool>();
template <>
std::string& Condition::getValue<std::string>();
template <>
std::int64_t& Condition::getValue<std::int64_t>();
