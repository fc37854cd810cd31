// One paid step of the player's (a purchase, a quality step): the charge in gold or diamonds
// and the step's own writes go to the save in one transaction, so that a refused write or a
// failed commit leaves the file as it was and takes nothing from the player.
//
// Stateless; GL thread only.
#pragma once

#include <functional>

namespace paid_step {

// Runs the writes in one save transaction, at once even while a battle queues writes. False,
// logged with what and id, when a write refused or the commit failed: none of them stays.
[[nodiscard]] bool inOneTransaction(const char* what, int id, const std::function<bool()>& writes);

// Pays the charge (diamonds or gold) and runs the writes in one transaction. When that is not
// saved the balance is read back, and where it still holds the rolled-back charge the balance
// before the step is written again.
[[nodiscard]] bool payAndApply(const char* what, int id, int charge, bool diamonds,
                               const std::function<bool()>& writes);

}  // namespace paid_step
