/*
 * Checks how the text of a JNI signature is turned into parameter types and a result type, and how
 * argument lists are matched against them. parse() gives a result that tests false for refused
 * text, so the tests assert it before reading through it.
 */
#include "engine/jni/JniSignature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::jni::JniSignature;
using engine::jni::JniType;
using engine::jni::JniValue;

TEST(JniSignatureTest, ReadsTheTypesTheBridgePasses) {
  struct Case {
    std::string text;
    std::vector<JniType> parameters;
    JniType result;
  };
  // A primitive takes one letter, so (ZJD)Z has three parameters, while Ljava/lang/String; runs up
  // to its semicolon and counts as one.
  const std::vector<Case> cases = {
      {"()V", {}, JniType::VOID},
      {"(ILjava/lang/String;Ljava/lang/String;)V",
       {JniType::INT, JniType::STRING, JniType::STRING},
       JniType::VOID},
      {"(FLjava/lang/String;I)V", {JniType::FLOAT, JniType::STRING, JniType::INT}, JniType::VOID},
      {"(ZJD)Z", {JniType::BOOLEAN, JniType::LONG, JniType::DOUBLE}, JniType::BOOLEAN},
      {"()Ljava/lang/String;", {}, JniType::STRING},
      {"(II)I", {JniType::INT, JniType::INT}, JniType::INT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto signature = JniSignature::parse(c.text);
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->parameters, c.parameters);
    EXPECT_EQ(signature->result, c.result);
  }
}

TEST(JniSignatureTest, RefusesMalformedTextAndTypesTheBridgeCannotPass) {
  // Some entries are broken, such as a missing parenthesis, V as a parameter or text after the
  // result. Others are valid JNI, such as arrays, byte, char, short and Object, but have no
  // counterpart in the bridge.
  for (const char* text : {"", "V", "()", "(I", "I)V", "(V)V", "()VV", "()X",
                           "(Ljava/lang/String)V", "([I)V", "(Ljava/lang/Object;)V", "(B)V", "(C)V",
                           "(S)V", "()[Ljava/lang/String;", "(I)V trailing"}) {
    EXPECT_FALSE(JniSignature::parse(text)) << text;
  }
}

TEST(JniSignatureTest, AcceptsArgumentsOfExactlyTheParameterTypes) {
  auto signature = JniSignature::parse("(FLjava/lang/String;I)V");
  ASSERT_TRUE(signature);
  // The literals in the braces become JniValues typed FLOAT, STRING and INT, which matches the
  // signature in order and number.
  EXPECT_TRUE(signature->accepts({1.5f, "x", 2}));
  EXPECT_FALSE(signature->accepts({1, "x", 2})) << "an int is not a float";
  EXPECT_FALSE(signature->accepts({1.5, "x", 2})) << "a double is not a float";
  EXPECT_FALSE(signature->accepts({1.5f, "x"}));
  EXPECT_FALSE(signature->accepts({1.5f, "x", 2, 3}));
  EXPECT_FALSE(signature->accepts({1.5f, "x", true}));
}

}  // namespace
