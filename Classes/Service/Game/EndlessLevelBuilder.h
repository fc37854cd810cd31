// The levels of the endless mode: which `EndlessInfo` map comes next, and the stage and map
// section records the battle plays it with.
//
// The next map is drawn among the configured rows of the level's background and difficulty,
// leaving out the map just played. The background is a random entry of the package's list at
// the start of a run and moves on to the next entry (cyclic) on every fifth level from the
// sixth (levels 6, 11, 16 ...); the difficulty follows the level number (`difficultyOf`). In the
// developer mode ("debug_wujin") the rows are played by id instead: the one after the current
// row, or "debug_wujin_num" at the start.
//
// When the configuration holds no row for the level, the builder answers none (logged as a
// warning) and builds nothing; the caller ends the run there and keeps the records it holds.
//
// The built records are new and owned by the answer; the `EndlessInfo` row is the cached one.
// Stateless apart from the random source and the coefficients read once; GL thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/RefPtr.h"

class CrossInfo;
class CrossmapInfo;
class EndlessInfo;

class EndlessLevelBuilder {
 public:
  // The switches of "property.properties" the endless mode reads.
  struct Switches {
    int debugWujin = 0;     // "debug_wujin": non-zero plays the rows by id
    int debugWujinNum = 0;  // "debug_wujin_num": the first row's id in that mode
    int bigPackage = 0;     // "bigPackage": non-zero uses the larger background list

    static Switches fromProperties();
  };

  // The configuration values "wujin<Kind>Coefficient1" and "...2" of the level arithmetic.
  struct Coefficients {
    double hp1 = 0, hp2 = 0;
    double attack1 = 0, attack2 = 0;
    double gold1 = 0, gold2 = 0;
    double ssDrop1 = 0, ssDrop2 = 0;
    double timeR1 = 0, timeR2 = 0;

    // Read from the configuration dictionary on the first call, then kept for the process.
    static const Coefficients& fromDictionary();
  };

  struct Level {
    engine::RefPtr<EndlessInfo> endlessInfo;
    engine::RefPtr<CrossInfo> crossInfo;
    engine::RefPtr<CrossmapInfo> crossmapInfo;
  };

  // The first level of a run (level 1, no map played yet).
  static std::optional<Level> start();
  // The level `endlessNum` after the `current` row (null at the start of a run), with the
  // package's switches and coefficients.
  static std::optional<Level> build(const EndlessInfo* current, int endlessNum);
  static std::optional<Level> build(const EndlessInfo* current, int endlessNum,
                                    const Switches& switches, const Coefficients& coefficients);

  // 4 on every tenth level, else 0 on every fifth, else level / 10 + 1 up to 3.
  static int difficultyOf(int endlessNum);
  // {0, 1, 2, 7, 8} with "bigPackage", else {1, 2, 3}.
  static const std::vector<int>& backgroundsOf(bool bigPackage);
  // The background of the level after `current` (a random entry without one).
  static int backgroundFor(const EndlessInfo* current, int endlessNum, bool bigPackage);
  // The stage and section records of a level played on `row`.
  static engine::RefPtr<CrossInfo> makeCrossInfo(const EndlessInfo& row, int endlessNum,
                                                 const Coefficients& coefficients);
  static engine::RefPtr<CrossmapInfo> makeCrossmapInfo(const EndlessInfo& row);
  // The score a finished level adds: 400 x (endlessNum + 1), in the game's float arithmetic.
  static float scoreForLeaving(int endlessNum);

 private:
  [[nodiscard]] static EndlessInfo* findNextRow(const EndlessInfo* current, int endlessNum,
                                                const Switches& switches);
};
