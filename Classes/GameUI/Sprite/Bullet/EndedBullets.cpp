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
  bullet->setEndWaiting(true);
  waiting_.push_back({bullet, delay});
}

void EndedBullets::remove(const BulletBaseSprite* bullet) {
  if (!contains(bullet))
    return;
  const auto found =
      std::find_if(waiting_.begin(), waiting_.end(),
                   [bullet](const Waiting& waiting) { return waiting.bullet == bullet; });
  BulletBaseSprite* held = found->bullet;
  waiting_.erase(found);
  held->setEndWaiting(false);
  held->release();
}

bool EndedBullets::contains(const BulletBaseSprite* bullet) const {
  return bullet && bullet->getEndWaiting();
}

void EndedBullets::tick(float dt) {
  // The due ones leave the list in one pass, in the order they ended, keeping their reference
  // until they were destroyed (a destroy may end others).
  std::size_t kept = 0;
  for (Waiting& waiting : waiting_) {
    waiting.left -= dt;
    if (waiting.left > 0.0f) {
      waiting_[kept++] = waiting;
      continue;
    }
    waiting.bullet->setEndWaiting(false);
    due_.push_back(waiting.bullet);
  }
  waiting_.resize(kept);
  takeOffLayers();
  for (BulletBaseSprite* bullet : due_) bullet->destroy(0.0f);
  for (BulletBaseSprite* bullet : due_) bullet->release();
  due_.clear();
}

void EndedBullets::takeOffLayers() {
  for (BulletBaseSprite* bullet : due_) {
    engine::Node* layer = bullet->getParent();
    if (!layer)
      continue;
    leaving_.clear();
    for (BulletBaseSprite* due : due_) {
      if (due->getParent() == layer)
        leaving_.push_back(due);
    }
    // Without the clean-up, as a destroy takes its bullet off: a pooled bullet keeps what it
    // runs for its next flight.
    layer->removeChildren(leaving_, false);
  }
  leaving_.clear();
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
