// Condition expressions: the tokens a text gives, the value of each operator level with its
// associativity and literal rules, and the names that read event data and live properties.
#include "Service/Trigger/ConditionLambda.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerTestKit.h"
#include "engine/base/AutoreleasePool.h"
#include "support/ConditionText.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::describe;

using trigger_test::ProbeSprite;

// Brackets make the token borders visible: "a" and ">=" give "[a][>=]", which differs from the
// single token "[a>=]". An empty list gives an empty text.
std::string joined(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) text += "[" + token + "]";
  return text;
}

// Sprites, events and conditions made by the create() calls are left to the autorelease pool,
// which each test empties at its end.
class ConditionLambdaTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The result is written as its type followed by its value, such as "int 5" or "float 2.5", so a
  // case fails on the wrong type even when the number is right.
  std::string value(const std::string& text, GameEvent* event) {
    return describe(ConditionLambda::getLambdaCondition(text, event));
  }
};

TEST_F(ConditionLambdaTest, TokensFollowTheOperatorListAndDropOperatorsWithoutAnOperand) {
  // An operator that follows another operator, or opens the text, is dropped: in "x>-1" the minus
  // comes right after ">" and so the last token is 1, not -1. An operator at the end stays, as in
  // "hp<=". A lone "!", "&" or "|" is no operator and remains part of its operand, and spaces
  // vanish even between quotes.
  const struct {
    const char* text;
    const char* tokens;
  } cases[] = {
      {"x>-1", "[x][>][1]"},
      {"-5", "[5]"},
      {"a >= 2", "[a][>=][2]"},
      {"a==b", "[a][==][b]"},
      {"a=b", "[a][=][b]"},
      {"a!<b", "[a][!<][b]"},
      {"!a && &b || c|", "[!a][&&][&b][||][c|]"},
      {"\"two words\"", "[\"twowords\"]"},
      {"a + - * b", "[a][+][b]"},
      {"hp<=", "[hp][<=]"},
      {"userRole.hp <= 0", "[userRole.hp][<=][0]"},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> tokens;
    ConditionLambda::splitString(c.text, ConditionLambda::getOperators(), tokens);
    EXPECT_EQ(joined(tokens), c.tokens) << "text [" << c.text << "]";
  }
}

TEST_F(ConditionLambdaTest, OperatorLevelsAssociativityAndLiterals) {
  // Equal levels group from the left, powers included: 10 - 3 - 2 is 7 - 2 = 5, and 2 ^ 3 ^ 2 is 8
  // ^ 2 = 64, where grouping from the right would give 512. Two integers divide to an integer, so
  // 5/2 is 2, but one float operand makes the result a float. "-5" gives 5 because its leading
  // minus is dropped.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"10 - 3 - 2", "int 5"},
      {"2 ^ 3 ^ 2", "float 64"},
      {"1 + 2 * 3", "int 7"},
      {"2 * 3 + 1", "int 7"},
      {"8 / 2 / 2", "int 2"},
      {"5/2", "int 2"},
      {"5.0/2", "float 2.5"},
      {"1 + 1.5", "float 2.5"},
      {"3 > 2 > 1", "bool false"},  // (3 > 2) is true, and true > 1 compares bytes 1 and 1
      {"3 > 2 = 1", "bool true"},   // true = 1
      {"1 < 2 && 2 < 3", "bool true"},
      {"1 > 2 || 2 < 3", "bool true"},
      {"1 > 2 || 2 < 3 && 0 > 1", "bool false"},  // (1>2 || 2<3) && 0>1
      {"2 >= 2 && 2 <= 2 && 2 !< 2 && 2 !> 2", "bool true"},
      {"2 != 3", "bool true"},
      {"2 == 2.0", "bool true"},
      {"\"door\" = \"door\"", "bool true"},
      {"\"door\" == \"gate\"", "bool false"},
      {"\"apple\" < \"banana\"", "bool true"},
      {"\"b\" < \"a\"", "bool false"},
      {"", "bool false"},
      {"7 >", "bool false"},  // 7 > false: a boolean right operand
      {"-5", "int 5"},
      {"12", "int 12"},
  };
  for (const auto& c : cases) EXPECT_EQ(value(c.text, nullptr), c.expected) << c.text;
}

