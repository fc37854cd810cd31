/*
 * Plays the Java side in memory. A call passes through fixed steps: the known-method check,
 * recording and logging, the exit request, then the answer. Both kinds of answer are stored in one
 * map as functions that see the called method, so the call path need not tell them apart.
 */
#include "engine/jni/RecordingJavaHost.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/jni/JniServiceMethods.h"
#include "engine/platform/Application.h"

namespace engine {
namespace jni {
namespace {

// The whole method is compared with this, not just its name, so an "exitGame" of another class
// does not end the application.
const JavaMethod& exitGameMethod() {
  static const JavaMethod method{kJniServiceClass, "exitGame", "()V"};
  return method;
}

}  // namespace

RecordingJavaHost::RecordingJavaHost()
    : methods_(jniServiceMethods().begin(), jniServiceMethods().end()) {}

bool RecordingJavaHost::hasStaticMethod(const JavaMethod& method) const {
  return methods_.count(method) > 0;
}

JniValue RecordingJavaHost::callStaticMethod(const JniMethodInfo& info,
                                             const std::vector<JniValue>& arguments) {
  if (!hasStaticMethod(info.method)) {
    LOG_NOTE("no host method %s", info.method.describe().c_str());
    return JniValue::zeroOf(info.signature.result);
  }
  // Recorded before the answer runs: calls made from inside the answer land after this one, and
  // back() still means this call in the log line.
  calls_.push_back({info.method, arguments});
  engine::log("host call: %s", calls_.back().text().c_str());
  if (info.method == exitGameMethod()) {
    if (Application* application = Application::getInstance())
      application->requestExit();
  }
  auto found = answers_.find(info.method.methodName);
  if (found == answers_.end())
    return JniValue::zeroOf(info.signature.result);
  TypedAnswer answer = found->second;  // a copy: the answer may replace itself while it runs
  return answer(info, arguments);
}

// Wraps the answer to fit the stored form, dropping the method info that it does not take.
void RecordingJavaHost::setAnswer(const std::string& methodName, Answer answer) {
  if (!answer) {
    answers_.erase(methodName);
    return;
  }
  answers_[methodName] = [answer = std::move(answer)](const JniMethodInfo&,
                                                      const std::vector<JniValue>& arguments) {
    return answer(arguments);
  };
}

void RecordingJavaHost::setAnswerText(const std::string& methodName, const std::string& text) {
  // The text is read again at each call, since methods sharing a name may differ in result type:
  // "7" becomes the number 7 for an int and the text 7 for a String.
  answers_[methodName] = [text](const JniMethodInfo& info, const std::vector<JniValue>&) {
    JniType type = info.signature.result;
    // Handled first because fromText gives nothing for void, which would be logged as an unfit
    // answer.
    if (type == JniType::VOID)
      return JniValue();
    std::optional<JniValue> value = JniValue::fromText(type, text);
    if (!value) {
      LOG_NOTE("answer %s of %s is not a %s", JniValue(text).toText().c_str(),
               info.method.describe().c_str(), jniTypeName(type));
      return JniValue::zeroOf(type);
    }
    return *value;
  };
}

std::vector<std::string> RecordingJavaHost::getCallTexts() const {
  std::vector<std::string> texts;
  texts.reserve(calls_.size());
  for (const RecordedCall& call : calls_) texts.push_back(call.text());
  return texts;
}

std::ptrdiff_t RecordingJavaHost::countCalls(const std::string& methodName) const {
  return std::count_if(calls_.begin(), calls_.end(), [&methodName](const RecordedCall& call) {
    return call.method.methodName == methodName;
  });
}

}  // namespace jni
}  // namespace engine
