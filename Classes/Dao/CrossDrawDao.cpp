/*
 * Builds the two card sets class by class from the configuration table and draws one card of a set
 * by weight. A set is a list of class and count pairs, so changing what a draw offers means
 * changing only those pairs.
 */
#include "Dao/CrossDrawDao.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "Dao/RandomRows.h"
#include "Model/Config/CrossDrawInfo.h"
#include "Service/DataBase/DataBaseService.h"

namespace {

// The classes of a set with the number of cards each gives, in the set's order.
using SetShape = std::initializer_list<std::pair<int, int>>;

ModelArray cardsOfClass(int type, int count) {
  // The pick works on row positions, so the fixed id order is needed for the same seed to give the
  // same cards.
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      CrossDrawInfo::CLAZZ, "SELECT * FROM CrossDrawInfo WHERE type = ? ORDER BY id",
      {SqlValue(std::int64_t{type})}, false);
  return RandomRows::pick(rows, count);
}

ModelArray cardSet(SetShape shape) {
  ModelArray cards;
  for (const auto& [type, count] : shape) cards.pushBack(cardsOfClass(type, count));
  return cards;
}

}  // namespace

CrossDrawDao* CrossDrawDao::getInstance() {
  static CrossDrawDao* instance = new CrossDrawDao();
  return instance;
}

ModelArray CrossDrawDao::getFreeCardData() {
  return cardSet({{0, 2}, {1, 2}, {2, 1}});
}

ModelArray CrossDrawDao::getTollCardData() {
  return cardSet({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
}

CrossDrawInfo* CrossDrawDao::getRouletteInfo(const ModelArray& cards) {
  // The cast is unchecked: the array must hold CrossDrawInfo records, as the two set methods give.
  return static_cast<CrossDrawInfo*>(RandomRows::pickWeighted(
      cards, [](ModelBase* card) { return static_cast<CrossDrawInfo*>(card)->getProbability(); }));
}
