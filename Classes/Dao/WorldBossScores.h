// The simulated opponents' side of the world boss in the leaderboard table "Rank": who takes
// part today and how their scores grow.
//
// Every random draw comes from the game's seeded source (`UtilMath::getRandNumber`), one row
// after the other in id order, so a run with the same seed replays exactly. Each operation
// reads the rows it changes, computes their new values and writes them in one transaction
// with one prepared statement, so a failed write leaves the table as it was. Only opponents
// that take part (a base gain above 0) ever score: a row whose base is 0 and the player's row
// keep their score. Scores stop at the int range. SQL failures are logged and answered false.
//
// Stateless; GL thread only.
#pragma once

class WorldBossScores {
 public:
  // The place whose score is the bar of the keep-pace step.
  static constexpr int kKeepPacePlace = 200;

  // Each opponent takes part today with an even chance, with 37.5 times its power as base
  // gain (0: not taking part); every opponent's score becomes 0.
  [[nodiscard]] static bool drawParticipants();
  // `steps` times, each participant gains with an even chance nothing or an amount from half
  // to one and a half times its base (base / 2 + a draw below base).
  [[nodiscard]] static bool addStepScores(int steps);
  // `steps` times, each participant scoring above the score of place 200 gains with an even
  // chance nothing or int(P x 0.3) + a draw below int(P x 0.2), P the player's score, so the
  // leaders keep pace with the player. Nothing when int(P x 0.2) is 0 (P below 5). On a
  // leaderboard of fewer than 200 rows every participant is above that place.
  [[nodiscard]] static bool addKeepPaceScores(int steps, int playerScore);
};
