/*
 * Evaluates one binary operator in two steps: `evaluate` turns the operator text and both operands
 * into a plain bool, int or float, then `apply` wraps that in a new Condition or `applyInto`
 * stores it in an existing one. An empty result means that the left operand is the answer.
 * Comparisons and logic take operands of any kind, while arithmetic is entered only with two
 * numbers. The result is complete before it is stored, so `into` may be one of the operands.
 */
#include "Model/Base/ConditionOperators.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "Model/Base/Condition.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

// The result of one operator: a boolean, an integer or a float.
using Result = std::variant<bool, int, float>;

// The order matters: isArithmetic takes everything up to kSubtract as arithmetic. A new arithmetic
// operator must stand before that entry, a new comparison after it.
enum class Operator {
  kPower,
  kMultiply,
  kDivide,
  kAdd,
  kSubtract,
  kEqual,
  kNotEqual,
  kGreater,
  kLess,
  kGreaterOrEqual,
  kLessOrEqual,
  kAnd,
  kOr,
};

std::optional<Operator> operatorOf(const std::string& text) {
  // Several spellings share one operator, such as "!<" and ">=". The whole text must match, so a
  // "+" with a blank beside it is not found.
  static const std::map<std::string, Operator> kOperators = {
      {"^", Operator::kPower},
      {"*", Operator::kMultiply},
      {"/", Operator::kDivide},
      {"+", Operator::kAdd},
      {"-", Operator::kSubtract},
      {"=", Operator::kEqual},
      {"==", Operator::kEqual},
      {"!=", Operator::kNotEqual},
      {">", Operator::kGreater},
      {"<", Operator::kLess},
      {"!<", Operator::kGreaterOrEqual},
      {">=", Operator::kGreaterOrEqual},
      {"!>", Operator::kLessOrEqual},
      {"<=", Operator::kLessOrEqual},
      {"&&", Operator::kAnd},
      {"||", Operator::kOr},
  };
  auto found = kOperators.find(text);
  if (found == kOperators.end())
    return std::nullopt;
  return found->second;
}

// Kind and address are tested together because callers go on to dereference the address as that
// kind.
[[nodiscard]] bool has(const Condition* value, DataType type) {
  return value->getType() == type && value->getAddress() != nullptr;
}

[[nodiscard]] bool isNumber(const Condition* value) {
  return has(value, DataType::INT) || has(value, DataType::FLOAT);
}

[[nodiscard]] bool eitherFloat(const Condition* left, const Condition* right) {
  return left->getType() == DataType::FLOAT || right->getType() == DataType::FLOAT;
}

// The lowest byte of a boolean, an integer or a float (truncated), as a signed 8-bit number;
// nothing for the other kinds.
std::optional<std::int8_t> lowByte(Condition* value) {
  unsigned int bits = 0;
  if (has(value, DataType::BOOL)) {
    // Read as a raw byte, so a member holding something other than 0 or 1 is not interpreted as a
    // bool.
    bits = *static_cast<const unsigned char*>(value->getAddress());
  } else if (isNumber(value)) {
    bits = static_cast<unsigned int>(value->getValue<int>());
  } else {
    return std::nullopt;
  }
  // Only the low eight bits count: 257 gives 1 and so equals true, 256 gives 0, and 255 gives -1.
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(bits & 0xFFu));
}

// A NaN counts as true because it differs from 0, and a MODEL is true when its variable holds an
// object. Lists, arrays and unknown kinds are false even when they have content.
[[nodiscard]] bool truthOf(Condition* value) {
  if (value->getAddress() == nullptr)
    return false;
  switch (value->getType()) {
    case DataType::BOOL:
      return *static_cast<const unsigned char*>(value->getAddress()) != 0;
    case DataType::INT:
      return value->getValue<int>() != 0;
    case DataType::FLOAT:
      return value->getValue<float>() != 0.0f;
    case DataType::STRING:
      return !value->getValue<std::string>().empty();
    case DataType::INT64:
      return value->getValue<std::int64_t>() != 0;
    case DataType::MODEL:
      return *static_cast<void* const*>(value->getAddress()) != nullptr;
    default:
      return false;
  }
}

