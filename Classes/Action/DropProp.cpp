#include "Action/DropProp.h"

#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Config/DropPropInfo.h"
#include "Util/UtilMath.h"

void DropProp::exec(GameEvent* event) {
  auto* target = getEventTarget<SpriteBase>(event, CLAZZ);
  DropPropInfo* row = target ? getEventRow<DropPropInfo>(event) : nullptr;
  if (!row)
    return;
  const int count = UtilMath::getRandNumber(row->getMaxSize() + 1, row->getMinSize());
  // How many dropped is in the drop's own log line; the script needs nothing of it.
  static_cast<void>(Prop::dropProps(row->getDropType(), count, target->getBoundingBox().getMidX(),
                                    target->getY() + kAboveTarget));
}