TEST_F(ConditionLambdaTest, IntegerDivisionByZeroAnswersZeroAndLogs) {
  testing_support::expectErrorLog("integer division of 5 by zero answers 0");
  testing_support::LogCapture log;
  EXPECT_EQ(value("5 / 0", nullptr), "int 0");
  // The quotient 0 takes part in the rest of the expression: 0 + 1 is 1, and 1 = 1 is true, so the
  // division does not end the evaluation.
  EXPECT_EQ(value("5 / 0 + 1 = 1", nullptr), "bool true");
  EXPECT_TRUE(log.contains("integer division of 5 by zero"));
  EXPECT_EQ(value("5.0 / 0 > 1000", nullptr), "bool true");  // a float quotient is infinite
}

TEST_F(ConditionLambdaTest, NamesReadEventDataFirstThenTheTargetsLiveProperties) {
  // The two arguments are the id and the hp, so the target starts as number 7 with no health left.
  ProbeSprite* enemy = ProbeSprite::create(7, 0);
  IntEnc time(12);
  GameEvent* event = GameEvent::create(300, enemy);
  // The datum is given the address of the local, so the variable must outlive the evaluations that
  // name "time".
  event->addData("time", Condition::create(DataType::INT, &time, ""));

  EXPECT_EQ(value("hp<=0", event), "bool true");
  EXPECT_EQ(value("id = 7 && time > 10", event), "bool true");
  // A property can be reached through "target." or by its bare name, as "id" is in the check
  // above; both read 7 here, and 7 * 2 is 14.
  EXPECT_EQ(value("target.id * 2", event), "int 14");
  EXPECT_EQ(value("x>-1", event), "bool false");  // x resolves nowhere: the integer 0 > 1
  enemy->hp = 30;
  EXPECT_EQ(value("hp<=0", event), "bool false");  // read at the moment of the evaluation
  // One side comes from the target and the other from the event data: 30 - 12 is 18.
  EXPECT_EQ(value("hp - time", event), "int 18");
}

// A null target is allowed. A name that nothing resolves falls back to being read as a number,
// which gives the integer 0 when it has no dot, so "hp<=0" passes although there is no hp to read.
// A condition on health can therefore hold on an event without a target.
TEST_F(ConditionLambdaTest, WithoutATargetABareNameIsALiteral) {
  GameEvent* event = GameEvent::create(10003, nullptr);
  EXPECT_EQ(value("hp<=0", event), "bool true");  // 0 <= 0
  EXPECT_EQ(value("hp", event), "int 0");
  EXPECT_EQ(value("1.5", event), "float 1.5");
  EXPECT_EQ(value("\"open\"", event), "string open");
}

TEST_F(ConditionLambdaTest, ObjectDataCompareByIdentityAndDottedNamesFollowThem) {
  ProbeSprite* enemy = ProbeSprite::create(3, 50);
  // The variable is declared as Node* because objectDatum takes the address of the pointer, and
  // the address of a ProbeSprite* would not convert.
  engine::Node* role = ProbeSprite::create(1, 80);
  GameEvent* event = GameEvent::create(300, enemy);
  event->addData("userRole", GameEvent::objectDatum(&role));

  EXPECT_EQ(value("userRole!=target", event), "bool true");
  EXPECT_EQ(value("userRole=target", event), "bool false");
  // The dotted name reads the role's 80 and the bare name the target's 50, so the two sides come
  // from different objects.
  EXPECT_EQ(value("userRole.hp > hp", event), "bool true");
  EXPECT_EQ(value("userRole.mana", event), "float 0");  // no such property: the literal

  // Now one node is both the target and the userRole datum, which makes the inequality false and
  // shows that the comparison is between the objects themselves.
  GameEvent* onRole = GameEvent::create(401, role);
  onRole->addData("userRole", GameEvent::objectDatum(&role));
  EXPECT_EQ(value("userRole!=target", onRole), "bool false");

  // The datum exists but the pointer it refers to is null. Reading through it must not dereference
  // that pointer, and the name falls back to a number; with a dot in it, that is the float 0.
  engine::Node* nobody = nullptr;
  event->addData("attacker", GameEvent::objectDatum(&nobody));
  EXPECT_EQ(value("attacker.hp", event), "float 0");  // an empty reference: the literal
}

