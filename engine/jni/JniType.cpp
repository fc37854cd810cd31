/*
 * Maps each JniType to its Java spelling for messages.
 */
#include "engine/jni/JniType.h"

namespace engine {
namespace jni {

const char* jniTypeName(JniType type) {
  switch (type) {
    case JniType::VOID:
      return "void";
    case JniType::BOOLEAN:
      return "boolean";
    case JniType::INT:
      return "int";
    case JniType::LONG:
      return "long";
    case JniType::FLOAT:
      return "float";
    case JniType::DOUBLE:
      return "double";
    case JniType::STRING:
      return "String";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "unknown";
}

}  // namespace jni
}  // namespace engine
