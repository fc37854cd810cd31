// The static Java methods of the game's bridge class "com/varnok/service/JniService", with the
// signatures the game looks them up by: the one table of them. The recording host knows these
// methods until a test or the host's input script says otherwise. Constant data: any thread.
#pragma once

#include <vector>

#include "engine/jni/JavaMethod.h"

namespace engine {
namespace jni {

extern const char kJniServiceClass[];

const std::vector<JavaMethod>& jniServiceMethods();

}  // namespace jni
}  // namespace engine
