// The card draw offered after a won stage, over the configuration table `CrossDrawInfo` (card
// classes 0 to 4 in "type", weights in "probability"): the free and the paid set of cards and
// the weighted draw of one card of a set.
//
// The cards of a class are read in id order and picked with the game's seeded random source
// (`RandomRows`), so a replayed run lays out the same cards; a class with fewer rows than asked
// gives the rows it has, never one twice. Stateless singleton made on first use, never
// released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class CrossDrawInfo;

class CrossDrawDao : public BaseDao {
 public:
  [[nodiscard]] static CrossDrawDao* getInstance();

  // Two cards of class 0, two of class 1 and one of class 2, in that order.
  ModelArray getFreeCardData();
  // One card of each class 0 to 4, in class order.
  ModelArray getTollCardData();
  // One card of the set drawn by "probability" with the game's weighted draw (a card of
  // weight 0 never wins while another card has weight); null for an empty set.
  [[nodiscard]] CrossDrawInfo* getRouletteInfo(const ModelArray& cards);

 private:
  CrossDrawDao() = default;
};
