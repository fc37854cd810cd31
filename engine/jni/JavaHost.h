// The Java side of the app as the native code sees it: a set of static methods that can be
// looked up and called. `JniHelper` talks to exactly one host; on this machine that is the
// recording fake (`RecordingJavaHost`). The helper has already checked the arguments against
// the signature when `callStaticMethod` runs, and checks the answer's type after it.
// GL thread only.
#pragma once

#include <vector>

#include "engine/jni/JavaMethod.h"
#include "engine/jni/JniMethodInfo.h"
#include "engine/jni/JniValue.h"

namespace engine {
namespace jni {

class JavaHost {
 public:
  virtual ~JavaHost() = default;

  virtual bool hasStaticMethod(const JavaMethod& method) const = 0;
  // Calls the method and answers its result (no value for a void method).
  virtual JniValue callStaticMethod(const JniMethodInfo& info,
                                    const std::vector<JniValue>& arguments) = 0;
};

}  // namespace jni
}  // namespace engine
