// The object pools of the battle's sprites as the battle controller sizes and empties them: at
// the end of loading (and at every later section's map) the pools are filled to the counts the
// section's map asked for, by class name, for enemies, drops and bullets; a sprite the battle
// lets go of while it is still in use goes back to its pool; at the end of a stage the idle
// sprites are freed. GameUI implements it over the sprite classes' pools
// (GameUI/Presenter/SpritePools) and registers it at start-up; with none registered nothing is
// pooled ahead and the sprites are made when they are needed.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <map>
#include <string>

#include "Util/RegisteredPresenter.h"

namespace engine {
class Node;
}  // namespace engine

class BattlePools : public RegisteredPresenter<BattlePools> {
 public:
  // Idle sprites wanted by class name.
  using Counts = std::map<std::string, int>;

  virtual ~BattlePools() = default;

  // Brings each pool's idle stock to its counts and frees what is no longer wanted.
  virtual void initPools(const Counts& enemies, const Counts& drops, const Counts& bullets) = 0;
  // Frees every idle sprite of every pool; the counts are kept.
  virtual void releasePools() = 0;
  // Takes a sprite of the battle off the scene and, when it is pooled, makes it idle in its pool.
  virtual void putBack(engine::Node* sprite) = 0;
  // Whether the node is a sprite lying idle in one of the pools.
  [[nodiscard]] virtual bool isIdle(const engine::Node* node) const = 0;
};
