/*
 * Builds typed values, reads them as C++ types and hands operators on to ConditionOperators.
 * Borrowed and owned values are both read through the one pointer `value_`, with `type_` telling
 * what it points at, so the two must be set together. A read whose type matches returns a
 * reference to the storage itself. Any other read returns a scratch member, which the next such
 * read of that type on the same object overwrites.
 */
#include "Model/Base/Condition.h"

#include "Model/Base/ConditionOperators.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

[[nodiscard]] bool isQuoted(const std::string& text) {
  return !text.empty() && text.front() == '"' && text.back() == '"';
}

// The size test covers a lone quote, which isQuoted accepts because its first and last character
// are the same one; size - 2 would wrap round there. A quoted abc has five characters, so it gives
// substr(1, 3).
std::string unquoted(const std::string& text) {
  return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

}  // namespace

Condition* Condition::makeAutoreleased() {
  auto* condition = new Condition();
  condition->autorelease();
  return condition;
}

Condition* Condition::create(DataType type, void* address, const std::string& name) {
  Condition* condition = makeAutoreleased();
  condition->type_ = type;
  condition->value_ = address;
  condition->name_ = name;
  return condition;
}

Condition* Condition::createByValue(float value) {
  Condition* condition = makeAutoreleased();
  condition->type_ = DataType::FLOAT;
  condition->ownedFloat_ = value;
  condition->value_ = &condition->ownedFloat_;
  return condition;
}

Condition* Condition::createByValue(IntEnc value) {
  Condition* condition = makeAutoreleased();
  condition->type_ = DataType::INT;
  condition->ownedInt_ = value;
  condition->value_ = &condition->ownedInt_;
  return condition;
}

Condition* Condition::createByValue(int value) {
  return createByValue(IntEnc(value));
}

Condition* Condition::createByValue(bool value) {
  Condition* condition = makeAutoreleased();
  condition->type_ = DataType::BOOL;
  condition->ownedBool_ = value;
  condition->value_ = &condition->ownedBool_;
  return condition;
}

Condition* Condition::create(const std::string& literal) {
  // Quotes are tested first, so a quoted 1.5 stays text. Unquoted, 1.5 becomes a float, while 1e3
  // has no full stop and is read as the integer 1.
  if (isQuoted(literal)) {
    Condition* condition = makeAutoreleased();
    condition->type_ = DataType::STRING;
    condition->ownedText_ = unquoted(literal);
    condition->value_ = &condition->ownedText_;
    return condition;
  }
  if (literal.find('.') != std::string::npos) {
    return createByValue(engine::clampToFloat(engine::parseLeadingDouble(literal)));
  }
  if (literal.empty())
    return createByValue(false);
  return createByValue(engine::clampToInt(engine::parseLeadingInteger(literal)));
}

template <>
int& Condition::getValue<int>() {
  if (holds(DataType::INT))
    return static_cast<IntEnc*>(value_)->storage();
  // A float of 2.9 reads as 2. Writing through this reference changes the scratch value, not the
  // float.
  scratchInt_ = holds(DataType::FLOAT) ? engine::clampToInt(*static_cast<float*>(value_)) : 0;
  return scratchInt_;
}

template <>
float& Condition::getValue<float>() {
  if (holds(DataType::FLOAT))
    return *static_cast<float*>(value_);
  scratchFloat_ =
      holds(DataType::INT) ? static_cast<float>(static_cast<IntEnc*>(value_)->getValue()) : 0.0f;
  return scratchFloat_;
}

template <>
bool& Condition::getValue<bool>() {
  if (holds(DataType::BOOL))
    return *static_cast<bool*>(value_);
  // Numbers are not converted: an INT holding 1 reads as false here. The logic operators use
  // truthOf instead, which does look at the other kinds.
  scratchBool_ = false;
  return scratchBool_;
}

template <>
std::string& Condition::getValue<std::string>() {
  if (holds(DataType::STRING))
    return *static_cast<std::string*>(value_);
  scratchText_.clear();
  return scratchText_;
}

template <>
std::int64_t& Condition::getValue<std::int64_t>() {
  if (holds(DataType::INT64))
    return *static_cast<std::int64_t*>(value_);
  scratchInt64_ = 0;
  return scratchInt64_;
}

Condition* Condition::compute(const std::string& op, Condition* right) {
  if (!right) {
    LOG_WARNING("Condition::compute: no right operand for \"%s\"", op.c_str());
    return this;
  }
  return ConditionOperators::apply(op, this, right);
}

Condition* Condition::computeInto(const std::string& op, Condition* right, Condition* result) {
  if (!right || !result) {
    LOG_WARNING("Condition::computeInto: no right operand or result for \"%s\"", op.c_str());
    return this;
  }
  return ConditionOperators::applyInto(op, this, right, result);
}

bool Condition::mayAssign() const {
  // Ownership is told by address: an owned value points at one of these four members. A null
  // pointer passes too, since no outside field would change kind. Each assign leaves `value_` on
  // an owned member, so a reused result keeps passing whatever kind it held before.
  if (value_ == nullptr || value_ == &ownedBool_ || value_ == &ownedInt_ ||
      value_ == &ownedFloat_ || value_ == &ownedText_)
    return true;
  LOG_ERROR("Condition::assign: \"%s\" points into its owner", name_.c_str());
  return false;
}

void Condition::assign(bool value) {
  if (!mayAssign())
    return;
  type_ = DataType::BOOL;
  ownedBool_ = value;
  value_ = &ownedBool_;
}

void Condition::assign(int value) {
  if (!mayAssign())
    return;
  type_ = DataType::INT;
  ownedInt_ = value;
  value_ = &ownedInt_;
}

void Condition::assign(float value) {
  if (!mayAssign())
    return;
  type_ = DataType::FLOAT;
  ownedFloat_ = value;
  value_ = &ownedFloat_;
}