TEST_F(ConditionLambdaTest, ARecordPropertyIsReadAsARecord) {
  ProbeSprite* enemy = ProbeSprite::create(3, 50);
  enemy->info = trigger_test::makeRow(42, 300, "", "None");
  enemy->info->retain();
  // The fifth argument is the priority that "triggerInfo.priority" reads below.
  ModelBase* row = trigger_test::makeRow(77, 300, "", "None", 5);
  // The map does hold an "id" of 9, so the float 0 expected below shows that a dotted name does
  // not look inside a value map.
  engine::ValueMap map{{"id", engine::Value(9)}};
  GameEvent* event = GameEvent::create(300, enemy);
  event->addData("triggerInfo", GameEvent::recordDatum(&row))
      ->addData("valueMap", GameEvent::valueMapDatum(&map));

  EXPECT_EQ(value("target.info.id", event), "int 42");
  EXPECT_EQ(value("info.id", event), "int 42");
  EXPECT_EQ(value("triggerInfo.priority", event), "int 5");
  EXPECT_EQ(value("valueMap.id", event), "float 0");  // a value map is not an object
}

TEST_F(ConditionLambdaTest, ASingleBooleanDatumOrPropertyIsTheCondition) {
  // The event refers to this variable and does not copy its value: setting it to false further
  // down changes the next check without a new datum.
  bool full = true;
  ProbeSprite* gun = ProbeSprite::create(110, 1);
  GameEvent* event = GameEvent::create(1101, gun);
  event->addData("xuliFull", Condition::create(DataType::BOOL, &full, ""));
  engine::RefPtr<ConditionLambda> charged = ConditionLambda::create("xuliFull");
  EXPECT_TRUE(charged->check(event));
  full = false;
  EXPECT_FALSE(charged->check(event));

  engine::RefPtr<ConditionLambda> property = ConditionLambda::create("charged");
  EXPECT_FALSE(property->check(event));
  gun->charged = true;
  EXPECT_TRUE(property->check(event));

  EXPECT_FALSE(ConditionLambda::create("")->check(event));
  // The id is 110, so a number other than zero is still no pass; the result has to be a boolean.
  EXPECT_FALSE(ConditionLambda::create("id")->check(event));  // an integer is not a pass
}

// With hp 20 the left side is 40 > 60 and fails, and with hp 31 it is 62 > 60 and passes, the id
// being 3 both times. The repeated last check shows that an evaluation does not use up the stored
// tokens.
TEST_F(ConditionLambdaTest, AnExpressionIsBuiltOnceAndEvaluatesAgainAndAgain) {
  ProbeSprite* enemy = ProbeSprite::create(3, 20);
  engine::RefPtr<ConditionLambda> condition = ConditionLambda::create("hp * 2 > 60 && id = 3");
  EXPECT_EQ(joined(condition->getTokens()), "[hp][*][2][>][60][&&][id][=][3]");
  GameEvent* event = GameEvent::create(300, enemy);
  EXPECT_FALSE(condition->check(event));
  enemy->hp = 31;
  EXPECT_TRUE(condition->check(event));
  EXPECT_TRUE(condition->check(event));
}

TEST_F(ConditionLambdaTest, AnOverlongConditionIsRefusedAndNeverPasses) {
  // The sum would be 401, and 401 > 0 is true, so a false check can only mean that the text was
  // refused and not evaluated.
  std::string text = "1";
  for (int i = 0; i < 400; ++i) text += "+1";
  // The expected message is announced before create(), since the refusal happens while the
  // condition is being built and not when it is checked.
  testing_support::expectErrorLog("is refused");
  engine::RefPtr<ConditionLambda> condition = ConditionLambda::create(text + " > 0");
  EXPECT_TRUE(condition->getTokens().empty());
  EXPECT_FALSE(condition->check(nullptr));
}

}  // namespace
