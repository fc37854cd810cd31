// What a successful lookup of a static Java method hands back, to be passed to the calls of
// `JniHelper`: the method and its parsed signature. A default-made or failed info is not
// `found`, and every call with it is refused. Plain data: any thread.
#pragma once

#include "engine/jni/JavaMethod.h"
#include "engine/jni/JniSignature.h"

namespace engine {
namespace jni {

struct JniMethodInfo {
  JavaMethod method;
  JniSignature signature;
  bool found = false;
};

}  // namespace jni
}  // namespace engine
