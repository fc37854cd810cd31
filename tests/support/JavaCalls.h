// The Java side's calls as tests read them: the recording host the test process runs on, and
// whether some call it took holds a part of text (an analytics event id, a method's name).
#pragma once

#include <string>

#include "engine/jni/JniHelper.h"
#include "engine/jni/RecordingJavaHost.h"

namespace testing_support {

inline engine::jni::RecordingJavaHost* javaHost() {
  return engine::jni::JniHelper::getRecordingHost();
}

// True when the text of a call recorded since the last `clearCalls` contains `part`.
[[nodiscard]] inline bool javaCalled(const std::string& part) {
  for (const std::string& call : javaHost()->getCallTexts()) {
    if (call.find(part) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace testing_support
