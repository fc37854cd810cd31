// What the start of a PVP fight or a VIP boss fight takes from the player, as one step that
// either takes all of it or nothing, so that a start the save refuses starts no battle and
// costs nothing:
//   - a PVP fight against an ordinary opponent uses one of the day's challenges: refused while
//     the save-dictionary count "pvp_change_num" has reached the configuration value
//     "pvp_max_change_num"; otherwise the count is raised by one, written at once, and only
//     then counted for achievement 11 and reported (600000 "pvp_mode_time" with the count
//     before). A revenge fight uses no challenge: the history entry's revenge state becomes -1
//     (started) and 610000 "pvp_revenge_time" is reported.
//   - a VIP boss fight uses one of the day's challenges and takes its diamond price (0 takes
//     none), both in one save transaction; only once both are saved is it reported (720000
//     "vipType" for a free fight, 730000 for a paid one, and 790000 with the price when asked).
//     The caller checks the diamonds first (PlayerService::isMoreDiamond shows the shortage).
//
// Stateless; GL thread only (it writes the save).
#pragma once

class PVPDataObj;

namespace battle_start_charge {

enum class PvpCharge {
  kCharged,          // the fight may start
  kNoChallengeLeft,  // the day's challenges are used up; nothing changed
  kNotSaved,         // the count could not be written; nothing changed (logged)
};

[[nodiscard]] PvpCharge chargePvp(const PVPDataObj* opponent);
// True when the challenge and the price are both saved; false (logged) with nothing taken.
[[nodiscard]] bool chargeVipBoss(int costDiamond, bool reportDiamondCost);

}  // namespace battle_start_charge
