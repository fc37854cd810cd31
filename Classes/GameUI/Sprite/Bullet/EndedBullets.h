// The bullets that ended and wait for their return to the pool: an ended bullet stays on the
// scene for a while (its spark and its blast's last frames show) and is then destroyed, which
// takes it off the scene and puts it back into its pool. The wait counts down on the director's
// frame clock, one per-frame update for all the waiting bullets, so that ending a bullet
// schedules nothing of its own and a warmed battle allocates nothing for it.
//
// The bullets whose wait ran out in a frame leave their layer together before their destroys
// run: a layer holds every bullet in flight or waiting, and taking each off alone would search
// and close up its children once a bullet, a cost that grows with the square of the bullets.
//
// `destroyAll` ends every wait at once (the end of a stage), so no bullet stays out of its pool.
//
// Ownership: holds one reference on every waiting bullet. One process-wide instance, never
// destroyed. GL thread only.
#pragma once

#include <cstddef>
#include <vector>

class BulletBaseSprite;

namespace engine {
class Node;
}  // namespace engine

class EndedBullets {
 public:
  [[nodiscard]] static EndedBullets& getInstance();

  // The bullet is destroyed once `delay` seconds of frames passed; a bullet already waiting
  // keeps its first wait.
  void add(BulletBaseSprite* bullet, float delay);
  // The bullet no longer waits (it was destroyed by other means); nothing when it does not.
  void remove(const BulletBaseSprite* bullet);
  [[nodiscard]] bool contains(const BulletBaseSprite* bullet) const;
  std::size_t size() const { return bullets_.size() - first_; }
  // Counts the waits down by dt and destroys the bullets whose wait ran out, in the order they
  // ended. A bullet knows whether it waits (`getEndWaiting`), so that asking costs nothing
  // however many wait.
  void tick(float dt);
  // Destroys every waiting bullet now.
  void destroyAll();

 private:
  EndedBullets() = default;
  // Registers the per-frame update with the director's clock, once.
  void startTicking();
  // Takes the due bullets off their layers without the clean-up, one removal a layer.
  void takeOffLayers();

  // Removes the due ones among the waits from `kept` on, which start with a wait kept (its
  // time already counted down): the later waits close up behind it.
  void closeUpFrom(std::size_t kept, float dt);
  // Marks the wait at the index due.
  void takeDue(std::size_t index);

  // The waiting bullets in the order they ended and the seconds each has left, side by side: a
  // tick counts down the seconds alone, and the bullets whose waits ran out first leave by
  // moving `first_` on, so that a tick reads and moves only the times of the many that wait.
  // The entries before `first_` are gone; they are dropped once they are half of the lists.
  std::vector<BulletBaseSprite*> bullets_;
  std::vector<float> left_;
  std::size_t first_ = 0;
  // The bullets whose wait ran out in this tick, each with its reference, kept as a member so
  // that a tick allocates nothing.
  std::vector<BulletBaseSprite*> due_;
  // The due bullets of one layer, handed to its removal; kept for the same reason.
  std::vector<engine::Node*> leaving_;
  bool ticking_ = false;
};
