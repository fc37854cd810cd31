/*
 * Forwards a reopening to whichever listener is registered at that moment.
 */
#include "Service/DataBase/SaveReopenListener.h"

void SaveReopenListener::notifyReopened() {
  if (SaveReopenListener* listener = registered())
    listener->saveReopened();
}
