/*
 * Passes each text of the request layer on to `JniService::httpUrl`, without queueing or answering
 * it.
 */
#include "Service/Game/JniRequestTransport.h"

#include "Service/Game/JniService.h"

JniRequestTransport* JniRequestTransport::getInstance() {
  static JniRequestTransport* instance = new JniRequestTransport();
  return instance;
}

void JniRequestTransport::send(const std::string& requestText) {
  JniService::httpUrl(requestText);
}
