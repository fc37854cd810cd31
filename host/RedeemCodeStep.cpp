/*
 * Sends a gift code to the server as one network command and turns the outcome into log lines.
 * Each callback captures its own copy of the log function, so neither depends on request()'s
 * parameters still existing when the reply arrives.
 */
#include "RedeemCodeStep.h"

#include <utility>

#include "Model/Net/ArrayBaseNet.h"
#include "Model/Net/CDKey.h"
#include "Model/Net/StringBaseNet.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "engine/base/RefPtr.h"

namespace {

std::string describe(const CDKey& key) {
  std::string items;
  // Slots are numbered from 1, and a slot with item ID 0 counts as empty and is left out.
  for (int slot = 1; slot <= CDKey::kSlots; ++slot) {
    if (key.getItemIdByIndex(slot) == 0)
      continue;
    items += (items.empty() ? "" : ", ") + std::to_string(key.getItemIdByIndex(slot)) + " x " +
             std::to_string(key.getItemCountByIndex(slot));
  }
  return "gift " + std::to_string(key.getGiftId()) + ", items " + (items.empty() ? "none" : items);
}

}  // namespace

void RedeemCodeStep::request(const std::string& code, Log log) {
  auto success = [log](ModelBase* reply) {
    // The cast gives null for a missing reply and for one of another type, so both are logged as a
    // success without a reward.
    const auto* list = dynamic_cast<ArrayBaseNet*>(reply);
    if (!list || list->getValue()->empty()) {
      log("host: the cdkey request succeeded without a reward");
      return;
    }
    for (ModelBase* record : *list->getValue()) {
      if (const auto* key = dynamic_cast<CDKey*>(record))
        log("host: the cdkey request succeeded: " + describe(*key));
    }
  };
  auto request = engine::makeRef<HttpData>(
      "checkCDkey", engine::makeRef<StringBaseNet>(code).get(), std::move(success),
      [log] { log("host: the cdkey request failed"); }, false, false);
  CommandService::getInstance()->httpCommand(request.get());
}
