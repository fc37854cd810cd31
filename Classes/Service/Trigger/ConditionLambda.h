// A trigger's condition: an expression text of the level scripts, cut once into tokens and
// built once into an evaluation tree, then evaluated against each event of the trigger's type.
//
// Tokens: the operators "&&", "||", ">=", "<=", "!=", "!>", "!<", "==", "=", "<", ">", "+",
// "-", "*", "/", "^" are tried in that order at each position; an operator that follows no
// operand (at the start, or right after another operator) is dropped; blanks (character 32)
// separate nothing but are never part of a token; everything else gathers into operands.
// Evaluation splits a range at its rightmost operator of the lowest level present: "&&" "||",
// then the comparisons, then "+" "-", then "*" "/", then "^"; so every level associates to the
// left and both sides of a logical operator are always evaluated. There are no parentheses and
// no parse errors: a missing operand is the empty text, the boolean false.
//
// Operands: a token of digits only is an integer; any other token is a dotted name. Its first
// part names a datum of the event, else a property of the event's target; each further part a
// property of the object the current value refers to (a record when that value was reached
// through a record, or its name contains "info", or it carries a record class as its generic;
// otherwise a battle object, see GameEvent). A name that resolves nowhere is read as literal
// text (Condition::create): a quoted text, a float when it holds a ".", else an integer from its
// leading digits. Properties are read live, at the moment of the evaluation.
//
// Evaluation allocates nothing: literals are made once and each operator writes its result
// into a value of its own, reused by the next evaluation. The value `evaluate` answers is
// therefore valid until the next evaluation of this expression. Ownership: the expression owns
// its tree and values. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "Model/Base/Condition.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class GameEvent;

class ConditionLambda : public engine::Ref {
 public:
  // A new expression over the text, already tokenised and built, autoreleased.
  [[nodiscard]] static ConditionLambda* create(const std::string& text);
  // The value of the text against the event, of any kind; the expression made for it is
  // autoreleased, so the value lasts until the end of the frame.
  [[nodiscard]] static Condition* getLambdaCondition(const std::string& text, GameEvent* event);
  // Appends the tokens of the text, by the operator list in its order of precedence over
  // matching (see the top of this file).
  static void splitString(const std::string& text, const std::vector<std::string>& operators,
                          std::vector<std::string>& tokens);
  // The operators in the order the tokeniser tries them.
  static const std::vector<std::string>& getOperators();

  // True when the value against the event is the boolean true; a value of another kind is
  // false. The empty text never passes.
  [[nodiscard]] bool check(GameEvent* event);
  // The value against the event (null event: no data, no target).
  [[nodiscard]] Condition* evaluate(GameEvent* event);

  const std::string& getText() const { return text_; }
  const std::vector<std::string>& getTokens() const { return tokens_; }

 private:
  struct Step {
    enum class Kind { kOperator, kLiteral, kName };
    Kind kind = Kind::kLiteral;
    std::string op;  // kOperator: the operator token
    int left = -1;   // kOperator: the steps of both sides
    int right = -1;
    std::vector<std::string> parts;  // kName: the dotted name cut at every "."
    // kLiteral, kName: the literal of the token (kName falls back to it); kOperator: its result.
    engine::RefPtr<Condition> value;
  };

  explicit ConditionLambda(std::string text);
  void init();
  // Builds the steps of the tokens from `first` up to, not including, `end`; answers the index
  // of the step that gives their value.
  int build(std::size_t first, std::size_t end);
  int addOperand(std::size_t first);
  [[nodiscard]] Condition* valueOf(int step, GameEvent* event);
  [[nodiscard]] Condition* resolveName(const Step& step, GameEvent* event);

  std::string text_;
  std::vector<std::string> tokens_;
  std::vector<Step> steps_;
  int root_ = -1;
};
