// The box a battle sprite's collider body stands for in the map: the smallest rectangle around
// the body's vertices (in the armature's space), mirrored inside the sprite's content width
// while the sprite faces left (x scale below 0; the mirrored right edge is cut toward zero) and
// placed by the sprite's logical position. Collision rectangles and every bone hit test use it.
// GL thread only.
#pragma once

#include "engine/armature/ColliderBody.h"
#include "engine/base/Geometry.h"

class SpriteBase;

// The box of a body with at least one vertex; an empty body gives an empty box at the sprite's
// logical position.
engine::Rect colliderBoxOf(const engine::ColliderBody& body, const SpriteBase& sprite);
