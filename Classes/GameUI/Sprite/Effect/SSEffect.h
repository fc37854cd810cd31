// The glow of a strengthened weapon's picture: a light sweep clipped to the weapon's silhouette,
// tinted by its strengthening (SS) level, with a particle system behind it.
//
// `showSSEffect` first removes what an earlier call left on the node (the clipped sweep, tag
// 8888, and the particles, tag 1020); a weapon of SS level 0 or below stops there. The picture
// is a knife's (the resource key "KNIFEICON" filled with its knife id) or a gun's icon frame
// (GoodsSprite::getGunsImage); another weapon type, or a picture the package lacks, shows no
// glow. The silhouette is the picture clipped by a copy of itself (alpha threshold 0.5); the
// sweep, a colour-matrix sprite of the picture under "SSEFFECT" that keeps red, green and blue
// and gives alpha 0 (so with the sprite's blending it adds light and hides nothing), crosses it
// from left to right once a second, forever; the particles of "PARTICLE_SSEFFECT1" sit behind
// at 0.8 of their size.
// GL thread only.
#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
}
class PlayerWeapons;

namespace effect {

constexpr int kSSClipTag = 8888;
constexpr int kSSSweepTag = 22223;
constexpr int kSSParticleTag = 1020;
constexpr float kSSSweepSeconds = 1.0f;

// The sweep's colour for an SS level above 0, by band of four levels: white, green, blue, then
// purple from level 13 on.
engine::Color3B ssBandColour(int ssLevel);
void showSSEffect(engine::Node* node, PlayerWeapons* weapon);

}  // namespace effect
