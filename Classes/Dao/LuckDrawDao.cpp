/*
 * Reads lottery rows through two helpers: `rowsWhere` binds the integers and runs the query, and
 * `randomRowWhere` has one of its rows picked at random. The listing methods read through the
 * cache, the random picks past it.
 */
#include "Dao/LuckDrawDao.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Dao/RandomRows.h"
#include "Model/Config/LuckDrawInfo.h"
#include "Service/DataBase/DataBaseService.h"

namespace {

constexpr int kFirstWingman = 310;
constexpr int kLastWingman = 360;

// The values fill the question marks from left to right, so their order and number must match the
// SQL text.
ModelArray rowsWhere(const char* sql, std::initializer_list<int> values, bool useCache) {
  std::vector<SqlValue> bound;
  for (int value : values) bound.emplace_back(std::int64_t{value});
  return DataBaseService::getInstance()->findByPropetries(LuckDrawInfo::CLAZZ, sql, bound,
                                                          useCache);
}

// The cast relies on the query reading `LuckDrawInfo` rows only; a null pick stays null through
// it.
[[nodiscard]] LuckDrawInfo* randomRowWhere(const char* sql, std::initializer_list<int> values) {
  return static_cast<LuckDrawInfo*>(RandomRows::pickOne(rowsWhere(sql, values, false)));
}

}  // namespace

LuckDrawDao* LuckDrawDao::getInstance() {
  static LuckDrawDao* instance = new LuckDrawDao();
  return instance;
}

ModelArray LuckDrawDao::findcategory(int category) {
  return rowsWhere("SELECT * FROM LuckDrawInfo WHERE category = ? ORDER BY id", {category}, true);
}

ModelArray LuckDrawDao::findFreeData() {
  return rowsWhere("SELECT * FROM LuckDrawInfo WHERE category = ? OR category = ? ORDER BY id",
                   {0, 1}, true);
}

ModelArray LuckDrawDao::findGreetData() {
  return rowsWhere("SELECT * FROM LuckDrawInfo WHERE itemid >= ? AND itemid <= ? ORDER BY id",
                   {kFirstWingman, kLastWingman}, true);
}

LuckDrawInfo* LuckDrawDao::randLuckDraw(int /*unused*/) {
  // The bound is strict and has no upper end: goods 310 itself is left out, while a row above 360
  // would qualify.
  return randomRowWhere(
      "SELECT * FROM LuckDrawInfo WHERE weight_diamond = ? AND itemid > ? ORDER BY id",
      {5, kFirstWingman});
}

LuckDrawInfo* LuckDrawDao::findGoldTenData() {
  return randomRowWhere(
      "SELECT * FROM LuckDrawInfo WHERE number = ? AND itemid >= ? AND itemid <= ? ORDER BY id",
      {3, 611, 616});
}

LuckDrawInfo* LuckDrawDao::findDiamondTenData() {
  return randomRowWhere("SELECT * FROM LuckDrawInfo WHERE itemid >= ? AND itemid <= ? ORDER BY id",
                        {kFirstWingman, kLastWingman});
}
