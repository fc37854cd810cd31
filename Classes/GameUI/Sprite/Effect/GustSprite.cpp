/*
 * A timed hazard stepped by the battle's frames: the first `AI` call in a running battle stamps
 * the clock, later ones measure real time from that stamp, and the last one undoes the gust's hold
 * on the character and the battle.
 */
#include "GameUI/Sprite/Effect/GustSprite.h"

#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Util/TimeUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ParticleSystemQuad.h"

GustSprite* GustSprite::create() {
  auto* gust = new GustSprite();
  gust->autorelease();
  return gust->init() ? gust : nullptr;
}

bool GustSprite::init() {
  if (!SpriteBase::init())
    return false;
  startTime_ = 0;
  addChild(engine::ParticleSystemQuad::create("particle/rain.plist"));
  return true;
}

void GustSprite::AI() {
  GameService* battle = GameService::getInstance();
  if (!battle->getGameing())
    return;
  const int64_t now = TimeUtil::currentTimeMillis();
  // 0 means not started yet, so the time between creation and the first running frame does not
  // count.
  if (startTime_ == 0) {
    startTime_ = now;
    return;
  }
  if (now - startTime_ <= kLifeMillis)
    return;
  // The battle and the parent may hold the last references to this gust.
  engine::RefPtr<GustSprite> keep(this);
  removeFromParent();
  if (BattleRole* role = battle->getUserRole())
    role->setSpeedCoefficient(1.0f);
  battle->setGust(nullptr);
}
