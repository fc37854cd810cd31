/*
 * Compiles a condition text into a flat list of steps and computes its value against an event.
 * Creation cuts the text into tokens and lets build append the steps, children ahead of their
 * parent, so root_ is the last one. Evaluation walks down from root_ by index: literals answer
 * their stored value, names are looked up in the event, and operators combine both sides. The list
 * of steps does not change after init, only the values the steps own.
 */
#include "Service/Trigger/ConditionLambda.h"

#include <algorithm>

#include "Model/Base/ModelBase.h"
#include "Service/Trigger/GameEvent.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

// Conditions longer than this are refused: building and evaluating recurse once per operator.
constexpr std::size_t kMaxTokens = 511;

const std::string kTargetName = "target";

// The operator groups from the lowest level of precedence to the highest.
const std::vector<std::vector<std::string>>& levels() {
  static const std::vector<std::vector<std::string>> kLevels = {
      {"&&", "||"}, {">=", "<=", "!=", "!>", "!<", "==", "=", ">", "<"}, {"+", "-"}, {"*", "/"},
      {"^"},
  };
  return kLevels;
}

// True for the empty text as well, so a missing operand becomes a literal and is never looked up
// in the event.
[[nodiscard]] bool isDigits(const std::string& token) {
  return std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> dottedParts(const std::string& token) {
  std::vector<std::string> parts(1);
  for (char c : token) {
    if (c == '.')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// The object a MODEL value refers to, as its reflected view; null for an empty reference, a
// value map, or a battle object that has no reflected properties. `isRecord` tells whether it
// was a record.
[[nodiscard]] ReflectBase* referredObject(const Condition* value, bool reachedThroughRecord,
                                          bool& isRecord) {
  // Must come before the casts below: the value map's address is the map itself, and reading it as
  // a pointer variable would yield garbage.
  if (value->getAddress() == nullptr || value->getGeneric() == GameEvent::kValueMapGeneric)
    return nullptr;
  if (value->getGeneric() == ReflectBase::kReflectedView) {
    isRecord = false;
    return *static_cast<ReflectBase* const*>(value->getAddress());
  }
  // The address is untyped, so this choice decides whether it is read as a ModelBase* or a Node*
  // variable; a wrong one would misread the pointer.
  isRecord = reachedThroughRecord || !value->getGeneric().empty() ||
             value->getName().find("info") != std::string::npos;
  if (isRecord)
    return *static_cast<ModelBase* const*>(value->getAddress());
  return dynamic_cast<ReflectBase*>(*static_cast<engine::Node* const*>(value->getAddress()));
}

}  // namespace

ConditionLambda::ConditionLambda(std::string text) : text_(std::move(text)) {}

ConditionLambda* ConditionLambda::create(const std::string& text) {
  auto* expression = new ConditionLambda(text);
  expression->init();
  expression->autorelease();
  return expression;
}

Condition* ConditionLambda::getLambdaCondition(const std::string& text, GameEvent* event) {
  return create(text)->evaluate(event);
}

const std::vector<std::string>& ConditionLambda::getOperators() {
  static const std::vector<std::string> kOperators = {
      "&&", "||", ">=", "<=", "!=", "!>", "!<", "==", "=", "<", ">", "+", "-", "*", "/", "^"};
  return kOperators;
}

void ConditionLambda::splitString(const std::string& text,
                                  const std::vector<std::string>& operators,
                                  std::vector<std::string>& tokens) {
  std::string operand;
  std::size_t position = 0;
  while (position < text.size()) {
    // The first match wins, so longer operators must precede their prefixes: with ">" ahead of
    // ">=", "a>=1" would lose its "=" as an operator without operand and become a > 1.
    auto matched = std::find_if(operators.begin(), operators.end(), [&](const std::string& op) {
      return !op.empty() && text.compare(position, op.size(), op) == 0;
    });
    if (matched != operators.end()) {
      // An operator that follows no operand is dropped.
      if (!operand.empty()) {
        tokens.push_back(operand);
        operand.clear();
        tokens.push_back(*matched);
      }
      position += matched->size();
      continue;
    }
    if (text[position] != ' ')
      operand += text[position];
    ++position;
  }
  if (!operand.empty())
    tokens.push_back(operand);
}

void ConditionLambda::init() {
  tokens_.clear();
  steps_.clear();
  splitString(text_, getOperators(), tokens_);
  if (tokens_.size() > kMaxTokens) {
    LOG_ERROR("ConditionLambda: a condition of %zu tokens is refused (at most %zu): %.60s...",
              tokens_.size(), kMaxTokens, text_.c_str());
    // With no tokens left, build makes a single empty literal, so root_ stays a valid index for
    // evaluate.
    tokens_.clear();
  }
  root_ = build(0, tokens_.size());
}

// For "1+2*3" the split falls at "+": 1 becomes step 0, the right side gives 2, 3 and "*" as steps
// 1 to 3, and "+" is step 4 with left 0 and right 3.
int ConditionLambda::build(std::size_t first, std::size_t end) {
  for (const std::vector<std::string>& level : levels()) {
    for (std::size_t at = end; at-- > first;) {
      if (std::find(level.begin(), level.end(), tokens_[at]) == level.end())
        continue;
      // Kept local until both sides are built, because their push_back calls may move the elements
      // of steps_.
      Step step;
      step.kind = Step::Kind::kOperator;
      step.op = tokens_[at];
      step.left = build(first, at);
      step.right = build(at + 1, end);
      step.value = Condition::create(std::string());
      steps_.push_back(std::move(step));
      return static_cast<int>(steps_.size()) - 1;
    }
  }
  return addOperand(first);
}

int ConditionLambda::addOperand(std::size_t first) {
  // Operands and operators alternate, so the range is empty only past the last token, as after the
  // trailing operator of "a>", or when there are no tokens.
  const std::string token = first < tokens_.size() ? tokens_[first] : std::string();
  Step step;
  step.kind = isDigits(token) ? Step::Kind::kLiteral : Step::Kind::kName;
  if (step.kind == Step::Kind::kName)
    step.parts = dottedParts(token);
  step.value = Condition::create(token);
  steps_.push_back(std::move(step));
  return static_cast<int>(steps_.size()) - 1;
}

bool ConditionLambda::check(GameEvent* event) {
  Condition* value = evaluate(event);
  return value->getType() == DataType::BOOL && value->getValue<bool>();
}

Condition* ConditionLambda::evaluate(GameEvent* event) {
  return valueOf(root_, event);
}

Condition* ConditionLambda::valueOf(int index, GameEvent* event) {
  const Step& step = steps_[static_cast<std::size_t>(index)];
  switch (step.kind) {
    case Step::Kind::kLiteral:
      return step.value.get();
    case Step::Kind::kName:
      return resolveName(step, event);
    case Step::Kind::kOperator:
      break;
  }
  Condition* left = valueOf(step.left, event);
  Condition* right = valueOf(step.right, event);
  return left->computeInto(step.op, right, step.value.get());
}

Condition* ConditionLambda::resolveName(const Step& step, GameEvent* event) {
  Condition* literal = step.value.get();
  if (!event)
    return literal;
  Condition* current = event->getData(step.parts.front());
  std::size_t next = 1;
  if (!current) {
    current = event->getData(kTargetName);
    if (!current)
      return literal;
    // Without a datum of that name the whole name is read from the target: for "hp" the index goes
    // back to 0, so "hp" itself is the first property asked for.
    next = 0;
  }
  bool currentFromRecord = false;
  for (; next < step.parts.size(); ++next) {
    if (current->getType() != DataType::MODEL)
      continue;
    bool isRecord = false;
    ReflectBase* object = referredObject(current, currentFromRecord, isRecord);
    Condition* property = object ? object->getCondition(step.parts[next]) : nullptr;
    if (!property)
      return literal;
    current = property;
    // Carried to the next part, so an object property found on a record is itself read as a
    // record.
    currentFromRecord = isRecord;
  }
  return current;
}
