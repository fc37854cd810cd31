// The grey dust that puffs up where the player's character lands or lets a charged shot go: the
// armature "FKhui" playing one of its movements on the battle map, gone when a dust movement
// ("hui", "jg_hui") completes.
//
// Ownership: autoreleased from `create`, which puts it on the battle map layer; it leaves its
// parent by itself. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/SpriteBase.h"

namespace engine {
class Armature;
}

class GreySprite : public SpriteBase {
 public:
  static constexpr int kArmatureZOrder = 30;

  // Dust of the movement `index` at (x, y) on the map; null while the armature is not loaded.
  [[nodiscard]] static GreySprite* create(int index, float x, float y);
  // Queues the dust armature file; the battle's loading step hears of its progress.
  static void loadTex();

  using SpriteBase::init;
  [[nodiscard]] virtual bool init(int index, float x, float y);
  // A movement event of the dust armature: a completed dust movement takes the sprite away.
  virtual void animationEvent(engine::Armature* armature, int type, const std::string& movement);

  [[nodiscard]] engine::Armature* getArmature() const { return armature_; }

 protected:
  GreySprite() = default;

 private:
  engine::Armature* armature_ = nullptr;  // a child
};
