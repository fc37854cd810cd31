// A parsed JNI method signature such as "(ILjava/lang/String;)V": the parameter types in order
// and the result type. Only the types of `JniType` are understood; any other signature (arrays,
// other classes, byte, char, short) is refused, because the bridge has no way to pass them.
// Plain data: any thread.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/jni/JniType.h"
#include "engine/jni/JniValue.h"

namespace engine {
namespace jni {

struct JniSignature {
  std::vector<JniType> parameters;
  JniType result = JniType::VOID;

  // The signature, or nothing when the text is malformed or uses a type the bridge lacks.
  static std::optional<JniSignature> parse(std::string_view text);

  // True when the values have the parameter types, one by one, and there are as many.
  bool accepts(const std::vector<JniValue>& arguments) const;
};

}  // namespace jni
}  // namespace engine
