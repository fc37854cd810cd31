// The rules over the player's wingmen (the save table "Wingman": at most one row per wingman
// kind, at the kind's owned quality step; kind = WingmanInfo id / 10, step = id % 10): the
// lookups the goods grants need and the per-kind list the wingman screens show.
//
// The per-kind list: one entry per kind, the owned step or else the kind's first step in table
// order, ordered owned first, then the not-owned ones (ids 320 to 329 before the others), then
// the special prices below -100, -1 and -2. It is built on first use and again after every
// wingman grant (`updataAllKindOfWingman`); the Dao holds it with one reference.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class Wingman;
class WingmanInfo;

class WingmanDao : public BaseDao {
 public:
  static WingmanDao* getInstance();

  // The owned rows in ascending WingmanInfo id, read without the cache.
  ModelArray findAll();
  // The owned row of exactly that step (the last one found), or null.
  Wingman* findEquieWingman(int wingmanInfoId);
  // The first owned row (in findAll order) of the kind of the goods id, or null.
  Wingman* isOwnThisKindOfWingman(int goodsId);
  // The `WingmanInfo` of that id (cached); a record with id -1 when missing.
  WingmanInfo* findWingmanData(int id);

  const ModelArray& findAllKindOfWingman() const { return allKinds_; }
  void updataAllKindOfWingman();
  // True when every kind of the per-kind list is owned at level 5 with a quality above 4.
  bool isAllWingmanLevelUpOver();

 private:
  WingmanDao();

  ModelArray allKinds_;
};
