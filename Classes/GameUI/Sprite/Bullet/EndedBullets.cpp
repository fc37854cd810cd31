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
  bullets_.push_back(bullet);
  left_.push_back(delay);
}

void EndedBullets::remove(const BulletBaseSprite* bullet) {
  if (!contains(bullet))
    return;
  const auto found =
      std::find(bullets_.begin() + static_cast<std::ptrdiff_t>(first_), bullets_.end(), bullet);
  BulletBaseSprite* held = *found;
  left_.erase(left_.begin() + (found - bullets_.begin()));
  bullets_.erase(found);
  held->setEndWaiting(false);
  held->release();
}

bool EndedBullets::contains(const BulletBaseSprite* bullet) const {
  return bullet && bullet->getEndWaiting();
}

void EndedBullets::tick(float dt) {
  // The due ones leave the lists in the order they ended, keeping their reference until they
  // were destroyed (a destroy may end others). Those that ended first are usually the due ones.
  std::size_t index = first_;
  for (; index < left_.size(); ++index) {
    left_[index] -= dt;
    if (left_[index] > 0.0f)
      break;
    takeDue(index);
  }
  first_ = index;
  if (index < left_.size())
    closeUpFrom(index + 1, dt);
  if (first_ > 0 && 2 * first_ >= bullets_.size()) {
    bullets_.erase(bullets_.begin(), bullets_.begin() + static_cast<std::ptrdiff_t>(first_));
    left_.erase(left_.begin(), left_.begin() + static_cast<std::ptrdiff_t>(first_));
    first_ = 0;
  }
  takeOffLayers();
  for (BulletBaseSprite* bullet : due_) bullet->destroy(0.0f);
  for (BulletBaseSprite* bullet : due_) bullet->release();
  due_.clear();
}

void EndedBullets::closeUpFrom(std::size_t kept, float dt) {
  for (std::size_t index = kept; index < left_.size(); ++index) {
    left_[index] -= dt;
    if (left_[index] <= 0.0f) {
      takeDue(index);
      continue;
    }
    if (kept != index) {
      left_[kept] = left_[index];
      bullets_[kept] = bullets_[index];
    }
    ++kept;
  }
  left_.resize(kept);
  bullets_.resize(kept);
}

void EndedBullets::takeDue(std::size_t index) {
  bullets_[index]->setEndWaiting(false);
  due_.push_back(bullets_[index]);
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
  while (size() > 0) {
    BulletBaseSprite* bullet = bullets_[first_];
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