template <typename T>
int threeWay(T left, T right) {
  return left < right ? -1 : (right < left ? 1 : 0);
}

// The order of two values chosen by the left kind (a boolean left orders bytes, an integer
// left against a float compares floats); nothing when they cannot be ordered (a NaN included).
std::optional<int> orderOf(Condition* left, Condition* right) {
  if (has(left, DataType::BOOL)) {
    std::optional<std::int8_t> a = lowByte(left);
    std::optional<std::int8_t> b = lowByte(right);
    if (!a || !b)
      return std::nullopt;
    return threeWay(*a, *b);
  }
  if (has(left, DataType::INT) && has(right, DataType::INT)) {
    // Integers are compared as integers to stay exact: as floats, 16777217 and 16777216 would come
    // out equal.
    return threeWay(left->getValue<int>(), right->getValue<int>());
  }
  if (isNumber(left) && isNumber(right)) {
    float a = left->getValue<float>();
    float b = right->getValue<float>();
    // Both tests in threeWay are false for a NaN, so without this check it would answer 0 and make
    // a NaN equal to every number.
    if (std::isnan(a) || std::isnan(b))
      return std::nullopt;
    return threeWay(a, b);
  }
  if (has(left, DataType::STRING) && has(right, DataType::STRING)) {
    // `compare` promises only the sign of its answer, so threeWay reduces it to -1, 0 or 1.
    int order = left->getValue<std::string>().compare(right->getValue<std::string>());
    return threeWay(order, 0);
  }
  return std::nullopt;
}

[[nodiscard]] bool equals(Condition* left, Condition* right) {
  // A boolean on either side selects the byte comparison here, whereas orderOf looks for one on
  // the left alone. So 1 == true holds, but 1 >= true finds no order and is false. The integer 2
  // does not equal true, since the bytes are 2 and 1.
  if (left->getType() == DataType::BOOL || right->getType() == DataType::BOOL) {
    std::optional<std::int8_t> a = lowByte(left);
    std::optional<std::int8_t> b = lowByte(right);
    return a && b && *a == *b;
  }
  if (has(left, DataType::MODEL) && has(right, DataType::MODEL)) {
    // Objects are equal when both variables hold the same pointer; their fields are not compared.
    return *static_cast<void* const*>(left->getAddress()) ==
           *static_cast<void* const*>(right->getAddress());
  }
  std::optional<int> order = orderOf(left, right);
  return order && *order == 0;
}

// For the listed kinds this is the exact opposite of equals, so a string is unequal to a number
// and a NaN is unequal to itself. Any other kind on the left answers false, so "==" and "!=" are
// both false for two INT64 values.
[[nodiscard]] bool notEquals(Condition* left, Condition* right) {
  switch (left->getType()) {
    case DataType::BOOL:
    case DataType::INT:
    case DataType::FLOAT:
    case DataType::STRING:
    case DataType::MODEL:
      return !equals(left, right);
    default:
      return false;
  }
}

