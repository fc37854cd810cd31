// Turns a picture laid out in a screen file into a bar that fills from its left edge: the bar
// takes the sprite's place (parent, position, anchor, scale and z-order) and the sprite is taken
// off its parent to be drawn by the bar alone. Screens use it for their progress and health bars,
// so that the picture's place stays where the screen file puts it.
//
// GL thread only.
#pragma once

#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

// The bar at 0 %, added in the sprite's place; null (logged) without a sprite or its parent.
[[nodiscard]] engine::ProgressTimer* replaceWithBar(engine::Sprite* sprite);
