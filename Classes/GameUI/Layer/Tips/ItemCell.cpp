/*
 * Binds the cell's members and puts the given picture on the icon sprite if the file has one,
 * leaving frame and label untouched.
 */
#include "GameUI/Layer/Tips/ItemCell.h"

const ItemCell::Members& ItemCell::members() {
  static const Members table = {{"itemFrameSprite", &ItemCell::itemFrameSprite_},
                                {"itemSprite", &ItemCell::itemSprite_},
                                {"amountLabel", &ItemCell::amountLabel_}};
  return table;
}

void ItemCell::initWithData(const std::string& iconPath, int /*amount*/, bool /*flag*/) {
  if (itemSprite_)
    itemSprite_->setTexture(iconPath);
}