// 32-bit two's-complement arithmetic without signed overflow.
int wrap(std::int64_t value) {
  // Keeps the low 32 bits: 2147483647 + 1 arrives as 2147483648 and leaves as -2147483648.
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

int divide(int left, int right) {
  if (right == 0) {
    // Level data may divide by zero: the quotient is then 0, and the designer sees why.
    LOG_ERROR("Condition::compute: integer division of %d by zero answers 0", left);
    return 0;
  }
  // The true quotient, 2147483648, does not fit an int, and the plain division would be undefined
  // behaviour.
  if (left == std::numeric_limits<int>::min() && right == -1)
    return left;
  return left / right;
}

Result arithmetic(Operator op, Condition* left, Condition* right) {
  if (op == Operator::kPower) {
    if (eitherFloat(left, right)) {
      return std::pow(left->getValue<float>(), right->getValue<float>());
    }
    // Two integers still give a float: 2 ^ 3 answers 8.0, so dividing that by the integer 3 is a
    // float division. The power is taken in double and clamped when it is narrowed.
    double power = std::pow(static_cast<double>(left->getValue<int>()),
                            static_cast<double>(right->getValue<int>()));
    return engine::clampToFloat(power);
  }
  // Both tests agree here because evaluate admits only INT and FLOAT: one float operand is enough
  // for float arithmetic. 7 / 2 gives 3, while 7 / 2.0 gives 3.5.
  bool useFloat = op == Operator::kAdd || op == Operator::kSubtract
                      ? !(has(left, DataType::INT) && has(right, DataType::INT))
                      : eitherFloat(left, right);
  if (useFloat) {
    float a = left->getValue<float>();
    float b = right->getValue<float>();
    switch (op) {
      case Operator::kMultiply:
        return a * b;
      case Operator::kDivide:
        return a / b;
      case Operator::kAdd:
        return a + b;
      default:
        return a - b;
    }
  }
  // Widened to 64 bits before the operation, so that even INT_MIN * INT_MIN, which is 2^62, fits
  // until wrap cuts it down.
  std::int64_t a = left->getValue<int>();
  std::int64_t b = right->getValue<int>();
  switch (op) {
    case Operator::kMultiply:
      return wrap(a * b);
    case Operator::kDivide:
      return divide(static_cast<int>(a), static_cast<int>(b));
    case Operator::kAdd:
      return wrap(a + b);
    default:
      return wrap(a - b);
  }
}

[[nodiscard]] bool compare(Operator op, Condition* left, Condition* right) {
  switch (op) {
    case Operator::kEqual:
      return equals(left, right);
    case Operator::kNotEqual:
      return notEquals(left, right);
    case Operator::kAnd:
      return truthOf(left) && truthOf(right);
    case Operator::kOr:
      return truthOf(left) || truthOf(right);
    default:
      break;
  }
  std::optional<int> order = orderOf(left, right);
  // Operands without an order make all four comparisons false, so a false "<" does not imply a
  // true ">=".
  if (!order)
    return false;
  switch (op) {
    case Operator::kGreater:
      return *order > 0;
    case Operator::kLess:
      return *order < 0;
    case Operator::kGreaterOrEqual:
      return *order >= 0;
    default:
      return *order <= 0;
  }
}

[[nodiscard]] bool isArithmetic(Operator op) {
  return op <= Operator::kSubtract;
}

// The result of the operator, or nothing where the operator answers its left operand.
std::optional<Result> evaluate(const std::string& op, Condition* left, Condition* right) {
  std::optional<Operator> found = operatorOf(op);
  if (!found)
    return std::nullopt;
  if (!isArithmetic(*found))
    return Result(compare(*found, left, right));
  // This check is the precondition of arithmetic, which reads its operands without testing their
  // kinds again.
  if (!isNumber(left) || !isNumber(right)) {
    LOG_WARNING("Condition::compute: \"%s\" needs two numbers (kinds %d and %d)", op.c_str(),
                static_cast<int>(left->getType()), static_cast<int>(right->getType()));
    return std::nullopt;
  }
  return arithmetic(*found, left, right);
}

}  // namespace

Condition* ConditionOperators::apply(const std::string& op, Condition* left, Condition* right) {
  std::optional<Result> result = evaluate(op, left, right);
  if (!result)
    return left;
  // The alternative held by the variant picks the createByValue overload, and so the kind of the
  // new value.
  return std::visit([](auto value) { return Condition::createByValue(value); }, *result);
}

Condition* ConditionOperators::applyInto(const std::string& op, Condition* left, Condition* right,
                                         Condition* into) {
  std::optional<Result> result = evaluate(op, left, right);
  if (!result)
    return left;
  std::visit([into](auto value) { into->assign(value); }, *result);
  return into;
}
