// The wingmen of the player's character in battle: the outermost object of each chain, in the
// order they were made. The character makes them once (at its first placement) and drives them
// through this list: each frame `move`, then `AI` unless the battle is paused; each later
// placement puts them back (`initPoint`) on the battle layer; the end of the battle tears them
// down.
//
// A wingman is shown by adding its innermost node to the battle's map layer at z order 190.
// Tearing down calls `destroy` on each chain (which takes its hooks and handlers away) before
// its node leaves the layer, and the list's destruction does the same for what is left, so no
// node on a layer keeps calling into a chain that is gone.
//
// Ownership: holds one reference on each chain. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "engine/base/RefPtr.h"

class WingmanSquad {
 public:
  WingmanSquad() = default;
  WingmanSquad(const WingmanSquad&) = delete;
  WingmanSquad& operator=(const WingmanSquad&) = delete;
  ~WingmanSquad();

  // Lists the chain and shows its innermost node; null is ignored.
  void add(engine::RefPtr<WingmanBase> wingman);
  [[nodiscard]] bool empty() const { return wingmen_.empty(); }
  const std::vector<engine::RefPtr<WingmanBase>>& all() const { return wingmen_; }

  // Every chain placed again and its node back on the layer.
  void place();
  // One frame: `move` of each chain, and `AI` unless `paused`.
  void step(float dt, bool paused);
  // Every chain's scheduled work, actions and picture stop, and go on again.
  void pause();
  void resume();
  // The innermost node's position of the last chain; (0, 0) without one.
  engine::Vec2 lastPoint() const;
  // Takes every node off its layer; the chains stay listed.
  void hide();
  // `destroy` of every chain whose node is shown, then its node off the layer; the chains
  // stay listed.
  void destroyShown();
  // `destroy` of every chain, every node off its layer, and the list emptied.
  void tearDown();

 private:
  static void show(WingmanBase& wingman);

  std::vector<engine::RefPtr<WingmanBase>> wingmen_;
};
