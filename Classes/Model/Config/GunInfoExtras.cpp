/*
 * Reads the five upgrade piece columns by an index from 0, so index 4 reads getUpNeedPiece5.
 */
#include "Model/Config/ColumnIndex.h"
#include "Model/Config/GunInfo.h"

int GunInfo::getUpNeedPieceByIndex(int index) const {
  return ColumnIndex::zeroBased(index, {getUpNeedPiece1(), getUpNeedPiece2(), getUpNeedPiece3(),
                                        getUpNeedPiece4(), getUpNeedPiece5()});
}
