// The wingman lottery's rows of the configuration table `LuckDrawInfo`: the groups and ranges
// the draw screens show, and the random rows of the special draws (the tenth gold or diamond
// draw and the diamond pick of `randLuckDraw`).
//
// A random row is picked among the qualifying rows read in id order with the game's seeded
// random source (`RandomRows`), so a replayed run draws the same; with no qualifying row the
// answer is null. Stateless singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class LuckDrawInfo;

class LuckDrawDao : public BaseDao {
 public:
  [[nodiscard]] static LuckDrawDao* getInstance();

  // The rows of that "category", by id.
  ModelArray findcategory(int category);
  // The rows of the categories 0 and 1, by id.
  ModelArray findFreeData();
  // The wingman rows (goods 310 to 360), by id.
  ModelArray findGreetData();
  // A random row of diamond weight 5 whose goods id is above 310; the argument is not read.
  [[nodiscard]] LuckDrawInfo* randLuckDraw(int unused = 0);
  // The tenth gold draw: a random row of count 3 with goods 611 to 616.
  [[nodiscard]] LuckDrawInfo* findGoldTenData();
  // The tenth diamond draw: a random wingman row (goods 310 to 360).
  [[nodiscard]] LuckDrawInfo* findDiamondTenData();
  // The paid pick has no row: always null.
  [[nodiscard]] LuckDrawInfo* findtollPaiData() { return nullptr; }

 private:
  LuckDrawDao() = default;
};
