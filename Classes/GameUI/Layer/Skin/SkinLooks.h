// The looks a skin shares across the screens that show one: its family number, its grade frame,
// its five stars and its armature among the family holders of a "heroImageNode".
//
// Skin ids run 1110 to 1160 and beyond: the family number is (id - 1100) / 10, the family's first
// id is id / 10 x 10 and the quality step is id mod 10.
//
// Stateless; GL thread only.
#pragma once

#include <array>
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace skin_looks {

constexpr int kStarCount = 5;
using Stars = std::array<engine::Sprite*, kStarCount>;

[[nodiscard]] int familyOf(int skinId);
[[nodiscard]] int firstIdOf(int skinId);
// The grade frame picture: the resource path "skin_quality" as a format of the quality.
[[nodiscard]] std::string gradePicture(int quality);
// Star t (1 to 5) shows the lit star when the level is at least t, else the dim one; null
// sprites are skipped.
void showStars(const Stars& stars, int level);
// Each child of the holder whose tag is the skin's family number and that holds nothing yet
// gets the armature "skinArmature_N" (N its place among the children from 1), looping its first
// movement; every other child lets go of its children. A missing armature file is logged.
void showArmature(engine::Node* holder, int skinId);

}  // namespace skin_looks
