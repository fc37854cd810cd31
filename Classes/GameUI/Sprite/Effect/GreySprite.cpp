/*
 * Plays one movement of a loaded armature as a one-shot sprite on the battle map. `loadTex` queues
 * the armature data that `create` depends on; `init` then hooks the movement event, starts the
 * movement and joins the map by itself, so the caller need not add the result. From there
 * `animationEvent` ends the sprite's life.
 */
#include "GameUI/Sprite/Effect/GreySprite.h"

#include "Dao/DictionaryDao.h"
#include "Service/Game/GameService.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"

GreySprite* GreySprite::create(int index, float x, float y) {
  auto* dust = new GreySprite();
  dust->autorelease();
  return dust->init(index, x, y) ? dust : nullptr;
}

void GreySprite::loadTex() {
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
      DictionaryDao::getInstance()->findInfoPathValue("GREYSPRITEARMATURE"),
      GameService::getInstance()->loadProgressCallback());
}

bool GreySprite::init(int index, float x, float y) {
  if (!SpriteBase::init())
    return false;
  armature_ = engine::Armature::create("FKhui");
  if (!armature_)
    return false;
  armature_->setPosition(0.0f, 0.0f);
  addChild(armature_, kArmatureZOrder);
  // Hooked before the movement starts, so that none of its events can be missed.
  armature_->getAnimation()->setMovementEventCallFunc([this](engine::Armature* armature,
                                                             engine::MovementEventType type,
                                                             const std::string& movement) {
    animationEvent(armature, static_cast<int>(type), movement);
  });
  armature_->getAnimation()->playWithIndex(index);
  const engine::Size box = armature_->getContentSize();
  setContentSize(
      engine::Size(box.width * armature_->getScaleX(), box.height * armature_->getScaleY()));
  setX(x);
  setY(y);
  setPosition(x, y);
  // Comes last, so that a sprite whose armature failed never reaches the map.
  GameService::getInstance()->addChildTobg(this);
  return true;
}

void GreySprite::animationEvent(engine::Armature* /*armature*/, int type,
                                const std::string& movement) {
  if (type != static_cast<int>(engine::MovementEventType::COMPLETE))
    return;
  // A completed movement without "hui" in its name leaves the sprite standing.
  if (movement.find("hui") != std::string::npos)  // "jg_hui" holds it too
    removeFromParent();
}
