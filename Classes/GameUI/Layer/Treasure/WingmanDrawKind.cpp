/*
 * Looks up a draw's constants by kind number in a fixed table.
 */
#include "GameUI/Layer/Treasure/WingmanDrawKind.h"

#include "engine/base/Log.h"

// Rows are found by their `kind` field, so their order does not matter, but the values in a row
// must follow the struct's field order. The table is static, so a returned pointer stays valid and
// callers must test only for null.
const WingmanDrawKind* WingmanDrawKind::of(int kind) {
  static const WingmanDrawKind kinds[] = {
      {EM_WINGMAN_GET_GOLD_ONE, false, 5000, 0, 1, "goldTotleCount", 131000, "treasure_money_one",
       0, "liaojichoujiang", 1},
      {EM_WINGMAN_GET_GOLD_TEN, false, 45000, 710, 10, nullptr, 132000, "treasure_money_ten", 0,
       "liaojishilian", 10},
      {EM_WINGMAN_GET_DIAMOND_ONE, true, 50, 0, 1, "diamondTotleCount", 134000,
       "treasure_diamond_one", 700001, "liaojichoujiang", 1},
      {EM_WINGMAN_GET_DIAMOND_TEN, true, 450, 720, 10, nullptr, 135000, "treasure_diamond_ten",
       700010, "liaojishilian", 10},
  };
  for (const WingmanDrawKind& row : kinds) {
    if (row.kind == kind)
      return &row;
  }
  LOG_WARNING("no wingman draw of kind %d", kind);
  return nullptr;
}
