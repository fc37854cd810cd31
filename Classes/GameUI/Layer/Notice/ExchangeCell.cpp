#include "GameUI/Layer/Notice/ExchangeCell.h"

#include <string>

#include "Model/Config/NoticeItemInfo.h"

void ExchangeCell::initWithData(const NoticeItemInfo* item) {
  itemId_ = item ? item->getId() : 0;
  setArguments("item " + std::to_string(itemId_));
}
