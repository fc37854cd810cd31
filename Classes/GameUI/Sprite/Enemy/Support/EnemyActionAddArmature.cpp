/*
 * Builds a second armature in a container when the behaviour is initialised, then mirrors the
 * owner onto it. init reads the record and makes both, move puts the container into the scene and
 * keeps it in step, and the forwarded calls drive the animation. The container pointer tells
 * whether there is still something to show: dropContainer clears it, while the armature pointer
 * stays set.
 */
#include "GameUI/Sprite/Enemy/Support/EnemyActionAddArmature.h"

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/DataBase/Finders/EnemyAddArmatureInfoFinder.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"

IMPLEMENT_CLASS(EnemyActionAddArmature)

EnemyActionAddArmature::~EnemyActionAddArmature() {
  dropContainer();
}

bool EnemyActionAddArmature::init(int actionId) {
  setIsStatic(true);
  addArmatureInfo_ =
      enemy_action_steps::readParameters<EnemyAddArmatureInfoFinder>(actionId, CLAZZ.c_str());
  if (!addArmatureInfo_)
    return false;
  // The owner must be set before init: without one no armature is made here, yet init still
  // succeeds.
  if (Enemy* owner = getOwner())
    makeExtraArmature(*owner);
  return true;
}

void EnemyActionAddArmature::makeExtraArmature(Enemy& owner) {
  const std::string name = addArmatureInfo_->getResName();
  extraArmature_ = ActorDisplay::createArmature(kArmatureFolder, name, "");
  if (!extraArmature_) {
    LOG_WARNING("%s: extra armature %s does not load; the enemy goes without it", CLAZZ.c_str(),
                name.c_str());
    return;
  }
  extraContainer_ = engine::Layer::create();
  extraContainer_->setContentSize(owner.getContentSize());
  extraContainer_->setPosition(owner.getPosition());
  if (engine::Armature* main = owner.getArmature())
    extraArmature_->setPosition(main->getPosition());
  extraContainer_->addChild(extraArmature_.get());
  // Its events are the owner's, as if its own armature raised them.
  Enemy* heard = &owner;
  // Both callbacks hold the owner as a plain pointer, which keeps nothing alive, so dropContainer
  // must clear them before this behaviour goes.
  extraArmature_->getAnimation()->setFrameEventCallFunc(
      [heard](engine::Bone* bone, const std::string& event, int originFrame, int currentFrame) {
        heard->onFrameEvent(bone, event, originFrame, currentFrame);
      });
  extraArmature_->getAnimation()->setMovementEventCallFunc([heard](engine::Armature* armature,
                                                                   engine::MovementEventType type,
                                                                   const std::string& movementId) {
    heard->animationEvent(armature, type, movementId);
  });
}

void EnemyActionAddArmature::move(float /*dt*/) {
  Enemy* owner = getOwner();
  if (!owner || !extraContainer_)
    return;
  // The owner may have no parent yet; the add is then tried again at a later call. The z order is
  // worked out only here: a player at 5 and an offset of -1 give 4, and this code does not follow
  // later changes to the player's order.
  if (!extraContainer_->getParent()) {
    engine::Node* scene = owner->getParent();
    if (!scene)
      return;
    engine::Node* player = GameService::getInstance()->getUserRoleNode();
    scene->addChild(extraContainer_.get(),
                    (player ? player->getLocalZOrder() : 0) + addArmatureInfo_->getOffsetZOrder());
  }
  extraContainer_->setVisible(owner->isVisible());
  extraContainer_->setScaleX(owner->getScaleX());
  extraContainer_->setPosition(owner->getPosition());
}

bool EnemyActionAddArmature::actionStart() {
  return false;
}

void EnemyActionAddArmature::onPlayAnimation(const std::string& name) {
  if (extraArmature_)
    extraArmature_->getAnimation()->play(name);
}

void EnemyActionAddArmature::animationEvent(engine::Armature* /*armature*/,
                                            engine::MovementEventType type,
                                            const std::string& movementId) {
  // The word may stand anywhere in the name, so "dead2" counts as well; other event types are
  // ignored.
  if (type == engine::MovementEventType::COMPLETE &&
      movementId.find(kDeathWord) != std::string::npos)
    dropContainer();
}

void EnemyActionAddArmature::pause() {
  if (extraArmature_)
    extraArmature_->pause();
}

void EnemyActionAddArmature::resume() {
  if (extraArmature_)
    extraArmature_->resume();
}

void EnemyActionAddArmature::loadTex() {
  // An armature that does not load is told when an enemy makes it.
  if (addArmatureInfo_)
    (void)ActorDisplay::loadArmature(kArmatureFolder, addArmatureInfo_->getResName());
}

void EnemyActionAddArmature::dropContainer() {
  // A container is made only after its armature has loaded, so this one test covers both, and the
  // destructor's call after a death does nothing.
  if (!extraContainer_)
    return;
  // Cleared before the stop, so that nothing the stop raises can reach the owner.
  extraArmature_->getAnimation()->setFrameEventCallFunc(nullptr);
  extraArmature_->getAnimation()->setMovementEventCallFunc(nullptr);
  extraArmature_->getAnimation()->stop();
  extraContainer_->setVisible(false);
  extraContainer_->removeFromParent();
  // Once gone it stays gone for this life: the next frame does not put it back.
  extraContainer_ = nullptr;
}
