#include "GameUI/Sprite/Bullet/EndedBullets.h"

#include <algorithm>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

EndedBullets& EndedBullets::getInstance() {
  static EndedBullets* instance = new EndedBullets();
  return *instance;
}

void EndedBullets::add(BulletBaseSprite* bullet, float delay) {
  if (!bullet || contains(bullet))
    return;
  startTicking();
  bullet->retain();
  waiting_.push_back({bullet, delay});
}

void EndedBullets::remove(const BulletBaseSprite* bullet) {
  const auto found =
      std::find_if(waiting_.begin(), waiting_.end(),
                   [bullet](const Waiting& waiting) { return waiting.bullet == bullet; });
  if (found == waiting_.end())
    return;
  BulletBaseSprite* held = found->bullet;
  waiting_.erase(found);
  held->release();
}

bool EndedBullets::contains(const BulletBaseSprite* bullet) const {
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [bullet](const Waiting& waiting) { return waiting.bullet == bullet; });
}

void EndedBullets::tick(float dt) {
  for (Waiting& waiting : waiting_) {
    waiting.left -= dt;
    if (waiting.left <= 0.0f)
      due_.push_back(waiting.bullet);
  }
  // Each destroy takes its bullet off the list (and may end others): the due ones are kept
  // alive until all of them ran.
  for (BulletBaseSprite* bullet : due_) bullet->retain();
  for (BulletBaseSprite* bullet : due_) {
    if (contains(bullet))
      bullet->destroy(0.0f);
  }
  for (BulletBaseSprite* bullet : due_) bullet->release();
  due_.clear();
}

void EndedBullets::destroyAll() {
  while (!waiting_.empty()) {
    BulletBaseSprite* bullet = waiting_.front().bullet;
    bullet->retain();
    bullet->destroy(0.0f);
    // A destroy that did not take it off the list must not stall the loop.
    remove(bullet);
    bullet->release();
  }
}

void EndedBullets::startTicking() {
  if (ticking_)
    return;
  ticking_ = true;
  engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false,
                                                                  [this](float dt) { tick(dt); });
}
