/*
 * Asks the registered source at each call and caches nothing.
 */
#include "Model/Config/BuildChannel.h"

int BuildChannel::registeredCodeType() {
  BuildChannel* source = registered();
  return source ? source->codeType() : 0;
}
