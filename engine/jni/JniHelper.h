// The native side's access to the Java host: look a static method up by class, name and
// signature, then call it with typed arguments.
//
//   JniMethodInfo info;
//   if (JniHelper::getStaticMethodInfo(info, kJniServiceClass, "onEventNew",
//                                      "(ILjava/lang/String;)V")) {
//     JniHelper::callStaticVoidMethod(info, 200000, "teach_step,12,,");
//   }
//
// Every call is checked before it reaches the host, because on a device a mismatch is a crash:
// the info must come from a successful lookup, the call's kind (void, int, boolean, String)
// must be the signature's result type, and the arguments must match the parameter types one
// by one (an int where a float is declared is refused, not converted). A refused call is
// logged, calls nothing and answers the zero of its kind (0, false, ""); so does an answer of
// the wrong type from the host.
//
// The host is the process-wide `RecordingJavaHost` unless another is installed; the helper
// does not own an installed host. GL thread only, like the Java environment it stands for.
#pragma once

#include <string>
#include <vector>

#include "engine/jni/JavaHost.h"
#include "engine/jni/JniMethodInfo.h"
#include "engine/jni/JniValue.h"
#include "engine/jni/RecordingJavaHost.h"

namespace engine {
namespace jni {

class JniHelper {
 public:
  static JavaHost* getJavaHost();
  // Installs the host every later lookup and call goes to; null restores the recording one.
  static void setJavaHost(JavaHost* host);
  // The process-wide recording host (whether or not it is the one installed).
  static RecordingJavaHost* getRecordingHost();

  // Fills info and answers true when the host has the method; otherwise (also for a signature
  // the bridge cannot pass) logs, leaves info not found and answers false.
  [[nodiscard]] static bool getStaticMethodInfo(JniMethodInfo& info, const std::string& className,
                                                const std::string& methodName,
                                                const std::string& signature);

  template <class... Args>
  static void callStaticVoidMethod(const JniMethodInfo& info, const Args&... args) {
    call(info, JniType::VOID, {JniValue(args)...});
  }
  template <class... Args>
  static int callStaticIntMethod(const JniMethodInfo& info, const Args&... args) {
    return call(info, JniType::INT, {JniValue(args)...}).asInt();
  }
  template <class... Args>
  static bool callStaticBooleanMethod(const JniMethodInfo& info, const Args&... args) {
    return call(info, JniType::BOOLEAN, {JniValue(args)...}).asBool();
  }
  template <class... Args>
  static std::string callStaticStringMethod(const JniMethodInfo& info, const Args&... args) {
    return call(info, JniType::STRING, {JniValue(args)...}).asString();
  }

 private:
  static JniValue call(const JniMethodInfo& info, JniType kind,
                       const std::vector<JniValue>& arguments);
};

}  // namespace jni
}  // namespace engine
