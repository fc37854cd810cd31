// The Java types a bridge method can take or answer: the JNI signature letters Z, I, J, F, D,
// the text class "Ljava/lang/String;" and, for results only, V. Plain data: any thread.
#pragma once

namespace engine {
namespace jni {

enum class JniType { VOID, BOOLEAN, INT, LONG, FLOAT, DOUBLE, STRING };

// The Java name of the type ("void", "boolean", "int", "long", "float", "double", "String").
const char* jniTypeName(JniType type);

}  // namespace jni
}  // namespace engine
