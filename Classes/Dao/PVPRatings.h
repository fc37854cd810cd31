// The PVP ratings of the leaderboard rows ("Rank"."PVPValue") as the ladder rules read and
// seed them. The place of a rating is one more than the number of rows rated higher, so rows of
// equal rating share a place. Every read goes to the leaderboard file past the record cache and
// uses the index on the rating; every value is bound. All static; GL thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Model/Base/ModelBase.h"
#include "Service/DataBase/SqlStatement.h"

class RankUpdateBatch;

class PVPRatings {
 public:
  // The place of a rating: 1 + the rows rated higher.
  static int placeOf(int rating);
  // The rating of the row at the place (1 the top) in the order of the ladder; none when the
  // ladder has fewer rows or cannot be read.
  static std::optional<int> ratingAt(int place);
  // The rating of the row of that id; none when there is no such row.
  static std::optional<int> ratingOf(int id);
  // The rows ("Rank" records) of a statement on the leaderboard file, read fresh.
  static ModelArray rows(const std::string& sql, const std::vector<SqlValue>& values);
  // Whether some opponent has a rating other than 0 (false also when the file cannot be read).
  [[nodiscard]] static bool anyOpponentRated();

  // A fresh rating for every opponent (and the player's row with `includePlayer`): a random 7
  // to 13, drawn row by row in id order, times the row's power ("score") divided by 10 in
  // integer arithmetic, written through the step in one pass; a row whose rating stays the
  // same is not written. False when the rows could not be read or a write failed.
  [[nodiscard]] static bool reseed(RankUpdateBatch& batch, bool includePlayer);
  // A seeding decided ahead of its writes: its draws, one per row in id order, made when it was
  // decided, and the player's power then.
  struct Seeding {
    std::vector<int> draws;
    long long playerScore = 0;
  };
  // The seeding of every row, the player's too, drawn now; none when the rows could not be
  // counted.
  static std::optional<Seeding> drawSeeding(long long playerScore);
  // `reseed` of every row with the draws and the player's power of the seeding. False, writing
  // nothing, when the ladder no longer has a row per draw.
  [[nodiscard]] static bool reseed(RankUpdateBatch& batch, const Seeding& seeding);
  // The rating a power gives with a draw of 7 to 13 (kept within the int range).
  static int ratingFor(int draw, long long score);
};
