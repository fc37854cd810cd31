// A gun the player's character holds in battle: which gun it is (its `GunInfo` id), the
// bullets in its reserve and its buff table (its skills and pre-battle items add buffs such as
// 37, a wider clip, and 52, a bigger reserve): what the weapon rules read.
//
// Ownership: a node of the character; it holds one reference on its buff table. GL thread
// only.
#pragma once

#include "GameUI/Sprite/SpriteBase.h"
#include "engine/base/RefPtr.h"

class BuffHelper;

class BaseGunSprite : public SpriteBase {
 public:
  // A new gun of that `GunInfo` id with an empty reserve, autoreleased.
  [[nodiscard]] static BaseGunSprite* create(int gunId);
  ~BaseGunSprite() override;

  int getGunId() const { return gunId_; }
  [[nodiscard]] BuffHelper* getBuffHelper() const { return buffHelper_.get(); }
  int getBulletNum() const { return bulletNum_; }
  void addBulletNum(int n) { bulletNum_ += n; }

 private:
  explicit BaseGunSprite(int gunId);

  int gunId_;
  int bulletNum_ = 0;
  engine::RefPtr<BuffHelper> buffHelper_;
};
