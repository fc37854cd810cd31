/*
 * Builds the VIP digit label for a parent node, testing the variant first so that no picture is
 * looked up when levels are not shown.
 */
#include "GameUI/Layer/Ranking/VipDigits.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Main/LobbyOffers.h"

namespace vip_digits {

bool shown() {
  return !lobby_offers::isPlainVariant();
}

engine::LabelAtlas* addTo(engine::Node* parent, float scale) {
  if (!parent || !shown())
    return nullptr;
  const std::string picture = DictionaryDao::getInstance()->findInfoPathValue("VIP_NUM_FILE");
  engine::LabelAtlas* label =
      engine::LabelAtlas::create("0", picture, kDigitWidth, kDigitHeight, '0');
  if (!label)
    return nullptr;
  label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
  label->setScale(scale);
  // The parent's height is read once, so resizing the parent later does not move the label.
  label->setPosition(engine::Vec2(0.0f, parent->getContentSize().height / 2));
  parent->addChild(label);
  return label;
}

}  // namespace vip_digits
