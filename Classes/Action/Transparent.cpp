/*
 * Fades the event's target and, through a reflected property, records on the player's character
 * whether the fade left it opaque.
 */
#include "Action/Transparent.h"

#include <cstdint>

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Base/Condition.h"
#include "Service/Game/GameService.h"

namespace {

const std::string kTriggerRoleName = "triggerRole";
const std::string kCanUpName = "canUp";
constexpr int kOpacities = 256;

}  // namespace

void Transparent::exec(GameEvent* event) {
  auto* target = getEventTarget<SpriteBase>(event, CLAZZ);
  TriggerInfo* trigger = target ? getTriggerInfo(event) : nullptr;
  if (!trigger)
    return;
  // The % operator keeps the sign, so adding 256 and reducing again brings negative ids into
  // 0..255: -1 gives 255, and 300 gives 44.
  const int opacity = (trigger->getActionId() % kOpacities + kOpacities) % kOpacities;
  target->setOpacity(static_cast<std::uint8_t>(opacity));
  markPlayersCharacter(*event, trigger->getActionId() == kOpaque);
}

void Transparent::markPlayersCharacter(GameEvent& event, bool opaque) {
  engine::Node* role = event.getObjectData(kTriggerRoleName);
  if (!role || role != GameService::getInstance()->getUserRoleNode())
    return;
  auto* reflected = dynamic_cast<ReflectBase*>(role);
  Condition* canUp = reflected ? reflected->getCondition(kCanUpName) : nullptr;
  // The type is checked first because getValue<bool> writes straight into the property.
  if (canUp && canUp->getType() == DataType::BOOL)
    canUp->getValue<bool>() = opaque;
}
