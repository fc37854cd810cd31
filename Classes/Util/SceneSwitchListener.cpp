/*
 * Looks the registered listener up afresh at each call, storing no pointer.
 */
#include "Util/SceneSwitchListener.h"

void SceneSwitchListener::notifySwitch() {
  if (SceneSwitchListener* listener = registered())
    listener->sceneSwitching();
}
