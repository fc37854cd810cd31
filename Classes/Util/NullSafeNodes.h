// Setters for the bound members of a screen, which a screen file may lack: a missing member
// (null) is left alone, so a screen works on with the nodes it has.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace null_safe {

inline void setText(engine::Label* label, const std::string& text) {
  if (label)
    label->setString(text);
}

inline void setShown(engine::Node* node, bool shown) {
  if (node)
    node->setVisible(shown);
}

}  // namespace null_safe
