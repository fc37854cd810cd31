/*
 * Looks up static Java methods and calls them through the current host. A lookup parses the
 * signature and asks the host, and its result is stored in an info that call then checks before
 * and after reaching the host. The host is fetched anew each time, so an info found under one host
 * is called on whichever is installed later.
 */
#include "engine/jni/JniHelper.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/jni/JniSignature.h"

namespace engine {
namespace jni {
namespace {

// Null means that none is installed, and getJavaHost then falls back to the recording host.
JavaHost*& installedHost() {
  static JavaHost* host = nullptr;
  return host;
}

}  // namespace

JavaHost* JniHelper::getJavaHost() {
  JavaHost* host = installedHost();
  return host ? host : getRecordingHost();
}

void JniHelper::setJavaHost(JavaHost* host) {
  installedHost() = host;
}

RecordingJavaHost* JniHelper::getRecordingHost() {
  static RecordingJavaHost host;
  return &host;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& className,
                                    const std::string& methodName, const std::string& signature) {
  // Cleared first so that an info reused after an earlier success cannot still count as found when
  // this lookup fails.
  info = JniMethodInfo();
  JavaMethod method{className, methodName, signature};
  std::optional<JniSignature> parsed = JniSignature::parse(signature);
  if (!parsed) {
    LOG_NOTE("unusable signature for %s", method.describe().c_str());
    return false;
  }
  if (!getJavaHost()->hasStaticMethod(method)) {
    LOG_NOTE("no host method %s", method.describe().c_str());
    return false;
  }
  info.method = std::move(method);
  info.signature = std::move(*parsed);
  info.found = true;
  return true;
}

JniValue JniHelper::call(const JniMethodInfo& info, JniType kind,
                         const std::vector<JniValue>& arguments) {
  if (!info.found) {
    LOG_NOTE("call refused: the method %s was not found", info.method.describe().c_str());
    return JniValue::zeroOf(kind);
  }
  if (info.signature.result != kind) {
    LOG_NOTE("call of %s refused: it answers %s, called for %s", info.method.describe().c_str(),
             jniTypeName(info.signature.result), jniTypeName(kind));
    return JniValue::zeroOf(kind);
  }
  if (!info.signature.accepts(arguments)) {
    LOG_NOTE("call of %s refused: arguments (%s)", info.method.describe().c_str(),
             describeTypes(arguments).c_str());
    return JniValue::zeroOf(kind);
  }
  // The arguments now match the signature in number and type, which the host may rely on.
  JniValue answer = getJavaHost()->callStaticMethod(info, arguments);
  // Whatever the host returned for a void method is dropped without a type check.
  if (kind == JniType::VOID)
    return JniValue();
  if (answer.getType() != kind) {
    LOG_NOTE("%s answered %s, not %s", info.method.describe().c_str(),
             jniTypeName(answer.getType()), jniTypeName(kind));
    return JniValue::zeroOf(kind);
  }
  return answer;
}

}  // namespace jni
}  // namespace engine
