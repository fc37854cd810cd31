// Which entry of the endless ranking list (`RankDao::findEndlessRankList`) each row of an
// endless ranking table shows.
//
// At place 21 or better (or no place) the list holds places 1 to 21 with the player among
// them, and every entry has its row. Beyond place 21 the list holds the 10 leaders, then the
// rows ending at the player and up to 10 below: rows 0 to 9 show the leaders, row 10 is the
// gap ("...") and every later row shows the entry before it.
#pragma once

namespace EndlessRankRows {

// The row of the gap beyond place 21.
constexpr int kGapRow = 10;
// The last place whose list has no gap.
constexpr int kPlacesWithoutGap = 21;

// The rows of a table over a list of that size for the player's place.
int rowCount(int listSize, int myPlace);
// The list entry the row shows; -1 for the gap row and for rows past the list.
int entryOfRow(int row, int listSize, int myPlace);

}  // namespace EndlessRankRows
