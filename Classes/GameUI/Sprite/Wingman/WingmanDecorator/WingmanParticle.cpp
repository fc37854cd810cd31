/*
 * Keeps one particle system in step with the wingman. `setWingman` creates it, then either scales
 * it for battle or hangs it on a bone of the picture. In battle it joins the layer at the first
 * `move` that finds one, and each `move` sets its rotation, emission angle and position afresh
 * from the picture's bones. A null `particle_` means no effect, and `move` and `destroy` check for
 * it.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanParticle.h"

#include <cmath>

#include "Service/DataBase/Finders/WingmanParticleInfoFinder.h"
#include "engine/base/FileUtils.h"

IMPLEMENT_CLASS(WingmanParticle)

namespace {

constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;

}  // namespace

bool WingmanParticle::initInfo() {
  info_ = readRow<WingmanParticleInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanParticle::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  if (!makeParticle())
    return true;  // the wingman goes on without the effect
  // The battle form is only scaled here; `move` adds it to a layer later, since the wingman may
  // have no parent yet.
  if (owner())
    particle_->setScale(static_cast<float>(info_->getBattleScale()) / 100.0f);
  else
    showInPicture();
  return true;
}

bool WingmanParticle::makeParticle() {
  const std::string path = info_->getResourcePath();
  // An empty path or a missing file is caught before the particle system is asked to load it.
  if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) {
    LOG_WARNING("wingman particle %s does not load; the wingman goes on without it", path.c_str());
    return false;
  }
  particle_ = engine::ParticleSystemQuad::create(path);
  if (!particle_)
    return false;
  particle_->setPositionType(engine::ParticleSystemQuad::PositionType::RELATIVE);
  particle_->setAngle(static_cast<float>(info_->getInitialAngle()));
  return true;
}

void WingmanParticle::showInPicture() {
  engine::Armature* armature = picture();
  const std::string parent = info_->getBoneParentName();
  if (!armature || !armature->getBone(parent)) {
    LOG_WARNING("wingman particle: the picture has no bone %s", parent.c_str());
    return;
  }
  engine::Bone* bone = engine::Bone::create(parent + kChildBoneSuffix);
  // The display is put on the bone and selected before the bone joins the armature.
  bone->addDisplay(particle_.get(), 0);
  bone->changeDisplayWithIndex(0, true);
  bone->setScale(static_cast<float>(info_->getShowScale()) / 100.0f);
  if (!armature->addBone(bone, parent))
    return;
  particle_->setRotation(boneRotation());
}

void WingmanParticle::move(float dt) {
  // The wrapped wingman moves first, so the effect is placed by this step's position rather than
  // the last one's.
  WingmanDecorator::move(dt);
  WingmanBase* wingman = getWingman();
  engine::Node* layer = wingman->getParent();
  if (!particle_ || !owner() || !layer)
    return;
  // A new section's layer takes the effect over from the old one.
  if (particle_->getParent() != layer) {
    // A node can have only one parent, so it leaves the old layer first; `particle_` keeps it
    // alive in between.
    particle_->removeFromParent();
    layer->addChild(particle_.get(), wingman->getLocalZOrder() - 1);
  }
  particle_->setRotation(boneRotation());
  const float angle = static_cast<float>(info_->getInitialAngle());
  // Mirrored about the vertical axis: an angle of 30 becomes 150 facing left.
  particle_->setAngle(wingman->getScaleX() < 0.0f ? 180.0f - angle : angle);
  particle_->setPosition(placeOnLayer());
}

void WingmanParticle::destroy() {
  WingmanDecorator::destroy();
  // On the battle layer the effect is the wingman's sibling, not its child, so it would stay
  // behind without this.
  if (particle_)
    particle_->removeFromParent();
}

float WingmanParticle::boneRotation() {
  engine::Armature* armature = picture();
  engine::Bone* bone = armature ? armature->getBone(info_->getBoneName()) : nullptr;
  if (!bone)
    return 0.0f;
  // The skew is in radians: 0.5 gives about 28.6 degrees at scale 1 and -28.6 at scale -1.
  return getWingman()->getScaleX() * bone->getWorldInfo().skewX * kDegreesPerRadian;
}

engine::Vec2 WingmanParticle::placeOnLayer() {
  WingmanBase* wingman = getWingman();
  const engine::Rect box = wingman->getBoundingBox();
  engine::Vec2 centre;
  engine::Armature* armature = picture();
  engine::Bone* bone = armature ? armature->getBone(info_->getBoneParentName()) : nullptr;
  engine::ColliderDetector* colliders = bone ? bone->getColliderDetector() : nullptr;
  // The list is tested before `front`, which is undefined on an empty one.
  if (colliders && !colliders->getColliderBodyList().empty()) {
    const engine::Rect body = colliders->getColliderBodyList().front().getBoundingBox();
    centre = engine::Vec2(body.getMidX(), body.getMidY());
    // Flipped within the content width: 30 in a width of 120 becomes 90.
    if (wingman->getScaleX() < 0.0f)
      centre.x = wingman->getContentSize().width - centre.x;
  }
  return box.origin + centre;
}
