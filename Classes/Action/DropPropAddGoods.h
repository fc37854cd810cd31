// The level scripts' credit of a picked-up prop: the goods of the event's "dropInfo" (a
// `GoodsDropInfo`, event 800) go into the player's save quietly; gold (goods 1) also counts
// into the battle's gold and refreshes the battle screen's gold counter. An event without a
// drop record credits nothing (logged). Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class DropPropAddGoods : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "DropPropAddGoods";
  // The goods id of gold, and the battle screen's counter that shows it.
  static constexpr int kGold = 1;
  static constexpr int kGoldCounter = 4;

  void exec(GameEvent* event) override;
};
