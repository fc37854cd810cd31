/*
 * Holds bullets until their delays run out: each tick shortens the delays, moves due bullets to a
 * second list, and launches from there once the waiting list is settled.
 */
#include "Action/PendingVolleyBullets.h"

#include <algorithm>
#include <utility>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"

PendingVolleyBullets::PendingVolleyBullets()
    : launcher_([](BulletVO& bullet) {
        // The bullet flies on its own; the caller needs nothing of it.
        static_cast<void>(BulletBaseSprite::att(bullet));
      }) {}

void PendingVolleyBullets::queue(engine::RefPtr<BulletVO> bullet, int delayMillis) {
  if (bullet)
    waiting_.push_back({std::move(bullet), delayMillis});
}

void PendingVolleyBullets::tick(float seconds) {
  const float elapsedMillis = seconds * 1000.0f;
  auto kept = std::remove_if(waiting_.begin(), waiting_.end(), [&](Waiting& each) {
    // The fraction is dropped on each tick, so waits run slightly short: 100 ms at 16.6 ms a frame
    // goes to 83, then 66.
    each.delayMillis = static_cast<int>(static_cast<float>(each.delayMillis) - elapsedMillis);
    if (each.delayMillis > 0)
      return false;
    if (each.bullet->getOwner())
      due_.push_back(std::move(each.bullet));
    return true;
  });
  waiting_.erase(kept, waiting_.end());
  for (engine::RefPtr<BulletVO>& bullet : due_) launcher_(*bullet);
  due_.clear();
}
