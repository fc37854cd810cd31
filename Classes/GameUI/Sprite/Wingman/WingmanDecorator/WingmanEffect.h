// What the support wingmen do with their effect armatures (made by
// `WingmanDecorator::makeEffect`; every helper takes a null effect and does nothing, since a
// decorator goes on without an effect that did not load). GL thread only.
#pragma once

#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"

namespace wingman_effect {

// Adds the effect to `parent` at that z order and point.
void addTo(engine::Node& parent, engine::Armature* effect, int zOrder, const engine::Vec2& at);
// Starts the effect's first movement again, unless that movement is playing now.
void restartFirstMovement(engine::Armature* effect);
void setShown(engine::Armature* effect, bool shown);
// Takes the effect off whatever it was added to.
void remove(engine::Armature* effect);

}  // namespace wingman_effect
