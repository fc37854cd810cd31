/*
 * Turns a frame event's name into a volley record, preloads that record's bullet and hands the
 * record to the stage's triggers as a game event. The result of volleyOf may go straight into
 * raise: a null record raises nothing.
 */
#include "GameUI/Sprite/Enemy/Attack/EnemyVolley.h"

#include <cstdlib>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/DataBase/Finders/FiredBulletsInfoFinder.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/Log.h"

namespace enemy_volley {

namespace {

// "attBullet", one separator, then the id.
constexpr std::size_t kIdStart = 10;

}  // namespace

FiredBulletsInfo* volleyOf(const std::string& event, FiredBulletsInfo* own) {
  // The id is read at a fixed place counted from the start of the name, so the word has to stand
  // first. "attBullet_" has 10 characters and no id, so it still means the row's own volley;
  // "attBullet_7" has 11 and names volley 7.
  if (event.size() <= kIdStart)
    return own;
  const int id = std::atoi(event.c_str() + kIdStart);
  FiredBulletsInfo* named = FiredBulletsInfoFinder::byId(id).record();
  if (!named)
    LOG_WARNING("frame event %s names volley %d, which does not load", event.c_str(), id);
  return named;
}

void preload(const FiredBulletsInfo* volley, const char* behaviour) {
  if (volley && !BulletBaseSprite::loadById(volley->getBulletId()))
    LOG_WARNING("%s: bullet %d cannot be preloaded", behaviour, volley->getBulletId());
}

void raise(Enemy& shooter, FiredBulletsInfo* volley) {
  if (!volley)
    return;
  // Both variables outlive the dispatch, which is all the event's data need.
  ModelBase* record = volley;
  engine::Node* triggerRole = &shooter;
  GameEvent* event = GameEvent::create(GameEventTypes::kVolleyFired, &shooter);
  event->addData("FiredBulletsInfo", GameEvent::recordDatum(&record));
  event->addData("triggerRole", GameEvent::objectDatum(&triggerRole));
  TriggerService::getInstance()->dispatchEvent(event);
}

}  // namespace enemy_volley
