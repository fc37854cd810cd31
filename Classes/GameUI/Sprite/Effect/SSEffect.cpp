/*
 * Builds a weapon's glow as two tagged children of the caller's node and keeps no state elsewhere,
 * so the tags are what lets the next call find and clear the last glow. `showSSEffect` clears
 * first, then resolves the picture from the weapon's type, checks that it can be found, and
 * assembles stencil, silhouette and moving sweep before anything joins the node. The particles
 * come last and may fail without costing the sweep.
 */
#include "GameUI/Sprite/Effect/SSEffect.h"

#include <algorithm>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/GoodsSprite.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Util/FilterSprite.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

namespace effect {

namespace {

constexpr const char* kKnifePictureKey = "KNIFEICON";
constexpr const char* kSweepPictureKey = "SSEFFECT";
constexpr const char* kParticleKey = "PARTICLE_SSEFFECT1";
constexpr int kGunTypes[] = {1, 2};
constexpr float kStencilAlpha = 0.5f;
constexpr int kSilhouetteZ = 1;
constexpr int kSweepZ = 2;
constexpr int kClipZ = 4;
// A negative order draws the particles behind the node's own picture, while the clip lies in front
// of it.
constexpr int kParticleZ = -1;
constexpr float kParticleScale = 0.8f;
constexpr int kLevelsABand = 4;
const engine::Color3B kBandColours[] = {
    {255, 255, 255}, {100, 255, 0}, {0, 150, 255}, {200, 0, 255}};
// Red, green and blue kept, alpha 0.
constexpr FilterSprite::Matrix kLightOnly = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};

void removeEarlierGlow(engine::Node* node) {
  if (engine::Node* clip = node->getChildByTag(kSSClipTag)) {
    if (engine::Node* sweep = clip->getChildByTag(kSSSweepTag))
      sweep->stopAllActions();
    node->removeChild(clip);
  }
  // The cast leaves a child of another class alone, even if it carries the same tag.
  if (auto* particles =
          dynamic_cast<engine::ParticleSystemQuad*>(node->getChildByTag(kSSParticleTag))) {
    particles->stopSystem();
    node->removeChild(particles);
  }
}

bool isGun(int weaponType) {
  return std::find(std::begin(kGunTypes), std::end(kGunTypes), weaponType) != std::end(kGunTypes);
}

// The weapon's picture (a file for a knife, a cached frame for a gun), or "" for another type.
std::string pictureOf(const PlayerWeapons& weapon) {
  // A weapon whose type matches but whose info is null falls through to the empty name, which ends
  // in no glow.
  if (weapon.getWType() == WeaponsDao::kKnifeType && weapon.getWeaponInfo())
    return DictionaryDao::getInstance()->findInfoPathValue(kKnifePictureKey,
                                                           weapon.getWeaponInfo()->getId());
  if (isGun(weapon.getWType()) && weapon.getGunInfo())
    return GoodsSprite::getInstance()->getGunsImage(weapon.getGunInfo()->getId(), 0);
  return "";
}

// Either source will do, because gun icons are cached frames and knife pictures are files.
bool pictureExists(const std::string& picture) {
  return !picture.empty() && (engine::SpriteFrameCache::getInstance()->hasSpriteFrame(picture) ||
                              engine::FileUtils::getInstance()->isFileExist(picture));
}

// The sweep, left of the clip, crossing it once a second.
FilterSprite* sweepOver(const engine::Size& clip, int ssLevel) {
  FilterSprite* sweep =
      FilterSprite::create(DictionaryDao::getInstance()->findInfoPathValue(kSweepPictureKey));
  if (!sweep)
    return nullptr;
  sweep->setFilterMat(kLightOnly);
  sweep->setColor(ssBandColour(ssLevel));
  // Starts a full width to the left and ends a full width to the right: over a clip 120 wide it
  // runs from -120 to 120, then `Place` jumps it back at once for the next round.
  const engine::Vec2 start(-clip.width, 0);
  sweep->setPosition(start);
  sweep->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveTo::create(kSSSweepSeconds, engine::Vec2(clip.width, 0)),
                               engine::Place::create(start))));
  return sweep;
}

void addParticles(engine::Node* node) {
  const std::string file = DictionaryDao::getInstance()->findInfoPathValue(kParticleKey);
  engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(file);
  // Only logged, since the clipped sweep is already on the node and stays without particles.
  if (!particles) {
    LOG_WARNING("the glow's particles %s cannot be made", file.c_str());
    return;
  }
  particles->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  particles->setPosition(engine::Vec2(0, 0));
  particles->setScale(kParticleScale);
  particles->setVisible(true);
  node->addChild(particles, kParticleZ, kSSParticleTag);
}

}  // namespace

engine::Color3B ssBandColour(int ssLevel) {
  // Integer division makes the bands: levels 1 to 4 give 0, 5 gives 4 / 4 = 1, 13 gives 12 / 4 =
  // 3. The clamp keeps the index inside the four colours, so level 17, which would give 4, stays
  // at 3.
  const int band = std::clamp((ssLevel - 1) / kLevelsABand, 0, 3);
  return kBandColours[band];
}

void showSSEffect(engine::Node* node, PlayerWeapons* weapon) {
  if (!node)
    return;
  // Runs before the weapon is looked at, so that a null or unstrengthened weapon also clears the
  // glow of the one shown before.
  removeEarlierGlow(node);
  if (!weapon || weapon->getSSLevel() <= 0)
    return;
  const std::string picture = pictureOf(*weapon);
  if (!pictureExists(picture))
    return;
  // Two sprites of the same picture are needed: one serves as the stencil, the other is drawn as a
  // child inside the clip.
  engine::Sprite* stencil = GoodsSprite::getInstance()->getGoodsSprite(picture, 0);
  engine::Sprite* silhouette = GoodsSprite::getInstance()->getGoodsSprite(picture, 0);
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  if (!stencil || !silhouette || !clip)
    return;
  clip->setAlphaThreshold(kStencilAlpha);
  const engine::Size clipSize = stencil->getContentSize();
  clip->setContentSize(clipSize);
  clip->addChild(silhouette, kSilhouetteZ);
  // Without a sweep picture the silhouette and the particles still show.
  if (FilterSprite* sweep = sweepOver(clipSize, weapon->getSSLevel()))
    clip->addChild(sweep, kSweepZ, kSSSweepTag);
  node->addChild(clip, kClipZ, kSSClipTag);
  addParticles(node);
  LOG_NOTE("clipSize.x = %lf,clipSize.y = %lf", static_cast<double>(clipSize.width),
           static_cast<double>(clipSize.height));
}

}  // namespace effect
