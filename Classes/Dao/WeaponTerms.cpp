/*
 * Copies a gun's or knife's configuration columns into one plain struct, so the rules need no
 * branch on the record kind. The shared columns go through one template, and each overload adds
 * the gold level-up price, whose getter is spelled differently in the two records.
 */
#include "Dao/WeaponTerms.h"

#include "Dao/GoodsDao.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/PlayerWeapons.h"

namespace {

// The columns both configuration kinds share under the same names.
template <typename Info>
WeaponTerms sharedTerms(const Info& info) {
  // Works for both records only while their getters keep the same names; a column added to one
  // kind alone belongs in that kind's overload.
  WeaponTerms terms;
  terms.id = info.getId();
  terms.mark = info.getMark();
  terms.price = info.getPrice();
  terms.currencyType = info.getCurrencyType();
  terms.openPrice = info.getOpenPrice();
  terms.openCondition = info.getOpenCondition();
  terms.upDiamond = info.getUpDiamond();
  terms.exchangeNeedPiece = info.getExchangeNeedPiece();
  terms.exchangeNeedGold = info.getExchangeNeedGold();
  terms.exchangePiece = info.getExchangePiece();
  for (int level = 0; level < WeaponTerms::kLevels; ++level)
    terms.upNeedPiece[level] = info.getUpNeedPieceByIndex(level);
  return terms;
}

}  // namespace

WeaponTerms WeaponTerms::of(const GunInfo& gun) {
  WeaponTerms terms = sharedTerms(gun);
  terms.upPrice = gun.getUpPrice();
  return terms;
}

WeaponTerms WeaponTerms::of(const WeaponInfo& knife) {
  WeaponTerms terms = sharedTerms(knife);
  terms.upPrice = knife.getUpprice();
  return terms;
}

WeaponTerms WeaponTerms::of(const PlayerWeapons& row, bool knife) {
  // The flag must match the row's kind, since it alone chooses which configuration record is read.
  return knife ? of(*row.getWeaponInfo()) : of(*row.getGunInfo());
}

int WeaponTerms::pieceGoods() const {
  // A weapon of mark 3 uses piece goods 703 and, below, stone goods 504, so weapons sharing a mark
  // share their pieces and stones.
  return GoodsDao::kFirstPiece + mark;
}

int WeaponTerms::stoneGoods() const {
  return GoodsDao::kFirstStone + mark;
}
