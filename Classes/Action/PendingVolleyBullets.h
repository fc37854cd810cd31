// The bullets of scripted volleys that wait for their delay: each holds its launch parameters
// and its remaining delay in whole milliseconds. A frame's tick takes the frame time off every
// delay (truncated to whole milliseconds) and launches the bullets whose delay is no longer
// above 0, in the order they were queued; a delay of 0 launches at the next tick.
//
// A bullet's shooter is kept by the handle of its life (BulletVO): one whose shooter's life
// ended before the launch (killed, back in its pool, perhaps living again as another enemy) is
// dropped instead, so no shot is credited to a stranger. `clear` drops every waiting bullet:
// the battle's teardown calls it so that nothing is launched into released pools or into the
// next battle.
//
// The list keeps its storage: a steady tick allocates nothing. Ownership: one reference on each
// waiting bullet's launch parameters. GL thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "engine/base/RefPtr.h"

class PendingVolleyBullets {
 public:
  // What launches a bullet; the battle's bullet pool by default (`BulletBaseSprite::att`).
  using Launcher = std::function<void(BulletVO&)>;

  PendingVolleyBullets();

  void queue(engine::RefPtr<BulletVO> bullet, int delayMillis);
  // Advances the delays by the frame time in seconds and launches the bullets that are due.
  void tick(float seconds);
  void clear() { waiting_.clear(); }
  std::size_t size() const { return waiting_.size(); }
  [[nodiscard]] bool empty() const { return waiting_.empty(); }
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
  // The bullets waiting and their delays, in the order they were queued.
  struct Waiting {
    engine::RefPtr<BulletVO> bullet;
    int delayMillis;
  };
  const std::vector<Waiting>& getWaiting() const { return waiting_; }

 private:
  std::vector<Waiting> waiting_;
  // The bullets due in one tick, launched after the list is settled: a launch may run scripts
  // that queue new volleys on this very list.
  std::vector<engine::RefPtr<BulletVO>> due_;
  Launcher launcher_;
};
