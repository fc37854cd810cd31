// The base of the battle's characters: the player's character, the enemies and the allied
// character. It answers a character's attack for every weapon kind as its own attack raised by
// buff 1 in percent.
//
// Terrain: a character keeps its contact with the terrain of the map section: its collision box
// (`getShapeBoundingBox`, the node's bounding box unless a kind has a better one), its vertical
// direction (-1 falling, which a new character is until it lands), its blocking states
// (horizontal 0 free, 1 blocked on its left, 2 blocked on its right; vertical 0 in the air, 1
// head against a ceiling, 2 standing) and the shape it stands on. The battle's terrain step
// reads them and sets the results back each step (`TerrainContactHolder`); the movement reads
// them.
//
// Ownership: a node of the battle, reference counted; it holds the shape it stands on, so the
// shape stays valid after its section lets it go. GL thread only.
#pragma once

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/TerrainContact.h"
#include "Service/Game/TerrainContactHolder.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class RoleBaseSprite : public OwnerSpriteBase, public TerrainContactHolder {
 public:
  // Buff 1 raises a character's attack by its value in percent.
  static constexpr int kAttackBuff = 1;
  // Buff 16 is the chance in percent that a bullet meeting the character is sent back.
  static constexpr int kReflectBuff = 16;

  using OwnerSpriteBase::getAtt;
  // att x (1 + buff 1 / 100), in double precision, cut toward zero; the weapon kind is not used.
  int getAtt(AttackNature::WeaponType type) override;

  // ---- terrain contact ----
  // The collision box in map coordinates.
  virtual engine::Rect getShapeBoundingBox() const { return getBoundingBox(); }
  virtual int getDirectionY() const { return directionY_; }
  virtual void setDirectionY(int directionY) { directionY_ = directionY; }
  virtual int getCollidingTypeX() const { return collidingTypeX_; }
  virtual void setCollidingTypeX(int collidingTypeX) { collidingTypeX_ = collidingTypeX; }
  virtual int getCollidingTypeY() const { return collidingTypeY_; }
  virtual void setCollidingTypeY(int collidingTypeY) { collidingTypeY_ = collidingTypeY; }
  // The shape stood on last, or null before the character stood on one.
  [[nodiscard]] virtual CollisionShape* getNowOnShape() const { return nowOnShape_.get(); }
  virtual void setNowOnShape(CollisionShape* shape) { nowOnShape_ = shape; }
  TerrainContact getTerrainContact() const override;
  void setTerrainContact(const TerrainContact& contact) override;

 protected:
  RoleBaseSprite() = default;
  // The value of that buff in the character's buff table; 0 without a table.
  int buffValue(int buffId) const;

 private:
  int directionY_ = TerrainContact::kFalling;
  int collidingTypeX_ = TerrainContact::kFree;
  int collidingTypeY_ = TerrainContact::kInAir;
  engine::RefPtr<CollisionShape> nowOnShape_;
};
