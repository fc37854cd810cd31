// An activity page's button: its look while it may be pressed or not (enabled in colour, or
// disabled and grey, its caption picture, the button's tag-1 child where it has one, with it),
// and its link to the page's scroll view. A screen file without the button leaves nothing to set.
#pragma once

#include "Service/Game/UiService.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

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

// The button takes touches only inside the page's view and lets them through to it, so that a
// drag that starts on the button scrolls the page.
inline void linkToView(engine::ControlButton* button, engine::ScrollView* view) {
  if (!button)
    return;
  button->setScrollView(view);
  button->setSwallowTouches(false);
}

}  // namespace activity_button
