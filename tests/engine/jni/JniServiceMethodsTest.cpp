/*
 * Checks the table of Java service methods: the entries share one class, have signatures the
 * parser accepts, and do not repeat.
 */
#include "engine/jni/JniServiceMethods.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/jni/JniSignature.h"

namespace {

TEST(JniServiceMethodsTest, EveryMethodIsDistinctAndHasAUsableSignature) {
  const auto& methods = engine::jni::jniServiceMethods();
  std::set<engine::jni::JavaMethod> distinct(methods.begin(), methods.end());
  std::set<std::string> names;
  for (const auto& method : methods) {
    SCOPED_TRACE(method.describe());
    EXPECT_EQ(method.className, "com/varnok/service/JniService");
    EXPECT_TRUE(engine::jni::JniSignature::parse(method.signature));
    names.insert(method.methodName);
  }
  EXPECT_EQ(distinct.size(), methods.size());
  // A new method changes both counts, while another signature for a known name changes just this
  // one.
  EXPECT_EQ(methods.size(), 33u);
  EXPECT_EQ(names.size(), 32u) << "toPay has two signatures";
}

}  // namespace
