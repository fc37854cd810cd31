// What a battle started from the preparation screen costs, taken as a whole or not at all:
//   - a PVP fight: a revenge marks its record taken (-1) and reports 610000; an ordinary fight
//     counts one more of the day's fights ("pvp_change_num"), refused once the count has
//     reached "pvp_max_change_num", then advances achievement 11 and reports 600000 with the
//     count before;
//   - a VIP boss challenge: one of the day's challenges and its diamond price (0 takes none),
//     written in one save transaction; once both are saved it reports 720000 (free) or 730000
//     (paid, with the price as diamonds spent when asked). When either is refused nothing is
//     taken and the balances are read back from the save.
// Stateless; GL thread only.
#pragma once

class PVPDataObj;

namespace ready_charge {

enum class PvpCharge {
  kCharged,          // the fight may start
  kNoChallengeLeft,  // the day's fights are used up; nothing changed
  kNotSaved,         // the new count could not be written; nothing changed (logged)
};

[[nodiscard]] PvpCharge chargePvp(const PVPDataObj* opponent);
// True when the challenge and the price are both saved; false (logged) with nothing taken.
[[nodiscard]] bool chargeVipBoss(int costDiamond, bool reportDiamondCost);

}  // namespace ready_charge
