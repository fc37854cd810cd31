// The look of an activity page's button that may be pressed or not: enabled in colour, or
// disabled and grey. A screen file without the button leaves nothing to set.
#pragma once

#include "Service/Game/UiService.h"
#include "engine/ui/ControlButton.h"

namespace activity_button {

inline void setOpen(engine::ControlButton* button, bool open) {
  if (!button)
    return;
  button->setEnabled(open);
  UiService::getInstance()->setNodeToGray(button, open);
}

}  // namespace activity_button
