/*
 * Moves the function on to the director's scheduler, so its captures are not copied on the way.
 */
#include "engine/jni/RunOnGLThread.h"

#include <utility>

#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {
namespace jni {

void runOnGLThread(std::function<void()> work) {
  Director::getInstance()->getScheduler()->performFunctionInGLThread(std::move(work));
}

}  // namespace jni
}  // namespace engine
