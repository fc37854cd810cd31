// The hero picture of the battle result dialogs: a holder node with one child per skin, the
// child whose tag is the in-use skin's index ((skin id - 1100) / 10: skins 1110 to 1160 give 1
// to 6) shows that skin's figure. Every child is emptied; the matching child at position i
// (from 0) gets the armature "skinArmature_<i + 1>" from
// "armature/UiRole/skinArmature_<i + 1>.ExportJson", playing its first movement. A figure whose
// file cannot be read is left out (logged). GL thread only.
#pragma once

namespace engine {
class Node;
}

namespace HeroPicture {

// The index of a skin id.
int skinIndex(int skinId);
// The figure of the skin number (1 to 6) playing its first movement, autoreleased; null
// (logged) when its file cannot be read.
[[nodiscard]] engine::Node* figure(int number);
// Fills the holder for the skin in use (`UserSkinService`); nothing for no holder.
void fill(engine::Node* holder);

}  // namespace HeroPicture
