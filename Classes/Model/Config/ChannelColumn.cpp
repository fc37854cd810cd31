/*
 * Compares the code type with 4; without a source it is 0, hence false.
 */
#include "Model/Config/ChannelColumn.h"

#include "Model/Config/BuildChannel.h"

bool ChannelColumn::isRegistered() {
  return BuildChannel::registeredCodeType() == kChannelCodeType;
}
