// Hands work from any thread to the GL thread: the function runs at the start of the next
// frame, before the frame's scheduled updates, in the order the functions were handed over.
// It goes through the director's scheduler queue, the one thread-safe entry into the frame.
// Any thread.
#pragma once

#include <functional>

namespace engine {
namespace jni {

void runOnGLThread(std::function<void()> work);

}  // namespace jni
}  // namespace engine
