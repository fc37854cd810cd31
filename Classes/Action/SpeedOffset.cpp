#include "Action/SpeedOffset.h"

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Config/SpeedOffsetInfo.h"

void SpeedOffset::exec(GameEvent* event) {
  auto* role = getEventObject<RoleBaseSprite>(event, "triggerRole", CLAZZ);
  SpeedOffsetInfo* row = role ? getEventRow<SpeedOffsetInfo>(event) : nullptr;
  if (!row)
    return;
  role->setSpeedOffset(static_cast<float>(row->getSpeedOffset()) / 100.0f);
  // Only some characters slide; the others have no such property to set.
  Condition* slide = role->getCondition("slide");
  if (slide && slide->getType() == DataType::INT)
    slide->getValue<int>() = row->getSlide();
}
