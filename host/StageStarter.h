// The host's developer steps that play a stage. `start`: the battle in play (or loading) is
// left, the lobby comes back, and the stage's battle starts from there through the game's own
// `GameService::startGame`, at its first map section (the stage id x 10); a tutorial that runs
// ends first, its steps so far saved, so it never starts again. `enterSection`: the
// battle in play moves to a given map section through the game's own section change
// (`GameService::nextLCross`), as a portal leads off to its section.
//
// The stage is named by its `CrossInfo` id alone, looked up as a bound value; an id the
// configuration does not hold is refused and nothing changes. Main thread only.
#pragma once

class StageStarter {
 public:
  // False (nothing changed) when the configuration has no stage or no first section of that id.
  [[nodiscard]] static bool start(int crossId);
  // False (nothing changed) while no battle runs or without a section of that id.
  [[nodiscard]] static bool enterSection(int crossmapId);
};
