/*
 * Turns table rows into list positions by plain arithmetic on the list size and the player's
 * place, keeping no state.
 */
#include "GameUI/Layer/Endless/EndlessRankRows.h"

namespace EndlessRankRows {

namespace {

// A list of 10 or fewer gets no gap, as no entry would follow it.
bool hasGap(int listSize, int myPlace) {
  return myPlace > kPlacesWithoutGap && listSize > kGapRow;
}

}  // namespace

int rowCount(int listSize, int myPlace) {
  return hasGap(listSize, myPlace) ? listSize + 1 : listSize;
}

int entryOfRow(int row, int listSize, int myPlace) {
  int entry = row;
  // With 30 entries at place 40, row 9 gives entry 9, row 10 gives -1, row 11 gives entry 10 and
  // row 30 gives entry 29.
  if (hasGap(listSize, myPlace) && row >= kGapRow)
    entry = row == kGapRow ? -1 : row - 1;
  return entry >= 0 && entry < listSize ? entry : -1;
}

}  // namespace EndlessRankRows
