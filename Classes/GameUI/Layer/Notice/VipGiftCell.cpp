#include "GameUI/Layer/Notice/VipGiftCell.h"

#include <string>

#include "Model/Config/NoticeItemInfo.h"

void VipGiftCell::initWithData(const ModelArray& tier) {
  const auto* first = tier.empty() ? nullptr : dynamic_cast<const NoticeItemInfo*>(tier.at(0));
  tier_ = first ? first->getType() : 0;
  setArguments("tier " + std::to_string(tier_) + ", " + std::to_string(tier.size()) + " items");
}
