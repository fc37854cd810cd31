// The catalogue row of a goods that a cell or dialog shows. Goods ids come from data (reward
// rows, server parameters, the Java side's orders, the save), so an id the catalogue lacks, or
// a catalogue that cannot be read, is met now and then: the screen shows nothing for that
// goods, and the lookup writes one warning naming the id and the screen. Stateless; GL thread
// only (it reads the configuration database).
#pragma once

class GoodsInfo;

class CatalogueGoods {
 public:
  // The goods' row (cached by the database), or null with a warning when there is none;
  // `screen` names the cell or dialog in that warning.
  [[nodiscard]] static GoodsInfo* find(int goodsId, const char* screen);
};
