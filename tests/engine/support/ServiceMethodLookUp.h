// `lookUpServiceMethod(name, signature)`: looks a static method of the game's Java service
// class up through the installed host and answers its method info, failing the running test
// (with the name and signature) when the host does not know it. GL thread only.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"

namespace engine_testing {

inline engine::jni::JniMethodInfo lookUpServiceMethod(const std::string& name,
                                                      const std::string& signature) {
  engine::jni::JniMethodInfo info;
  EXPECT_TRUE(engine::jni::JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, name,
                                                          signature))
      << name << signature;
  return info;
}

}  // namespace engine_testing
