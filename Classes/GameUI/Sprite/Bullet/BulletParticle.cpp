/*
 * Keeps a particle system beside a bullet as the bullet changes parent between flights. init
 * fetches the row that every later step reads, move creates or reattaches the system on demand
 * through attach, and stopped_ holds move back from a hit until resetState.
 */
#include "GameUI/Sprite/Bullet/BulletParticle.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "Service/DataBase/Finders/AddParticleInfoFinder.h"
#include "engine/base/Log.h"
#include "engine/ui/ParticleSystemQuad.h"

IMPLEMENT_CLASS(BulletParticle)

BulletParticle::BulletParticle() = default;
// Defined here because the header only forward declares ParticleSystemQuad, whose full type is
// needed to release particle_.
BulletParticle::~BulletParticle() = default;

bool BulletParticle::init(int actionId) {
  if (!BulletAction::init(actionId))
    return false;
  AddParticleInfo* info = AddParticleInfoFinder::byId(actionId).record();
  if (!info) {
    LOG_WARNING("BulletParticle: no AddParticleInfo row %d", actionId);
    return false;
  }
  setAddParticleInfo(info);
  return true;
}

void BulletParticle::move(float /*dt*/) {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet || stopped_ || !bullet->getParent())
    return;
  // Comparing parents catches both a first flight and a reused bullet that was put on another
  // layer.
  if (!particle_ || particle_->getParent() != bullet->getParent())
    attach(*bullet->getParent());
  const AddParticleInfo& info = *addParticleInfo_;
  particle_->setPosition(bullet->getX() + info.getOffsetX(), bullet->getY() + info.getOffsetY());
  particle_->setAngle(bullet->getRotation() + info.getOffsetAngle());
}

void BulletParticle::attach(engine::Node& parent) {
  if (!particle_) {
    particle_ = engine::ParticleSystemQuad::create(addParticleInfo_->getResPath());
    particle_->setPositionType(engine::ParticleSystemQuad::PositionType::RELATIVE);
    particle_->setScale(addParticleInfo_->getScale());
  }
  // A node can have only one parent, so it leaves the old one first; particle_ keeps it alive in
  // between.
  particle_->removeFromParent();
  parent.addChild(particle_.get(), getOwner()->getLocalZOrder());
}

void BulletParticle::onCollision(RoleBaseSprite* /*role*/, bool /*forced*/) {
  stopped_ = true;
  if (!particle_)
    return;
  particle_->setVisible(false);
  particle_->setPosition(kAway, kAway);
}

// The system stays at kAway until the next move places it.
void BulletParticle::resetState() {
  stopped_ = false;
  if (particle_)
    particle_->setVisible(true);
}
