/*
 * Runs the look of a shell case on its bullet's main armature. fade starts a timed sequence from
 * init and again from each resetState, while move only sets the rotation.
 */
#include "GameUI/Sprite/Bullet/BulletShellAction.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"

IMPLEMENT_CLASS(BulletShellAction)

bool BulletShellAction::init(int actionId) {
  if (!BulletAction::init(actionId))
    return false;
  fade();
  return true;
}

void BulletShellAction::fade() {
  BulletBaseSprite* bullet = getOwner();
  engine::Armature* picture = bullet ? bullet->getMain() : nullptr;
  if (!picture)
    return;
  // A reused picture may still be fading or be left transparent, so both are undone before the new
  // 0.55 second sequence.
  picture->stopAllActions();
  picture->setOpacity(255);
  picture->runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                              engine::FadeOut::create(kFadeSeconds)));
}

void BulletShellAction::move(float /*dt*/) {
  BulletBaseSprite* bullet = getOwner();
  // Set from the bullet's rotation, not added up: a bullet at 90 gives 100 every step.
  if (bullet && bullet->getMain())
    bullet->getMain()->setRotation(bullet->getRotation() + kSpin);
}
