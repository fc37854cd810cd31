// The identity of a static Java method: its class ("com/varnok/service/JniService"), its name
// and its JNI signature ("(I)V"). Two methods of one class may share a name and differ in
// signature. Plain data: any thread.
#pragma once

#include <string>
#include <tuple>

namespace engine {
namespace jni {

struct JavaMethod {
  std::string className;
  std::string methodName;
  std::string signature;

  // "class.name(signature)", for example "com/varnok/service/JniService.toPay(I)V".
  std::string describe() const { return className + "." + methodName + signature; }

  bool operator<(const JavaMethod& other) const {
    return std::tie(className, methodName, signature) <
           std::tie(other.className, other.methodName, other.signature);
  }
  bool operator==(const JavaMethod& other) const {
    return className == other.className && methodName == other.methodName &&
           signature == other.signature;
  }
};

}  // namespace jni
}  // namespace engine
