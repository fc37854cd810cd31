/*
 * Makes a bullet's behaviour from its configuration row: the class comes from the registry by
 * name, then gets its bullet and its row id.
 */
#include "GameUI/Sprite/Bullet/BulletAction.h"

#include "Model/Base/ClassFactory.h"
#include "Model/Config/BulletHaveActionInfo.h"
#include "engine/base/Log.h"

BulletAction* BulletAction::create(BulletHaveActionInfo* row, BulletBaseSprite* bullet) {
  if (!row)
    return nullptr;
  auto* action =
      ClassFactory::getInstance()->getClassByName<BulletAction>(row->getBulletActionName());
  if (!action)
    return nullptr;
  // The owner is set before init, so an override of init can already ask for its bullet.
  action->setOwner(bullet);
  if (!action->init(row->getActionId())) {
    LOG_WARNING("bullet behaviour %s cannot be set up with row %d",
                row->getBulletActionName().c_str(), row->getActionId());
    return nullptr;
  }
  return action;
}

bool BulletAction::init(int actionId) {
  actionId_ = actionId;
  return true;
}
