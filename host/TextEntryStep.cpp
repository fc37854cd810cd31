/*
 * Types into the first field being edited that a depth-first walk of the running scene meets, a
 * node before its children. Without a scene or such a field nothing is typed.
 */
#include "TextEntryStep.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

namespace {

// The field being edited under the node, at any depth; null when none.
engine::EditBox* editedField(engine::Node* node) {
  auto* field = dynamic_cast<engine::EditBox*>(node);
  if (field && field->isEditing())
    return field;
  for (engine::Node* child : node->getChildren()) {
    if (engine::EditBox* found = editedField(child))
      return found;
  }
  return nullptr;
}

}  // namespace

bool TextEntryStep::type(const std::string& text) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  engine::EditBox* field = scene ? editedField(scene) : nullptr;
  if (!field)
    return false;
  // The text goes in before the keyboard closes, while the field is still being edited.
  field->insertText(text);
  field->closeKeyboard(true);
  return true;
}
