/*
 * Null-checked access to the registered source, so callers need no check themselves.
 */
#include "Dao/GuideProgress.h"

bool GuideProgress::guiding(int guideId, int index) {
  GuideProgress* source = registered();
  return source && source->isGuiding(guideId, index);
}
