// The host's developer steps that play a stage. `start`: the battle in play is left, the lobby
// comes back, and the stage's battle starts from there through the game's own
// `GameService::startGame`, at its first map section (the stage id x 10); a tutorial that runs
// ends first, its steps so far saved, so it never starts again. While a battle loads, `start`
// is refused: the loads it queued would finish into the next battle, which then ran without
// its screen. `enterSection`: the
// battle in play moves to a given map section through the game's own section change
// (`GameService::nextLCross`), as a portal leads off to its section.
//
// The stage is named by its `CrossInfo` id alone, looked up as a bound value; an id the
// configuration does not hold, or a stage whose first section's map file the package lacks,
// is refused and nothing changes. Main thread only.
#pragma once

class StageStarter {
 public:
  // False (nothing changed) when the package cannot play the stage (`isPlayable`) or a
  // battle is loading (`isLoading`).
  [[nodiscard]] static bool start(int crossId);
  // Whether a battle's loading has started and not ended.
  [[nodiscard]] static bool isLoading();
  // Whether the configuration has the stage and its first section, and the package that
  // section's map file.
  [[nodiscard]] static bool isPlayable(int crossId);
  // Whether the start-up has run (the logo screen that runs it is gone): a battle started
  // before would play without the classes the start-up registers.
  [[nodiscard]] static bool isStartUpDone();
  // False (nothing changed) while no battle runs or without a section of that id.
  [[nodiscard]] static bool enterSection(int crossmapId);
};
