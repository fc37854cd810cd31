/*
 * Each run asks the guide service for one step, ignoring the event.
 */
#include "Action/NextGuide.h"

#include "Service/Game/GuideService.h"

void NextGuide::exec(GameEvent* /*event*/) {
  GuideService::getInstance()->nextGuide(0.0f);
}
