// One call the recording host received: the method and the arguments, in call order.
// Plain data: any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/jni/JavaMethod.h"
#include "engine/jni/JniValue.h"

namespace engine {
namespace jni {

struct RecordedCall {
  JavaMethod method;
  std::vector<JniValue> arguments;

  // The method followed by each argument after one blank, for example
  // com/varnok/service/JniService.onEventNew(ILjava/lang/String;)V 200000 "teach_step,12,,"
  std::string text() const {
    std::string result = method.describe();
    for (const JniValue& argument : arguments) result += " " + argument.toText();
    return result;
  }
};

}  // namespace jni
}  // namespace engine
