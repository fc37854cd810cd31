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
  std::size_t size() const { return waiting_.size(); }
  // Counts the waits down by dt and destroys the bullets whose wait ran out, in the order they
  // ended. A bullet knows whether it waits (`getEndWaiting`), so that asking costs nothing
  // however many wait.
  void tick(float dt);
  // Destroys every waiting bullet now.
  void destroyAll();

 private:
  struct Waiting {
    BulletBaseSprite* bullet;
    float left;
  };

  EndedBullets() = default;
  // Registers the per-frame update with the director's clock, once.
  void startTicking();
  // Takes the due bullets off their layers without the clean-up, one removal a layer.
  void takeOffLayers();

  std::vector<Waiting> waiting_;
  // The bullets whose wait ran out in this tick, each with its reference, kept as a member so
  // that a tick allocates nothing.
  std::vector<BulletBaseSprite*> due_;
  // The due bullets of one layer, handed to its removal; kept for the same reason.
  std::vector<engine::Node*> leaving_;
  bool ticking_ = false;
};
