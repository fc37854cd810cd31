#include "Action/ScaleMapNode.h"

#include <string>

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Service/Game/GameService.h"
#include "engine/ui/Sprite.h"

void ScaleMapNode::exec(GameEvent* event) {
  auto* target = getEventTarget<OwnerSpriteBase>(event, CLAZZ);
  TriggerInfo* trigger = target ? getTriggerInfo(event) : nullptr;
  if (!trigger)
    return;
  // Any pin it had leaves the minimap first, so a new one never leaves the old behind.
  target->setScaleMapNode(nullptr);
  const int picture = trigger->getActionId();
  if (picture == 0)
    return;
  // A picture the package lacks makes no pin (logged by the sprite).
  engine::Sprite* pin = engine::Sprite::create(std::string(kPicturePrefix) +
                                               std::to_string(picture) + kPictureSuffix);
  if (!pin)
    return;
  const engine::Rect box = target->getBoundingBox();
  pin->setPosition(box.getMidX() * kMapScaleX,
                   box.getMinY() * kMapScaleY + pin->getContentSize().height / 2.0f);
  target->setScaleMapNode(pin);
  GameService::getInstance()->addScaleMapGround(pin);
}
