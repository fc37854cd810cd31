// An obstacle of a battle as the level map places it: a fighter of the enemies' side made from
// an `ObstaclesInfo` row and the map object's properties, standing at the object's point. Its
// index is the object's "id" property, its reflected "dir" the object's "dir". It shows its
// kind's armature (the row's resName, under "armature/Obstacles") playing its first movement,
// or a labelled box of kDefaultSize when the package has no such armature; an object "width"
// and "height" give the size instead, with the armature at "offsetX", "offsetY". An object
// "name1" names it for the level scripts (`TriggerService::addObj`) while it is in the battle.
//
// Health: the object's "hp", else the row's hp scaled by the running stage's hpCoefficient in
// percent; its attack likewise from "att" or the row's att and the stage's attackCoefficient. A
// player's bullet meets it when the bullet's box meets the obstacle's box while the
// obstacle is in the visible range; the hit takes the gun attack of the bullet's owner. The hit
// that brings the health below 1 queues the obstacle in the battle's removal list, takes its
// name from the level scripts and takes it off the scene. An obstacle that starts without
// health (a lift, a wall) is not worn down by hits.
//
// The level scripts read its reflected integers "id" (the kind), "dir", "hp", "maxHp" (the row's
// hp, not scaled) and "index".
//
// It raises no events, runs no frame behaviour, has no collision shapes to stand on, no hit
// flash, no broken or dead movement and no drops.
//
// Ownership: the battle's obstacle list and the map layer hold it; it holds its kind and a
// copy of the properties. GL thread only.
#pragma once

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Model/Base/IntEnc.h"
#include "Model/Config/ObstaclesInfo.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleObstacle.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

class ObstaclesBase : public OwnerSpriteBase, public BattleObstacle, public BattleActor {
 public:
  // The box shown, and hit, without an armature or a size of the object's.
  static constexpr float kDefaultSize = 60.0f;
  // The map property that names the obstacle for the level scripts.
  static constexpr const char* kScriptNameProperty = "name1";

  // An obstacle of the kind, autoreleased; null (logged) when the kind has no row.
  [[nodiscard]] static ObstaclesBase* createById(int obstacleId,
                                                 const engine::ValueMap& properties);
  // Reads the kind's armature when the package has it; false (logged) when the kind has no
  // row.
  [[nodiscard]] static bool loadTex(int obstacleId);

  int getIndex() const override { return OwnerSpriteBase::getIndex(); }
  int getDir() const { return dir_; }
  int getHp() const override { return hp_; }
  [[nodiscard]] bool isDestroyed() const { return destroyed_; }
  [[nodiscard]] ObstaclesInfo* getObstInfo() const { return info_.get(); }
  const engine::ValueMap& getProperties() const { return properties_; }
  using OwnerSpriteBase::getAtt;
  // Its attack, for every weapon kind.
  int getAtt(AttackNature::WeaponType type) override;

  void AI(float dt) override;
  void move(float dt) override;
  using BattleActor::collisionCheck;
  [[nodiscard]] bool collisionCheck(const engine::Rect& rect) override;
  void underAttack(BattleBullet& bullet) override;
  // Its kind's `isConveyer` is 1.
  [[nodiscard]] bool isConveyer() const override { return info_->getIsConveyer() == 1; }
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override;

 private:
  ObstaclesBase(ObstaclesInfo* info, const engine::ValueMap& properties);
  [[nodiscard]] static ObstaclesInfo* findKind(int obstacleId);
  void setPropertys();
  void showKind();
  void leaveBattle();

  engine::RefPtr<ObstaclesInfo> info_;
  engine::ValueMap properties_;
  IntEnc kindId_;
  IntEnc dir_;
  IntEnc hp_;
  IntEnc maxHp_;
  IntEnc indexAtStart_;
  int obstacleAtt_;
  bool breakable_;
  bool destroyed_ = false;
};
