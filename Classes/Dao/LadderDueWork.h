// The leaderboard's daily work that fell due but has not run yet: the opponents' growth with the
// ladder's catch-up on the player (`RankList::inGame`), the endless season's reset of the
// leaderboard rows (`RankDao::UpdateEndLessRankList`) and the seeding of the PVP ratings
// (`PVPDao::getInstance`). Each costs a pass over every row of the leaderboard, so the launch
// only decides what is due and keeps it here; the work then runs once, in the order it fell due:
//   - on the scheduler, in the frame after the one that asked for it (`runAfterThisFrame`: the
//     lobby asks when it is shown, the app when it returns to the front), or
//   - before whatever reads the leaderboard first (`settle`: the Daos' ladder reads and writes
//     call it), or when the app goes to the background (`RankList::outGame`),
// whichever comes first. A call made while the work runs (the work reads the ladder itself)
// does nothing.
//
// The work answers what it would have answered where it fell due: each piece took there what
// may change before it runs (the clock, the player's power, the seeding's random draws) and
// runs with that. Two writes of the launch leave the work pending on purpose: the player's power
// raised by the lobby (the work took the power it had before) and the PVP challengers' skins
// cleared by the start screen (no piece of the work reads or writes a skin).
//
// The pieces that would not come due again by themselves (the first day's seeding growth, the
// PVP seeding) are also marked in the save under "ladderWorkDue", in the caller's transaction,
// until they have run: a launch that ended before its work ran leaves them for the next one
// (`leftUndone`), whose owners queue them again.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

class LadderDueWork {
 public:
  static constexpr const char* kDueKey = "ladderWorkDue";

  // The pieces of the work.
  enum class Kind {
    kGrowth,           // comes due again by the growth clock: not marked
    kFirstDaySeeding,  // marked
    kSeasonReset,      // comes due again by the season's keys, which wait for it: not marked
    kPvpSeeding,       // marked
  };
  // A piece of work; false when it did not reach the file (a marked piece stays marked).
  using Step = std::function<bool()>;

  [[nodiscard]] static LadderDueWork* getInstance();

  // Queues a piece behind those already due and marks it in the save; false when a piece of
  // the kind is already due (it is not queued twice).
  [[nodiscard]] bool add(Kind kind, Step step);
  // Whether a piece of the kind is queued.
  [[nodiscard]] bool isDue(Kind kind) const;
  [[nodiscard]] bool isPending() const { return !steps_.empty(); }
  // Whether an earlier launch marked a piece of the kind that never ran (none of it is queued).
  [[nodiscard]] bool leftUndone(Kind kind) const;

  // Runs the pending work now, if any and unless it is running already.
  static void settle();
  // Has the scheduler run the pending work in the next frame, if any is pending then.
  void runAfterThisFrame();

 private:
  struct Piece {
    Kind kind;
    Step step;
  };

  LadderDueWork() = default;
  void runPending();
  // The marks in the save with the kinds' bits set or cleared.
  static void mark(int bits, bool set);

  std::vector<Piece> steps_;
  bool running_ = false;
};
