// The skin in use as the map screens show it on their panel: the quality picture (resource key
// "skin_quality" with the skin's quality), the localised name of its image record, five level
// stars (lit below the skin's level) and the skin's figure in its holder (`HeroPicture`). Any
// node may be null; a missing skin row changes nothing. Stateless; GL thread only.
#pragma once

#include <array>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace MapSkinPart {

constexpr int kStars = 5;
constexpr const char* kStarOn = "ui/Hero/Hero_Star_1.png";
constexpr const char* kStarOff = "ui/Hero/Hero_Star_2.png";

struct Nodes {
  engine::Sprite* rating = nullptr;
  engine::Label* name = nullptr;
  std::array<engine::Sprite*, kStars> stars{};
  engine::Node* figure = nullptr;
};

// Shows the skin in use on the nodes.
void show(const Nodes& nodes);

}  // namespace MapSkinPart
