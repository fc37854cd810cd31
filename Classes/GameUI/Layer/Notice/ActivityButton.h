// The look of an activity page's button that may be pressed or not: enabled in colour, or
// disabled and grey, its caption picture (the button's tag-1 child, where it has one) with it.
// A screen file without the button leaves nothing to set.
#pragma once

#include "Service/Game/UiService.h"
#include "engine/ui/ControlButton.h"

namespace activity_button {

// The tag of a button's caption picture.
constexpr int kCaptionTag = 1;

inline void setOpen(engine::ControlButton* button, bool open) {
  if (!button)
    return;
  button->setEnabled(open);
  UiService* ui = UiService::getInstance();
  ui->setNodeToGray(button, open);
  if (engine::Node* caption = button->getChildByTag(kCaptionTag))
    ui->setNodeToGray(caption, open);
}

}  // namespace activity_button
