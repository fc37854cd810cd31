// The stand-in for the app's Java side, used by the tests and by the desktop host.
//
// Known methods: it starts knowing every method of the bridge class (`jniServiceMethods`);
// `addMethod`, `removeMethod` and `removeAllMethods` change the set, so a test can show how the
// game behaves when the app lacks a method. A lookup of an unknown method answers not found.
//
// Calls: every call to a known method is appended to a list (`getCalls`, `getCallTexts`,
// `clearCalls`) and written to the engine log as "host call: <text>", in call order, before its
// answer runs. A call to a method that is not known (removed after the lookup) is logged and
// not recorded, and answers the zero of its result type.
//
// Ending the app: a recorded call of the bridge class's "exitGame" does what the Java side does
// on the phone, it asks the application to end (`Application::requestExit`, when an application
// is alive), before its answer runs.
//
// Answers: without an answer a call answers the zero of its result type (0, false, ""). An
// answer set with `setAnswer` runs for every call of that method name (whatever its signature)
// and receives the arguments; it may call the host again, replace answers (its own included) or
// deliver natives. Its result is checked against the signature by `JniHelper`. The input
// script's form, `setAnswerText`, answers a fixed text read by the called method's result type
// ("7" for an int, "true" for a boolean, any text for a String); a text that is not a value of
// that type is logged and answers the zero. A new answer of either form replaces the old one.
//
// GL thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/jni/JavaHost.h"
#include "engine/jni/RecordedCall.h"

namespace engine {
namespace jni {

class RecordingJavaHost : public JavaHost {
 public:
  using Answer = std::function<JniValue(const std::vector<JniValue>& arguments)>;

  RecordingJavaHost();

  void addMethod(const JavaMethod& method) { methods_.insert(method); }
  void removeMethod(const JavaMethod& method) { methods_.erase(method); }
  void removeAllMethods() { methods_.clear(); }
  bool hasStaticMethod(const JavaMethod& method) const override;
  JniValue callStaticMethod(const JniMethodInfo& info,
                            const std::vector<JniValue>& arguments) override;

  // Sets the answer of a method name; an empty answer removes it.
  void setAnswer(const std::string& methodName, Answer answer);
  void setAnswerText(const std::string& methodName, const std::string& text);

  const std::vector<RecordedCall>& getCalls() const { return calls_; }
  std::vector<std::string> getCallTexts() const;
  // How many recorded calls went to a method of that name.
  std::ptrdiff_t countCalls(const std::string& methodName) const;
  void clearCalls() { calls_.clear(); }

 private:
  std::set<JavaMethod> methods_;
  // Answers see the call's method as well, so that a text answer can be read by its type.
  using TypedAnswer =
      std::function<JniValue(const JniMethodInfo& info, const std::vector<JniValue>& arguments)>;
  std::map<std::string, TypedAnswer> answers_;
  std::vector<RecordedCall> calls_;
};

}  // namespace jni
}  // namespace engine
